/*
 * Compiles, caches and binds variants of one lit-surface fragment shader, each built with only the
 * effects that a scene and a surface need. For derives a feature set, whose Key picks a slot in
 * `_variants`; Use links that slot's program on first need, binds it and sets its uniforms. Scene
 * values are sent again only when the scene's serial differs from the one the variant last saw,
 * while surface values are sent on every call. Build links one variant up front so that a failure
 * reaches the caller, and Release deletes the programs. The GL calls need a current context.
 */
#include "platform/render/GlLitPrograms.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/base/Diagnostics.h"
#include "platform/render/GlPrograms.h"

namespace Platform::Gl {

namespace {

// Soft key light (wrapped diffuse), sky/ground ambient, a rim and a gentle highlight. A
// material's own fresnel rim brightens its silhouette; on a transparent surface the
// fresnel and the highlight also raise the opacity, as glass reflects more than it lets
// through at grazing angles and a highlight on glass is light reflected, not seen through.
// What is the same for every pixel of a draw (the rim colours, the highlight's strength
// and sharpness, the light directions) comes in ready from the CPU.
const char* const LIT_FRAGMENT = R"(
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec3 uCameraPosition;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
#if DIRECTIONAL > 0
uniform vec3 uToLight[DIRECTIONAL];
uniform vec3 uDirectionalColor[DIRECTIONAL];
#endif
#if POINTS
uniform int uPointCount;
uniform vec4 uPointPositionRange[4];
uniform vec3 uPointColor[4];
#endif
uniform vec3 uRimColor;     // the scene's rim and the material's, at full edge
uniform float uShininess;   // exponent of the sharp highlight
uniform float uSpecular;    // its strength
uniform float uSheen;       // the broad sheen's strength
uniform float uMaterialRim;
uniform float uReflection;  // the probe's strength times the smoothness
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, end
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    n = gl_FrontFacing ? n : -n;
    vec3 toEye = uCameraPosition - vWorld;
    float distance = length(toEye);
    vec3 v = toEye / max(distance, 1e-6);
    vec4 base = vColor;
#if TEXTURE
    base *= texture(uTexture, vUv);
#endif
    vec3 diffuse = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 specular = vec3(0.0);
#if DIRECTIONAL > 0
    for (int i = 0; i < DIRECTIONAL; ++i) {
        vec3 l = uToLight[i];
        float ndl = dot(n, l);
        float wrapped = clamp(ndl * 0.6 + 0.4, 0.0, 1.0);
        diffuse += uDirectionalColor[i] * wrapped * wrapped;
#if SPECULAR
        float nh = max(dot(n, normalize(l + v)), 0.0);
        float highlight = pow(nh, uShininess) * uSpecular;
#if SHEEN
        // A broad sheen beside the sharp highlight where the material has a rim of its
        // own: the facets of a crystal and a glass pane flash as they turn to the light.
        float nh4 = nh * nh;
        nh4 *= nh4;
        highlight += nh4 * nh4 * nh4 * uSheen;
#endif
        specular += uDirectionalColor[i] * smoothstep(0.0, 0.2, ndl) * highlight;
#endif
    }
#endif
#if POINTS
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPositionRange[i].xyz - vWorld;
        float pointDistance = length(d);
        float fall = clamp(1.0 - pointDistance / uPointPositionRange[i].w, 0.0, 1.0);
        diffuse += uPointColor[i] * max(dot(n, d / max(pointDistance, 1e-4)), 0.0) * fall * fall;
    }
#endif
    float edge = 1.0 - max(dot(n, v), 0.0);
    float edge2 = edge * edge;
    float edge3 = edge2 * edge;
    float fresnel = edge2 * edge3;
    vec3 color = base.rgb * diffuse + specular + uRimColor * edge3;
#if REFLECTION
    vec3 r = reflect(-v, n);
    vec3 sky = mix(uGroundColor, uSkyColor * 1.4, smoothstep(-0.3, 0.5, r.y));
    color = mix(color, sky, clamp(uReflection * (0.1 + 0.9 * fresnel), 0.0, 1.0));
#endif
    float gleam = max(max(specular.r, specular.g), specular.b);
    float alpha = base.a + (1.0 - base.a) * clamp(max(fresnel * uMaterialRim, gleam), 0.0, 1.0);
    // Linear up to 0.8, then a soft shoulder, so bright lit surfaces keep their shading
    // instead of clipping to white.
    vec3 over = max(color - 0.8, 0.0);
    color = min(color, 0.8) + over * 0.2 / (over + 0.2);
#if FOG
    color = mix(color, uFogColor, smoothstep(uFog.x, uFog.y, distance) * 0.85);
#endif
    fragColor = vec4(color, alpha);
}
)";

