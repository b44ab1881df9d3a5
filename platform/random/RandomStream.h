#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

namespace Platform {

/// One sequence of random numbers: xoshiro128** seeded through splitmix64, the same on
/// every machine and compiler. `Random` holds the game's streams; this is what each is.
class RandomStream {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit RandomStream(std::uint64_t aSeed = 0) { Seed(aSeed); }

    void Seed(std::uint64_t aSeed);
    /// A value in [0, 1], both ends included.
    [[nodiscard]] float Value();
    /// A float in [aMin, aMax], both ends included.
    [[nodiscard]] float Range(float aMin, float aMax);
    /// An int in [aMin, aMaxExclusive); aMin when the range is empty.
    [[nodiscard]] int Range(int aMin, int aMaxExclusive);
    /// Each component in its own range, drawn in a fixed order — the last component
    /// first (z, y, x), the order the level recordings were made in — so runs replay
    /// alike on every build (the order of a call's arguments is the compiler's choice).
    [[nodiscard]] glm::vec3 Range(const glm::vec3& aMin, const glm::vec3& aMax);
    [[nodiscard]] glm::vec2 Range(const glm::vec2& aMin, const glm::vec2& aMax);
    [[nodiscard]] glm::vec3 InsideUnitSphere();
    [[nodiscard]] glm::vec3 OnUnitSphere();
    [[nodiscard]] glm::vec2 InsideUnitCircle();
    /// The raw 32-bit output.
    [[nodiscard]] std::uint32_t NextUInt();

    [[nodiscard]] State Save() const { return _words; }
    void Restore(const State& aState) { _words = aState; }

private:
    State _words{};
};

}  // namespace Platform
