#pragma once

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Renderer;
template <class T>
class TypeBuilder;
}  // namespace Platform

namespace Korvel::Filters {

/// Dissolves a sprite (the renderer on its object) through the "Korvel/DesintegrationFX"
/// shader: while enabled the sprite draws with a working material made from the shader
/// (or with `forceMaterial`, given the shader), fed each frame with the alpha, the
/// disintegration amount, the edge colour and the seed; disabled, the sprite gets its
/// own material back.
class KorDesintegrationFX final : public Platform::Component {
public:
    Platform::MaterialPtr forceMaterial;
    bool activeChange = true;
    Platform::ShaderPtr shader;
    float seed = 1.0f;
    float desintegration = 0.5f;

    [[nodiscard]] float Desintegration() const { return desintegration; }
    /// Also sets "_Distortion" on the sprite's material at once.
    void Desintegration(float aValue);
    /// The material the sprite draws with now; null before enabling or without a sprite.
    [[nodiscard]] Platform::MaterialPtr CurrentMaterial() const;
    /// The frame's work, for callers that drive the effect themselves.
    void CallUpdate();

    void OnEnable() override;
    void Update() override { CallUpdate(); }
    void OnDisable() override;

    static void Describe(Platform::TypeBuilder<KorDesintegrationFX>& aType);

private:
    void Use(const Platform::MaterialPtr& aMaterial);

    float _alpha = 1.0f;
    glm::vec4 _color{0.0f, 1.0f, 1.0f, 1.0f};
    Platform::Ref<Platform::Renderer> _sprite;
    Platform::MaterialPtr _defaultMaterial;
    Platform::MaterialPtr _material;  // the working one, made from the shader
    bool _usesForced = false;
};

}  // namespace Korvel::Filters
