#pragma once

#include <glm/glm.hpp>
#include <string>

namespace Korvel::Utils {

/// Random helpers over the platform's one source (`Platform::Random::Value()`, [0, 1]
/// with both ends included), so that screens replay from a seed.
class KorRandom {
public:
    /// aLower + round(value × (aUpper − aLower)), halves to even: both ends can come out,
    /// each about half as often as an inner value.
    [[nodiscard]] static int Range(int aLower, int aUpper);
    [[nodiscard]] static float Range(float aLower, float aUpper);
    /// Between the vector's x and y.
    [[nodiscard]] static float Range(glm::vec2 aValue);
    /// A new random GUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx". Drawn from the system's
    /// entropy source so that making keys never shifts the game's random sequence.
    [[nodiscard]] static std::string GetGuidDefault();
    /// Whole seconds since 1970 UTC, "-", round(value × 10⁶), "-", round(value × 10⁶).
    [[nodiscard]] static std::string GetGuid();

    /// Round to the nearest whole number, halves to the even neighbour.
    [[nodiscard]] static float RoundHalfToEven(float aValue);
};

}  // namespace Korvel::Utils
