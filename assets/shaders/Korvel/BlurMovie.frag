// A soft blur: nine taps on a ring of `_Radius` pixels (of a 1024-pixel-wide picture),
// mixed in by `_Factor` percent toward the picture's edges.
uniform float _TimeX;
uniform float _Radius;
uniform float _Factor;
uniform vec4 _ScreenResolution;

void main() {
    vec4 center = texture(_MainTex, uv);
    vec2 pixel = 1.0 / max(_ScreenResolution.xy, vec2(1.0));
    vec2 reach = pixel * _Radius * (_ScreenResolution.x / 1024.0) * 0.05;
    vec4 sum = center;
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.78539816;
        sum += texture(_MainTex, uv + vec2(cos(angle), sin(angle)) * reach);
    }
    vec4 blurred = sum / 9.0;
    vec2 fromCenter = uv - 0.5;
    float edge = clamp(dot(fromCenter, fromCenter) * 4.0 * _Factor / 100.0, 0.0, 1.0);
    fragColor = mix(mix(center, blurred, 0.5), blurred, edge);
}