std::string Source(const LitPrograms::Features& aFeatures) {
    auto define = [](const char* aName, int aValue) {
        return std::string("#define ") + aName + " " + std::to_string(aValue) + "\n";
    };
    // GLSL ES wants the version directive before anything else, so the defines follow it and
    // precede the body that tests them. The flags convert to 0 or 1, which `#if` can evaluate.
    return "#version 300 es\n" + define("TEXTURE", aFeatures.texture) +
           define("SPECULAR", aFeatures.specular) + define("SHEEN", aFeatures.sheen) +
           define("REFLECTION", aFeatures.reflection) + define("FOG", aFeatures.fog) +
           define("POINTS", aFeatures.points) + define("DIRECTIONAL", aFeatures.directional) +
           LIT_FRAGMENT;
}

}  // namespace

// Packs the six flags into the low bits and the directional light count above them, so different
// sets within the light limit never share a slot. Specular and fog with one directional light give
// 2 + 16 + 64 = 82. The clamp keeps the key below 64 * (MAX_DIRECTIONAL + 1).
unsigned LitPrograms::Features::Key() const {
    const unsigned bits = (texture ? 1u : 0u) | (specular ? 2u : 0u) | (sheen ? 4u : 0u) |
                          (reflection ? 8u : 0u) | (fog ? 16u : 0u) | (points ? 32u : 0u);
    return bits + 64u * static_cast<unsigned>(std::clamp(directional, 0, Light::MAX_DIRECTIONAL));
}

// Turns an effect on only where it can change the picture, which keeps shaders short and the
// number of linked variants low.
LitPrograms::Features LitPrograms::For(const Scene& aScene, const Surface& aSurface,
                                       bool aTextured) {
    Features features;
    features.texture = aTextured;
    // The shader computes highlights inside its directional light loop, so without such a light
    // the flag would only yield a second program with the same result. Sheen is nested in the
    // specular block and depends on it likewise.
    features.specular = aSurface.smoothness > 0.0f && aScene.directionalCount > 0;
    features.sheen = features.specular && aSurface.rim > 0.0f;
    features.reflection = aScene.reflection * aSurface.smoothness > 0.0f;
    // `fog.y` is the distance at which fog is full; zero turns fog off.
    features.fog = aScene.fog.y > 0.0f;
    features.points = aScene.pointCount > 0;
    // Becomes both the length of the shader's light arrays and its loop bound, so the scene that
    // is later uploaded must have this same count.
    features.directional = aScene.directionalCount;
    return features;
}

Result<GLuint> LitPrograms::Link(const Features& aFeatures) {
    return LinkProgram(MeshVertexSource(), Source(aFeatures));
}

// A failure is returned without marking the variant as failed, so a later Use of the same features
// tries the link again.
Result<void> LitPrograms::Build() {
    Features common;
    common.specular = common.fog = true;
    common.directional = 1;
    Variant& variant = _variants[common.Key()];
    Result<GLuint> linked = Link(common);
    if (!linked) {
        return Failure{linked.Error()};
    }
    variant.program = *linked;
    Locate(variant);
    return {};
}

// Leaves the variant's program bound and ready to draw with. On false nothing has been bound, and
// the program that was current before still is.
bool LitPrograms::Use(const Features& aFeatures, const Scene& aScene, const Surface& aSurface) {
    Variant& variant = _variants[aFeatures.Key()];
    if (variant.program == 0) {
        // A failed link is remembered, so a broken variant costs one compile and one logged error
        // instead of one for every draw.
        if (variant.failed) {
            return false;
        }
        Result<GLuint> linked = Link(aFeatures);
        if (!linked) {
            variant.failed = true;
            Diagnostics::Error("The lit surface program does not build: " + linked.Error());
            return false;
        }
        variant.program = *linked;
        Locate(variant);
    }
    glUseProgram(variant.program);
    // Uniforms belong to a program and survive a switch to another, so each variant tracks its own
    // last scene. A scene whose values change must get a new serial, or variants that have seen
    // the old one keep drawing with stale values.
    if (variant.serial != aScene.serial) {
        Upload(variant, aScene);
        variant.serial = aScene.serial;
    }
    const float smoothness = std::clamp(aSurface.smoothness, 0.0f, 1.0f);
    const float rim = std::max(aSurface.rim, 0.0f);
    // The material's rim takes the sky colour moved 60% towards white. For a channel with sky 0.5,
    // scene rim 0.2 and material rim 0.5 this gives 0.5 * 0.2 + 0.8 * 0.5 = 0.5.
    const glm::vec3 rimColor =
        aScene.sky * aScene.rim + glm::mix(aScene.sky, glm::vec3(1.0f), 0.6f) * rim;
    glUniform3fv(variant.rimColor, 1, glm::value_ptr(rimColor));
    // Smoother surfaces get a tighter and stronger highlight: smoothness 0.5 gives exponent 68 and
    // strength 0.3. Uniforms that a variant compiled out have location -1, which GL ignores, so no
    // feature checks are needed here.
    glUniform1f(variant.shininess, glm::mix(8.0f, 128.0f, smoothness));
    glUniform1f(variant.specular, smoothness * 0.6f);
    glUniform1f(variant.sheen, smoothness * 0.3f * rim);
    // Scales how far grazing angles raise opacity. With base alpha 0.3, rim 0.5 and full fresnel,
    // alpha becomes 0.3 + 0.7 * 0.5 = 0.65 unless a highlight raises it further.
    glUniform1f(variant.materialRim, rim);
    // The shader mixes in a tenth of this value face on and all of it at the silhouette: 0.5 gives
    // 5% and 50% sky.
    glUniform1f(variant.reflection, aScene.reflection * smoothness);
    return true;
}

