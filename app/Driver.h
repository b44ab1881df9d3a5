#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace App {

/// How often each step of the level flow happened in a run.
struct LevelFlowCounts {
    std::uint32_t loaded = 0;
    std::uint32_t started = 0;
    std::uint32_t completed = 0;
    std::uint32_t failed = 0;
};

/// What a finished run did: frames, simulated time, and in the sandbox the level flow.
struct RunSummary {
    std::uint64_t frames = 0;
    double simulatedSeconds = 0.0;
    std::string error;  // why the run could not do what was asked; empty when fine
    /// The level flow lines as printed, in order ("Level1: loaded", "Level1: started", ...).
    std::vector<std::string> flow;
    LevelFlowCounts flowCounts;
    /// Where the sandbox's ball was after the last frame; nothing between levels or
    /// outside the sandbox.
    std::optional<glm::vec3> ballPosition;
};

/// Runs the frame loop until the frame limit, the end of a replay or a stop request:
/// headless at a fixed 1/60 s frame (or the replay's frame times) as fast as the machine
/// goes, otherwise paced to the target frame rate. Each run makes its own `Runtime` and
/// destroys it before returning, so runs in one process (tests) repeat.
RunSummary Run(const Options& aOptions);

/// Asks a running `Run` to stop after the current frame (signal-safe).
void RequestStop();
/// Whether the running `Run` was asked to stop.
[[nodiscard]] bool StopRequested();

}  // namespace App
