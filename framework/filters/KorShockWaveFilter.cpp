/*
 * Draws expanding distortion rings over the camera picture. Start registers the filter as the
 * current one and finds the camera and the shader from which Animate later builds its materials.
 * Animate loads a preset into an idle wave, or into a new one when all are busy. From then on
 * OnRenderImage does the work: each frame it moves every running wave forward, passes its values
 * to that wave's own material and chains the draws from source to destination. The isAnimation
 * flag ties these together, as it marks a wave as running or free for reuse.
 */
#include "framework/filters/KorShockWaveFilter.h"

#include <algorithm>

#include "core/logger/A.h"
#include "framework/filters/FiltersState.h"
#include "framework/utils/KorAssetName.h"
#include "framework/utils/KorMath.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/time/Time.h"
#include "platform/tween/CurveCodec.h"

namespace Korvel::Filters {

using Utils::KorMath;

KorShockWaveFilter* KorShockWaveFilter::Current() {
    return Platform::Current<FiltersState>::Get().currentShockWave.Get();
}

bool KorShockWaveFilter::IsAnimating() const {
    return std::any_of(_waves.begin(), _waves.end(),
                       [](const Wave& aWave) { return aWave.isAnimation; });
}

void KorShockWaveFilter::Start() {
    // This and the camera lookup come before the early return, so a repeated Start makes this
    // filter current again and refreshes the camera while keeping the shader.
    Platform::Current<FiltersState>::Get().currentShockWave = this;
    _camera = Platform::Camera::Main();
    if (_isInitialized) {
        return;
    }
    shader = Platform::Shader::Find("Korvel/ShockWave");
    if (!shader) {
        Core::A::Warning("KorShockWaveFilter can't find `Korvel/ShockWave` shader!");
        Enabled(false);
        return;
    }
    _isInitialized = true;
}

// Null entries in the list are skipped, and when two presets share a name the first one wins.
void KorShockWaveFilter::Animate(std::string_view aPresetName, const glm::vec3& aPosition) {
    for (const KorShockwavePreset* preset : presets) {
        if (preset != nullptr && Utils::IsAssetNamed(*preset, aPresetName)) {
            Animate(*preset, aPosition);
            return;
        }
    }
    Core::A::Warning("Can't find `" + std::string(aPresetName) + "` preset!");
}

void KorShockWaveFilter::Animate(const KorShockwavePreset& aPreset, const glm::vec3& aPosition) {
    // Finished waves are reused with their materials, so the pool grows only when more waves
    // overlap than ever before.
    auto idle = std::find_if(_waves.begin(), _waves.end(),
                             [](const Wave& aWave) { return !aWave.isAnimation; });
    if (idle == _waves.end()) {
        Wave wave;
        wave.material = std::make_shared<Platform::Material>(shader);
        _waves.push_back(std::move(wave));
        // The push_back may have moved the storage, so the iterator is taken anew instead of being
        // kept.
        idle = std::prev(_waves.end());
    }
    Wave& wave = *idle;
    // Depth is dropped: waves lie in the plane z = 0 whatever position the caller gives.
    wave.position = {aPosition.x, aPosition.y, 0.0f};
    wave.size = aPreset.startDepth;
    wave.value = aPreset.startRadius;
    wave.toSize = aPreset.endDepth;
    wave.toValue = aPreset.endRadius;
    wave.currentTime = 0.0f;
    wave.targetTime = aPreset.duration;
    wave.curve = aPreset.animation;
    wave._time = 0.0f;
    wave.isAnimation = true;
}

void KorShockWaveFilter::Advance(Wave& aWave, float aDeltaTime) const {
    aWave.currentTime += aDeltaTime;
    aWave._time += aDeltaTime;
    // A wave without a duration is over at once.
    const float elapsed = aWave.targetTime > 0.0f ? aWave.currentTime / aWave.targetTime : 1.0f;
    const float progress = aWave.curve.Evaluate(elapsed);
    // The blend starts from the present value, not from the preset's start, so progress compounds
    // over frames. With a linear curve, a duration of 1, a size going from 4 to 0 and steps of
    // 0.25, the size runs 3, 1.5, 0.375, 0.
    aWave.size = KorMath::Lerp(aWave.size, aWave.toSize, progress);
    aWave.value = KorMath::Lerp(aWave.value, aWave.toValue, progress);
    if (aWave.currentTime >= aWave.targetTime) {
        aWave.isAnimation = false;
    }
}

void KorShockWaveFilter::SetParameters(Wave& aWave, const Platform::RenderTexture& aSource) const {
    // Both limits must be met to skip the update. The material then keeps the values it had, and
    // the caller still draws with it.
    if (aWave.value <= -0.1f && aWave.size <= 0.0f) {
        return;
    }
    const float sourceAspect =
        aSource.height > 0 ? static_cast<float>(aSource.width) / static_cast<float>(aSource.height)
                           : 1.0f;
    const Platform::Camera* camera = _camera.Get();
    // Without a camera the stored position is used directly as viewport coordinates, and the
    // aspect falls back to that of the source image.
    const glm::vec3 viewport =
        camera != nullptr ? camera->WorldToViewportPoint(aWave.position) : aWave.position;
    const float aspect = camera != nullptr ? camera->Aspect() : sourceAspect;
    Platform::Material& material = *aWave.material;
    material.SetFloat("_TimeX", aWave._time);
    material.SetFloat("_PosX", viewport.x);
    material.SetFloat("_PosY", viewport.y);
    material.SetFloat("_Value", aWave.value);
    material.SetFloat("_Size", aWave.size);
    material.SetVector("_ScreenResolution", {static_cast<float>(aSource.width),
                                             static_cast<float>(aSource.height), 0, 0});
    // The scale shrinks as the picture gets wider: a unitsSize of 1 gives 0.5 at aspect 1 and 0.25
    // at aspect 2.
    material.SetFloat("_Scale", unitsSize * 0.5f / aspect);
}

void KorShockWaveFilter::OnRenderImage(Platform::RenderTexture& aSource,
                                       Platform::RenderTexture& aDestination) {
    using Platform::Graphics;
    // The copy is still needed when idle, because the destination has to receive the picture
    // either way.
    if (!_isInitialized || !IsAnimating()) {
        Graphics::Blit(aSource, aDestination);
        return;
    }
    // Each wave distorts what the earlier ones drew, through two work images in turn; the
    // last draws straight into the target.
    const float deltaTime = Platform::Time::DeltaTime();
    // Collecting the running waves first tells the loop which one is last. A wave that finishes
    // inside Advance also stays in the list and is drawn once more with its final values. The
    // pointers hold because _waves does not grow during the loop.
    std::vector<Wave*> running;
    for (Wave& wave : _waves) {
        if (wave.isAnimation) {
            running.push_back(&wave);
        }
    }
    Platform::RenderTexture work[2];
    Platform::RenderTexture from = aSource;
    for (std::size_t i = 0; i < running.size(); ++i) {
        Wave& wave = *running[i];
        Advance(wave, deltaTime);
        SetParameters(wave, aSource);
        const bool last = i + 1 == running.size();
        // Alternating the slots keeps a draw from reading and writing the same image. Three waves
        // go source to work[0], work[0] to work[1], work[1] to destination; a single wave needs no
        // work image at all.
        Platform::RenderTexture& to = work[i % 2];
        if (!last && to.id == 0) {
            to = Graphics::GetTemporary(aSource.width, aSource.height);
        }
        Graphics::Blit(from, last ? aDestination : to, wave.material.get());
        from = to;
    }
    for (const Platform::RenderTexture& each : work) {
        Graphics::ReleaseTemporary(each);
    }
}

void KorShockwavePreset::Describe(Platform::TypeBuilder<KorShockwavePreset>& aType) {
    aType.Name("KorShockwavePreset")
        .Field("startRadius", &KorShockwavePreset::startRadius)
        .Field("endRadius", &KorShockwavePreset::endRadius)
        .Field("startDepth", &KorShockwavePreset::startDepth)
        .Field("endDepth", &KorShockwavePreset::endDepth)
        .Field("duration", &KorShockwavePreset::duration)
        .Field("animation", &KorShockwavePreset::animation);
}

void KorShockWaveFilter::Describe(Platform::TypeBuilder<KorShockWaveFilter>& aType) {
    // The shader is not listed because Start assigns it.
    aType.Name("KorShockWaveFilter")
        .Field("unitsSize", &KorShockWaveFilter::unitsSize)
        .Field("presets", &KorShockWaveFilter::presets);
}

}  // namespace Korvel::Filters
