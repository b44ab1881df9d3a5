/*
 * Plays a scale animation from elapsed time: OnEnable rewinds it, Update advances the clock and
 * writes the eased scale, and OnDisable restores the start scale.
 */
#include "platform/ui/ScaleTween.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Platform {

float ScaleTween::Progress() const {
    // Avoids dividing by zero; the tween then sits at its end.
    if (duration <= 0.0f) {
        return 1.0f;
    }
    const float runs = _time / duration;
    switch (style) {
        case Style::Once:
            return std::min(runs, 1.0f);
        case Style::Loop:
            return runs - std::floor(runs);
        case Style::PingPong: {
            // One cycle is two runs, there and back: 1.25 runs give 0.75, and 2.25 give 0.25.
            const float phase = std::fmod(runs, 2.0f);
            return phase <= 1.0f ? phase : 2.0f - phase;
        }
    }
    return 1.0f;
}

void ScaleTween::OnEnable() {
    _time = 0.0f;
    Transform().LocalScale(from);
}

void ScaleTween::Update() {
    _time += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const float t = Evaluate(ease, Progress());
    Transform().LocalScale(from + (to - from) * t);
}

void ScaleTween::OnDisable() {
    Transform().LocalScale(from);
}

}  // namespace Platform
