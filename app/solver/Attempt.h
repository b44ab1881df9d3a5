#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Platform {
class Component;
}

namespace App::Solver {

/// One press of the finger: down at the start of `frame`, up `hold` frames later. While
/// it is held and the catapult is drawn, the pointer moves by `drag` each frame (the pull).
struct Press {
    std::uint64_t frame = 0;
    std::uint32_t hold = 0;
    glm::vec2 drag{0.0f};
};

/// An input to try: presses in order, none overlapping.
struct Plan {
    std::vector<Press> presses;
};

/// What one try of a plan did in the sandbox, from the level's start.
struct Outcome {
    bool finished = false;  // the ball reached the track's end (a `TrackEnd` or the `Finish`)
    bool lost = false;      // the ball fell off (the sandbox failed the level)
    /// The furthest the ball got along the track: 0 at its start, 1 at the track's end,
    /// measured on the straight line between them.
    float progress = 0.0f;
    glm::vec3 endedAt{0.0f};           // where the ball was when the try stopped
    std::uint64_t frames = 0;          // frames the try ran
    std::uint64_t firstBallFrame = 0;  // the first frame the level's ball was there
    /// After the plan's last press, the first frame of each stretch where a skill other
    /// than rolling could be chosen (the moments worth a press), in order.
    std::vector<std::uint64_t> moments;
    /// The skills usable at each moment: bit 0 demolish, 1 rope, 2 clamber, 3 catapult.
    std::vector<std::uint8_t> momentSkills;
};

/// The catapult's bit in `Outcome::momentSkills`.
inline constexpr std::uint8_t CATAPULT_BIT = 1u << 3;

/// Tries `aPlan` on `aLevel` headless with the game's own frame loop, stopping once the
/// ball has finished, fallen off, or gone `STALL_FRAMES` frames after the last press
/// without getting further. `aDataDir` holds the run's store (one process at a time).
/// With `aRecordFile` the try is written as a replay, going on after the finish until the
/// sandbox has completed the level and reloads it.
/// Throws std::runtime_error when the level cannot be played.
[[nodiscard]] Outcome Attempt(const std::string& aLevel, const Plan& aPlan,
                              const std::filesystem::path& aDataDir,
                              const std::filesystem::path& aRecordFile = {});

/// The loaded level's track end: a `TrackEnd` trigger, else the `Finish`; null when the
/// level has none.
[[nodiscard]] Platform::Component* TrackEndOf();
/// Whether the ball has reached `aEnd`.
[[nodiscard]] bool IsReached(Platform::Component& aEnd);

/// Frames without new progress after the last release that end a try: 10 s (a ball may
/// wait that long, held up by an enemy, and still finish).
inline constexpr std::uint64_t STALL_FRAMES = 600;
/// The longest a try runs: 5 minutes of play.
inline constexpr std::uint64_t MAX_FRAMES = 60 * 300;
/// Where the finger presses on the screen (its middle, portrait 414 x 896).
inline constexpr glm::vec2 PRESS_POINT{207.0f, 448.0f};

}  // namespace App::Solver
