// Dissolves a sprite into noise: texels whose noise lies below `_Distortion` vanish, a
// band just above it glows in `_ColorX`; `_Size` seeds the noise and `_Alpha` fades it.
// `_Color` is the sprite's own tint.
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Distortion;
uniform vec4 _ColorX;
uniform float _Size;

float Hash(vec2 aPoint) {
    return fract(sin(dot(aPoint, vec2(12.9898, 78.233))) * 43758.5453);
}

float Noise(vec2 aPoint) {
    vec2 cell = floor(aPoint);
    vec2 f = fract(aPoint);
    f = f * f * (3.0 - 2.0 * f);
    float a = Hash(cell);
    float b = Hash(cell + vec2(1.0, 0.0));
    float c = Hash(cell + vec2(0.0, 1.0));
    float d = Hash(cell + vec2(1.0, 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}

void main() {
    vec4 color = texture(_MainTex, uv) * _Color;
    float noise = Noise(uv * 12.0 + _Size * 7.31);
    float cut = step(_Distortion, noise);
    float glow = 1.0 - smoothstep(_Distortion, _Distortion + 0.08, noise);
    vec3 rgb = mix(color.rgb, _ColorX.rgb, glow * cut * _ColorX.a);
    fragColor = vec4(rgb, color.a * cut * (1.0 - _Alpha));
}
