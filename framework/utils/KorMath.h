#pragma once

#include <cmath>
#include <glm/glm.hpp>

namespace Korvel::Utils {

/// Unclamped interpolation and distances.
class KorMath {
public:
    [[nodiscard]] static float Lerp(float aLower, float aUpper, float aCoef) {
        return aLower * (1.0f - aCoef) + aUpper * aCoef;
    }
    [[nodiscard]] static glm::vec2 Lerp(glm::vec2 aLower, glm::vec2 aUpper, float aCoef) {
        return {Lerp(aLower.x, aUpper.x, aCoef), Lerp(aLower.y, aUpper.y, aCoef)};
    }
    [[nodiscard]] static bool Equal(float aA, float aB, float aDiff) {
        return std::fabs(aA - aB) <= aDiff;
    }
    [[nodiscard]] static float Distance(float aX, float aY) { return std::sqrt(aX * aX + aY * aY); }
    [[nodiscard]] static float Distance(glm::vec2 aA, glm::vec2 aB) {
        return Distance(aB.x - aA.x, aB.y - aA.y);
    }
};

/// Angles between points and shortest-way interpolation of angles.
class KorAngle {
public:
    static constexpr float RAD_TO_DEG = 57.29578f;

    [[nodiscard]] static float BetweenRad(glm::vec2 aA, glm::vec2 aB) {
        return std::atan2(aB.y - aA.y, aB.x - aA.x);
    }
    [[nodiscard]] static float BetweenRad(float aX, float aY) { return std::atan2(aY, aX); }
    [[nodiscard]] static float BetweenDeg(float aX, float aY) {
        return std::atan2(aY, aX) * RAD_TO_DEG;
    }
    /// Degrees: the upper angle is moved by 360 toward the lower one when they are more
    /// than 180 apart; the result is wrapped into -180..180 keeping its sign.
    [[nodiscard]] static float LerpDeg(float aLower, float aUpper, float aCoef) {
        if (std::fabs(aLower - aUpper) > 180.0f) {
            aUpper += aLower > aUpper ? 360.0f : -360.0f;
        }
        const float r = aLower + (aUpper - aLower) * aCoef;
        float wrapped = std::fmod(std::fabs(r), 360.0f);
        if (wrapped > 180.0f) {
            wrapped -= 360.0f;
        }
        return r < 0 ? -wrapped : wrapped;
    }
};

}  // namespace Korvel::Utils
