// Cinema bars: the middle `_Size` of the picture's height stays, above and below it the
// picture fades into `_Color` over `_Smooth`.
uniform float _TimeX;
uniform float _Size;
uniform float _Smooth;
uniform vec4 _Color;

void main() {
    vec4 color = texture(_MainTex, uv);
    float keep = _Size * 0.5;
    float fromMiddle = abs(uv.y - 0.5);
    float bar = smoothstep(keep, keep + max(_Smooth, 0.0001), fromMiddle);
    fragColor = vec4(mix(color.rgb, _Color.rgb, bar * _Color.a), color.a);
}
