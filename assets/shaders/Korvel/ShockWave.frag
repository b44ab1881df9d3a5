// A ring of refraction around the viewport point (`_PosX`, `_PosY`): radius `_Value`
// (in units of the picture's height), ring depth `_Size`; `_Scale` corrects the width.
uniform float _TimeX;
uniform float _PosX;
uniform float _PosY;
uniform float _Value;
uniform float _Size;
uniform vec4 _ScreenResolution;
uniform float _Scale;

void main() {
    vec2 center = vec2(_PosX, _PosY);
    float aspect = _ScreenResolution.x / max(_ScreenResolution.y, 1.0);
    vec2 delta = (uv - center) * vec2(aspect, 1.0);
    float dist = length(delta);
    float width = 0.1 * max(_Scale, 0.001) * 2.0;
    float ring = dist - _Value;
    float inRing = 1.0 - smoothstep(0.0, width, abs(ring));
    vec2 direction = dist > 0.0001 ? delta / dist : vec2(0.0);
    vec2 push = direction * ring * inRing * _Size * 0.1 / vec2(aspect, 1.0);
    vec4 color = texture(_MainTex, uv - push);
    fragColor = vec4(color.rgb + inRing * abs(_Size) * 0.02, color.a);
}
