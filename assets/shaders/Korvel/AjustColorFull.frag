// Channel mixer: each output channel is a weighted sum of the input channels plus a
// constant of its own.
uniform float _TimeX;
uniform float _Red_R, _Red_G, _Red_B, _Red_C;
uniform float _Green_R, _Green_G, _Green_B, _Green_C;
uniform float _Blue_R, _Blue_G, _Blue_B, _Blue_C;

void main() {
    vec4 color = texture(_MainTex, uv);
    vec3 mixed = vec3(dot(color.rgb, vec3(_Red_R, _Red_G, _Red_B)) + _Red_C,
                      dot(color.rgb, vec3(_Green_R, _Green_G, _Green_B)) + _Green_C,
                      dot(color.rgb, vec3(_Blue_R, _Blue_G, _Blue_B)) + _Blue_C);
    fragColor = vec4(clamp(mixed, 0.0, 1.0), color.a);
}
