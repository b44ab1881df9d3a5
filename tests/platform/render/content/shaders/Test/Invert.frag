// A pass read from the assets folder: inverts the picture.
void main() { fragColor = vec4(1.0 - texture(_MainTex, uv).rgb, 1.0); }
