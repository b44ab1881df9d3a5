// Vignette through a mask texture: red is the fall-off toward the edges, green is lens
// dirt. `_Vignetting` scales the edge darkening, `_Vignetting2` darkens the whole picture,
// `_VignettingDirt` adds the dirt; everything fades into `_VignettingColor`.
uniform sampler2D Vignette;
uniform float _Vignetting;
uniform float _Vignetting2;
uniform float _VignettingDirt;
uniform vec4 _VignettingColor;

void main() {
    vec4 color = texture(_MainTex, uv);
    vec4 mask = texture(Vignette, uv);
    float amount = clamp((1.0 - mask.r) * _Vignetting + _Vignetting2 + mask.g * _VignettingDirt,
                         0.0, 1.0);
    fragColor = vec4(mix(color.rgb, _VignettingColor.rgb, amount * _VignettingColor.a), color.a);
}
