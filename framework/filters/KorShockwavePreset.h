#pragma once

#include "platform/resources/Resource.h"
#include "platform/tween/AnimationCurve.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Korvel::Filters {

/// Settings asset of one shock wave: the ring's radius and depth at the start and the end,
/// how long it runs and the curve from elapsed (0..1) to progress (0..1).
class KorShockwavePreset final : public Platform::SettingsAsset {
public:
    float startRadius = 0.0f;
    float endRadius = 1.0f;
    float startDepth = 4.0f;
    float endDepth = 0.0f;
    float duration = 1.0f;
    Platform::AnimationCurve animation = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    static void Describe(Platform::TypeBuilder<KorShockwavePreset>& aType);
};

}  // namespace Korvel::Filters
