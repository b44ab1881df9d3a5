// An arcade monitor: horizontal interference bands rolling up the screen, fine scan
// lines, and a contrast and brightness lift.
uniform float _TimeX;
uniform float _Size;
uniform float _Speed;
uniform float _Value;
uniform float _Contrast;
uniform vec4 _ScreenResolution;

void main() {
    vec4 color = texture(_MainTex, uv);
    float y = uv.y * _ScreenResolution.y;
    float band = sin((uv.y * 6.2831853 * 3.0) / max(_Size, 0.001) + _TimeX * _Speed * 6.2831853);
    float interference = 0.92 + 0.08 * band;
    float scan = 0.85 + 0.15 * sin(y * 3.14159265);
    vec3 lifted = (color.rgb - 0.5) * _Contrast + 0.5;
    fragColor = vec4(clamp(lifted * _Value * interference * scan, 0.0, 1.0), color.a);
}
