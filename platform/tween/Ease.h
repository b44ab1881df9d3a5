#pragma once

#include <optional>
#include <string_view>

namespace Platform {

/// The named easing curves. Each maps progress t in [0, 1] to an eased progress with
/// f(0) = 0 and f(1) = 1; back and elastic overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease a tween uses until its caller picks another.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// Eased progress of `aEase` at `aTime` (clamped to [0, 1]).
[[nodiscard]] float Evaluate(Ease aEase, float aTime);

/// The ease's name as written in assets ("OutQuad"), and back.
[[nodiscard]] std::string_view EaseName(Ease aEase);
[[nodiscard]] std::optional<Ease> EaseFromName(std::string_view aName);

}  // namespace Platform
