#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "framework/filters/KorShockwavePreset.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Shader.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Camera;
template <class T>
class TypeBuilder;
}  // namespace Platform

namespace Korvel::Filters {

/// Rings of distortion spreading from points of the world, each run by a preset. Each
/// rendered frame with a running wave, every running wave is advanced and drawn over the
/// picture in turn; with none running, the picture goes through unchanged.
class KorShockWaveFilter final : public Platform::ImageEffect {
public:
    /// One running (or finished, reusable) wave with its own material.
    struct Wave {
        Platform::MaterialPtr material;
        glm::vec3 position{0.0f};
        float size = 0.0f;
        float value = 0.0f;
        float toSize = 0.0f;
        float toValue = 0.0f;
        float currentTime = 0.0f;
        float targetTime = 0.0f;
        Platform::AnimationCurve curve;
        float _time = 0.0f;
        bool isAnimation = false;
    };

    Platform::ShaderPtr shader;
    float unitsSize = 1.0f;
    std::vector<KorShockwavePreset*> presets;

    /// The last filter that started; null when none lives.
    [[nodiscard]] static KorShockWaveFilter* Current();

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] const std::vector<Wave>& Waves() const { return _waves; }
    [[nodiscard]] bool IsAnimating() const;

    /// Starts a wave of the preset of that asset name at `aPosition` (world space); a
    /// missing preset is a warning.
    void Animate(std::string_view aPresetName, const glm::vec3& aPosition);
    void Animate(const KorShockwavePreset& aPreset, const glm::vec3& aPosition);

    void Start() override;
    void OnRenderImage(Platform::RenderTexture& aSource,
                       Platform::RenderTexture& aDestination) override;
    /// Initialised and with a wave running.
    [[nodiscard]] bool ChangesPicture() override { return _isInitialized && IsAnimating(); }

    static void Describe(Platform::TypeBuilder<KorShockWaveFilter>& aType);

private:
    void Advance(Wave& aWave, float aDeltaTime) const;
    void SetParameters(Wave& aWave, const Platform::RenderTexture& aSource) const;

    std::vector<Wave> _waves;
    Platform::Ref<Platform::Camera> _camera;
    bool _isInitialized = false;
};

}  // namespace Korvel::Filters
