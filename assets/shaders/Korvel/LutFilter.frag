// Colour grading through a table of N × N × N colours, kept as N slices of N × N
// stacked upward (N wide, N² high): red along x, green along y in a slice, blue picks the
// slice. Samples between slices are blended, and the coordinates stay inside the table.
uniform sampler2D _LutTex;
uniform float _Blend;
uniform float _Intensity;
uniform float _Extra;
uniform float _Extra2;

vec3 Grade(vec3 aColor) {
    float n = float(textureSize(_LutTex, 0).x);
    vec3 c = clamp(aColor, 0.0, 1.0) * (n - 1.0);
    float slice = floor(c.b);
    float next = min(slice + 1.0, n - 1.0);
    vec2 inSlice = (c.rg + 0.5) / n;
    vec3 low = textureLod(_LutTex, vec2(inSlice.x, (inSlice.y + slice) / n), 0.0).rgb;
    vec3 high = textureLod(_LutTex, vec2(inSlice.x, (inSlice.y + next) / n), 0.0).rgb;
    return mix(low, high, c.b - slice);
}

void main() {
    vec4 color = texture(_MainTex, uv);
    vec3 graded = Grade(color.rgb);
    vec3 result = mix(color.rgb, graded, _Blend) * _Intensity + graded * _Extra + vec3(_Extra2);
    fragColor = vec4(clamp(result, 0.0, 1.0), color.a);
}