void LitPrograms::Release() {
    for (Variant& variant : _variants) {
        if (variant.program != 0) {
            glDeleteProgram(variant.program);
        }
        // Clears the failure flag, locations and serial along with the handle, so nothing recorded
        // for the deleted program is applied to one linked later.
        variant = {};
    }
}

// Must run after each successful link, since locations are specific to a program. An array's plain
// name yields the location of its first element, from which Upload fills the rest.
void LitPrograms::Locate(Variant& aVariant) {
    const GLuint program = aVariant.program;
    auto location = [program](const char* aName) { return glGetUniformLocation(program, aName); };
    aVariant.viewProjection = location("uViewProjection");
    aVariant.cameraPosition = location("uCameraPosition");
    aVariant.skyColor = location("uSkyColor");
    aVariant.groundColor = location("uGroundColor");
    aVariant.toLight = location("uToLight");
    aVariant.directionalColor = location("uDirectionalColor");
    aVariant.pointCount = location("uPointCount");
    aVariant.pointPositionRange = location("uPointPositionRange");
    aVariant.pointColor = location("uPointColor");
    aVariant.rimColor = location("uRimColor");
    aVariant.reflection = location("uReflection");
    aVariant.shininess = location("uShininess");
    aVariant.specular = location("uSpecular");
    aVariant.sheen = location("uSheen");
    aVariant.materialRim = location("uMaterialRim");
    aVariant.fogColor = location("uFogColor");
    aVariant.fog = location("uFog");
    // `glUniform1i` writes to the current program, hence the bind. The sampler's unit stays with
    // the program, so it is set just once, and the base texture has to be bound to unit 0.
    glUseProgram(program);
    glUniform1i(location("uTexture"), 0);
}

// Writes to the current program, so the variant's program must already be in use.
void LitPrograms::Upload(const Variant& aVariant, const Scene& aScene) {
    glUniformMatrix4fv(aVariant.viewProjection, 1, GL_FALSE,
                       glm::value_ptr(aScene.viewProjection));
    glUniform3fv(aVariant.cameraPosition, 1, glm::value_ptr(aScene.eye));
    glUniform3fv(aVariant.skyColor, 1, glm::value_ptr(aScene.sky));
    glUniform3fv(aVariant.groundColor, 1, glm::value_ptr(aScene.ground));
    // With no directional lights the shader declares neither array, so there is nothing to fill.
    if (aScene.directionalCount > 0) {
        glUniform3fv(aVariant.toLight, aScene.directionalCount,
                     glm::value_ptr(aScene.toLight[0]));
        glUniform3fv(aVariant.directionalColor, aScene.directionalCount,
                     glm::value_ptr(aScene.directionalColor[0]));
    }
    glUniform1i(aVariant.pointCount, aScene.pointCount);
    // The point arrays are sent whole whatever the count; the shader's loop stops at `uPointCount`
    // and does not read the entries past it.
    glUniform4fv(aVariant.pointPositionRange, Light::MAX_POINT,
                 glm::value_ptr(aScene.pointPositionRange[0]));
    glUniform3fv(aVariant.pointColor, Light::MAX_POINT, glm::value_ptr(aScene.pointColor[0]));
    glUniform3fv(aVariant.fogColor, 1, glm::value_ptr(aScene.fogColor));
    glUniform2fv(aVariant.fog, 1, glm::value_ptr(aScene.fog));
}

}  // namespace Platform::Gl
