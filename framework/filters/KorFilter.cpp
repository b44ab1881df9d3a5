/*
 * Runs the steps the screen filters share: set-up in Start, then for each picture a check, the
 * clock, the parameters and the draw. Subclasses plug into these steps through the virtual calls,
 * and may count on the material existing once SetParameters or Draw is reached.
 */
#include "framework/filters/KorFilter.h"

#include "core/logger/A.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTypes.h"
#include "platform/resources/Resources.h"
#include "platform/time/Time.h"

namespace Korvel::Filters {

using Core::A;

void KorFilter::Start() {
    if (_isInitialized) {
        return;
    }
    shader = Platform::Shader::Find(ShaderName());
    if (!shader) {
        A::Warning(std::string(MissingShaderWarning()));
        Enabled(false);
        return;
    }
    _material = std::make_shared<Platform::Material>(shader);
    // When the filter's own resources fail, the component stays enabled and OnRenderImage copies
    // the picture through.
    _isInitialized = LoadResources();
}

void KorFilter::OnRenderImage(Platform::RenderTexture& aSource,
                              Platform::RenderTexture& aDestination) {
    if (!_isInitialized || !PrepareFrame()) {
        Platform::Graphics::Blit(aSource, aDestination);
        return;
    }
    _time += FrameTime();
    // The excess is dropped, not carried over: 99.99 plus 0.02 gives 0, not 0.01. The clock stands
    // still on frames that are passed through.
    if (_time > TIME_WRAP) {
        _time = 0.0f;
    }
    SetParameters(*_material, aSource);
    Draw(aSource, aDestination);
}

bool KorFilter::ChangesPicture() {
    return _isInitialized && PrepareFrame();
}

float KorFilter::FrameTime() const {
    return Platform::Time::DeltaTime();
}

void KorFilter::Draw(Platform::RenderTexture& aSource, Platform::RenderTexture& aDestination) {
    Platform::Graphics::Blit(aSource, aDestination, _material.get());
}

Platform::TexturePtr KorFilter::LoadTexture(std::string_view aName) {
    if (!Platform::Resources::Exists(aName)) {
        return nullptr;  // the caller's own warning says what is missing
    }
    const auto* asset = Platform::Resources::Load<Platform::TextureAsset>(aName);
    return asset != nullptr ? asset->texture : nullptr;
}

}  // namespace Korvel::Filters
