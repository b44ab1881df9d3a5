/*
 * Evaluates the named easing curves and converts between an ease and its name. Evaluate clamps the
 * time and picks a formula; the elastic and bounce families go through the helpers, and the in and
 * in-out bounces are OutBounce mirrored. The name table is indexed by the enum's numeric value, so
 * both must list the eases in the same order.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;              // overshoot of about 10 %
constexpr float BACK_IN_OUT = BACK * 1.525f;  // the same overshoot on each half
// Angle per unit of t * 10: a full swing takes 3 units, which is 0.3 of the duration. The in-out
// form counts in t * 20, so its 4.5 units are 0.225 of the duration.
constexpr float ELASTIC = 2.0f * PI / 3.0f;
constexpr float ELASTIC_IN_OUT = 2.0f * PI / 4.5f;

// Four pieces of one parabola. The first rises from 0 to 1; the others are shifted to their own
// centre and lifted so that they start and end at 1, dipping to 0.75, 0.9375 and 0.984375. For t =
// 0.5 the second piece applies: t becomes -0.0455 and the result is 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t, bool aIn) {
    // The ends are returned exactly because the formula misses one of them slightly: the out form
    // at t = 1 would give 1 + 0.5 / 1024, about 1.0005.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return aIn ? -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ELASTIC)
               : std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * ELASTIC) + 1.0f;
}

float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // The halves meet at t = 0.5: the angle is then -90 degrees, s is -1 and both branches give
    // 0.5.
    const float s = std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT);
    return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                    : std::pow(2.0f, -20.0f * t + 10.0f) * s / 2.0f + 1.0f;
}

constexpr std::array NAMES{
    "Linear",     "InSine",       "OutSine",    "InOutSine", "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic",    "OutCubic",  "InOutCubic",
    "InQuart",    "OutQuart",     "InOutQuart", "InCirc",    "OutCirc",
    "InOutCirc",  "InBack",       "OutBack",    "InOutBack", "InElastic",
    "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};
// Catches a missing or extra name, but not two names swapped. It relies on InOutBounce staying the
// last enumerator.
static_assert(NAMES.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease aEase, float aTime) {
    // The circular eases need this range, as their square roots would get a negative argument
    // outside it.
    const float t = std::clamp(aTime, 0.0f, 1.0f);
    switch (aEase) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * PI / 2.0f);
        case Ease::OutSine:
            return std::sin(t * PI / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // The second half is the first turned about (0.5, 0.5): t = 0.25 gives 0.125 and t =
            // 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InBack:
            // Dips below 0 before it rises: t = 0.5 gives 0.338 - 0.425 = -0.088, so setters must
            // cope with values outside the range.
            return (BACK + 1.0f) * t * t * t - BACK * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
        }
        case Ease::InOutBack: {
            const float c = BACK_IN_OUT;
            return t < 0.5f
                       ? (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) +
                          2.0f) /
                             2.0f;
        }
        case Ease::InElastic:
            return Elastic(t, true);
        case Ease::OutElastic:
            return Elastic(t, false);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no enumerator, which then moves linearly. EaseName throws
    // std::out_of_range for a value beyond the table.
    return t;
}

std::string_view EaseName(Ease aEase) {
    return NAMES.at(static_cast<std::size_t>(aEase));
}

std::optional<Ease> EaseFromName(std::string_view aName) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        // The match is exact, including upper and lower case.
        if (aName == NAMES[i]) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Platform
