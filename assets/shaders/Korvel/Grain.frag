// Film grain: per-pixel noise, new every frame, of strength `_Value`.
uniform float _TimeX;
uniform float _Value;

float Hash(vec2 aPoint) {
    vec3 p = fract(vec3(aPoint.xyx) * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}

void main() {
    vec4 color = texture(_MainTex, uv);
    float noise = Hash(gl_FragCoord.xy + fract(_TimeX) * 1000.0) - 0.5;
    fragColor = vec4(clamp(color.rgb + noise * _Value, 0.0, 1.0), color.a);
}
