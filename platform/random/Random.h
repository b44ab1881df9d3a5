#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

namespace Platform {

/// The one source of random numbers, so a run replays from its seed. The generator is
/// xoshiro128** seeded through splitmix64: the same on every machine and compiler.
class Random {
public:
    static void Seed(std::uint64_t aSeed);
    /// A value in [0, 1], both ends included.
    [[nodiscard]] static float Value();
    /// A float in [aMin, aMax], both ends included.
    [[nodiscard]] static float Range(float aMin, float aMax);
    /// An int in [aMin, aMaxExclusive); aMin when the range is empty.
    [[nodiscard]] static int Range(int aMin, int aMaxExclusive);
    /// Each component in its own range, drawn in a fixed order — the last component
    /// first (z, y, x), the order the level recordings were made in — so runs replay
    /// alike on every build (the order of a call's arguments is the compiler's choice).
    [[nodiscard]] static glm::vec3 Range(const glm::vec3& aMin, const glm::vec3& aMax);
    [[nodiscard]] static glm::vec2 Range(const glm::vec2& aMin, const glm::vec2& aMax);
    [[nodiscard]] static glm::vec3 InsideUnitSphere();
    [[nodiscard]] static glm::vec3 OnUnitSphere();
    [[nodiscard]] static glm::vec2 InsideUnitCircle();
    /// The raw 32-bit output.
    [[nodiscard]] static std::uint32_t NextUInt();

    /// The generator's whole state: taken in one run and given in another, the numbers
    /// from there on are the same (a level played as it was recorded).
    using State = std::array<std::uint32_t, 4>;
    [[nodiscard]] static State Save();
    static void Restore(const State& aState);
};

}  // namespace Platform
