// Hit flashes and blood. `_Value2`..`_Value5` flash red from the left, top, right and
// bottom edges; `_Value6`..`_Value9` splash blood there (the texture's red channel is the
// splatter); `_Value10` reddens the whole picture; `_Value11`..`_Value13` cover it with
// the texture's splatter (red), drips (green) and veins (blue). `_Value` is how much
// light the blood reflects.
uniform float _TimeX;
uniform float _Value;
uniform float _Value2, _Value3, _Value4, _Value5;
uniform float _Value6, _Value7, _Value8, _Value9;
uniform float _Value10, _Value11, _Value12, _Value13;
uniform sampler2D _MainTex2;

void main() {
    vec4 color = texture(_MainTex, uv);
    vec4 blood = texture(_MainTex2, uv);
    vec4 edges = vec4(1.0 - uv.x, uv.y, uv.x, 1.0 - uv.y);  // left, up, right, down
    edges = pow(clamp(edges * 1.6 - 0.6, 0.0, 1.0), vec4(2.0));
    float flash = dot(edges, vec4(_Value2, _Value3, _Value4, _Value5)) + _Value10 * 0.5;
    float splash = dot(edges, vec4(_Value6, _Value7, _Value8, _Value9)) * blood.r;
    splash += _Value11 * blood.r + _Value12 * blood.g + _Value13 * blood.b;
    flash = clamp(flash, 0.0, 1.0);
    splash = clamp(splash, 0.0, 1.0);
    vec3 red = vec3(0.55, 0.02, 0.02);
    vec3 result = mix(color.rgb, color.rgb * vec3(1.0, 0.25, 0.25) + red * 0.4, flash);
    float shine = pow(blood.a * blood.r, 8.0) * _Value;
    result = mix(result, red + shine, splash);
    fragColor = vec4(clamp(result, 0.0, 1.0), color.a);
}
