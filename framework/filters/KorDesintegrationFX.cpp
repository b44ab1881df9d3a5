/*
 * Swaps a sprite's material while the component is enabled and puts the previous one back on
 * disable. OnEnable stores the renderer and its material, then picks forceMaterial or a working
 * copy. CallUpdate, run from Update, follows later changes to forceMaterial and writes the effect
 * values. Use is the one place here that assigns an effect material, which keeps _usesForced in
 * step with the choice.
 */
#include "framework/filters/KorDesintegrationFX.h"

#include "core/logger/A.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Renderer.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace Korvel::Filters {

namespace {
constexpr const char* SHADER_NAME = "Korvel/DesintegrationFX";
}

void KorDesintegrationFX::OnEnable() {
    _sprite = Object().Get<Platform::Renderer>();
    Platform::Renderer* sprite = _sprite.Get();
    if (sprite == nullptr) {
        return;
    }
    // Must be read before Use replaces it, since OnDisable restores this one.
    _defaultMaterial = sprite->Material();
    if (!_defaultMaterial) {
        // The fallback gives the working copy below something to copy from and OnDisable something
        // to restore.
        _defaultMaterial = std::make_shared<Platform::Material>(Platform::ShaderKind::Unlit);
        _defaultMaterial->name = "Sprites-Default";
    }
    if (!shader) {
        shader = Platform::Shader::Find(SHADER_NAME);
        if (!shader) {
            Core::A::Warning("KorDesintegrationFX can't find `Korvel/DesintegrationFX` shader!");
        }
    }
    if (!_material) {
        // Copying first lets the sprite material's other settings carry over before the shader is
        // replaced. The copy is made once, so a later enable reuses it even if the sprite's own
        // material has changed.
        _material = std::make_shared<Platform::Material>(*_defaultMaterial);
        _material->Shader(shader);
        _material->name = SHADER_NAME;
    }
    if (forceMaterial) {
        forceMaterial->Shader(shader);
        Use(forceMaterial);
    } else {
        Use(_material);
    }
}

void KorDesintegrationFX::OnDisable() {
    if (Platform::Renderer* sprite = _sprite.Get(); sprite != nullptr && _defaultMaterial) {
        sprite->Material(_defaultMaterial);
    }
}

void KorDesintegrationFX::Use(const Platform::MaterialPtr& aMaterial) {
    if (Platform::Renderer* sprite = _sprite.Get()) {
        sprite->Material(aMaterial);
    }
    // Without the null check, two null pointers would compare equal and count as forced.
    _usesForced = aMaterial == forceMaterial && forceMaterial != nullptr;
}

Platform::MaterialPtr KorDesintegrationFX::CurrentMaterial() const {
    const Platform::Renderer* sprite = _sprite.Get();
    return sprite != nullptr ? sprite->Material() : nullptr;
}

void KorDesintegrationFX::Desintegration(float aValue) {
    desintegration = aValue;
    // Goes straight to the material, so the amount is set even while activeChange is off and
    // CallUpdate writes nothing.
    if (Platform::MaterialPtr material = CurrentMaterial()) {
        material->SetFloat("_Distortion", desintegration);
    }
}

void KorDesintegrationFX::CallUpdate() {
    Platform::Renderer* sprite = _sprite.Get();
    if (sprite == nullptr) {
        return;
    }
    // Takes up a forceMaterial assigned after enabling, and puts it back if other code has
    // replaced it on the sprite.
    if (forceMaterial && (!_usesForced || sprite->Material() != forceMaterial)) {
        forceMaterial->Shader(shader);
        Use(forceMaterial);
    } else if (!forceMaterial && _usesForced) {
        // forceMaterial was cleared while in use, so the sprite goes back to the working copy.
        Use(_material);
    }
    if (activeChange) {
        Platform::Material& material = *sprite->Material();
        // Sent inverted: _alpha 1 gives 0, and 0.25 gives 0.75.
        material.SetFloat("_Alpha", 1.0f - _alpha);
        material.SetFloat("_Distortion", desintegration);
        material.SetColor("_ColorX", _color);
        material.SetFloat("_Size", seed);
    }
}

void KorDesintegrationFX::Describe(Platform::TypeBuilder<KorDesintegrationFX>& aType) {
    aType.Name("KorDesintegrationFX")
        .Field("forceMaterial", &KorDesintegrationFX::forceMaterial)
        .Field("activeChange", &KorDesintegrationFX::activeChange)
        .Field("seed", &KorDesintegrationFX::seed)
        .Field("desintegration", &KorDesintegrationFX::desintegration)
        .Field("_alpha", &KorDesintegrationFX::_alpha)
        .Colour("_color", &KorDesintegrationFX::_color);
}

}  // namespace Korvel::Filters
