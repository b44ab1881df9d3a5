#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/random/RandomStream.h"

namespace Platform {

/// The seeded source of random numbers, so a run replays from its seed. The game's
/// stream is what play depends on; effects that are only drawn take theirs from
/// `Effects()`, so how many particles a frame shows never changes how a level plays.
class Random {
public:
    using State = RandomStream::State;

    /// Seeds both streams (the effects' from the same seed, apart from the game's).
    static void Seed(std::uint64_t aSeed);
    /// Starts both streams again from the last seed. Every scene is built from here, so
    /// a level draws the same numbers whatever ran before it (a menu, another level).
    static void Restart();
    /// A value in [0, 1], both ends included.
    [[nodiscard]] static float Value();
    /// A float in [aMin, aMax], both ends included.
    [[nodiscard]] static float Range(float aMin, float aMax);
    /// An int in [aMin, aMaxExclusive); aMin when the range is empty.
    [[nodiscard]] static int Range(int aMin, int aMaxExclusive);
    /// Each component in its own range, drawn z, y, x (see `RandomStream`).
    [[nodiscard]] static glm::vec3 Range(const glm::vec3& aMin, const glm::vec3& aMax);
    [[nodiscard]] static glm::vec2 Range(const glm::vec2& aMin, const glm::vec2& aMax);
    [[nodiscard]] static glm::vec3 InsideUnitSphere();
    [[nodiscard]] static glm::vec3 OnUnitSphere();
    [[nodiscard]] static glm::vec2 InsideUnitCircle();
    /// The raw 32-bit output.
    [[nodiscard]] static std::uint32_t NextUInt();

    /// The game stream's whole state: taken in one run and given in another, the
    /// numbers from there on are the same (a level played as it was recorded).
    [[nodiscard]] static State Save();
    static void Restore(const State& aState);

    /// The stream for what is only drawn.
    [[nodiscard]] static RandomStream& Effects();
};

}  // namespace Platform
