// Shifts each channel and the overall brightness.
uniform float _TimeX;
uniform float _Red, _Green, _Blue, _Bright;

void main() {
    vec4 color = texture(_MainTex, uv);
    vec3 shifted = color.rgb + vec3(_Red, _Green, _Blue) + vec3(_Bright);
    fragColor = vec4(clamp(shifted, 0.0, 1.0), color.a);
}
