#pragma once

#include <cstdint>
#include <string>

#include "app/CommandLine.h"

namespace App {

/// Frames and simulated time of a finished run.
struct RunSummary {
    std::uint64_t frames = 0;
    double simulatedSeconds = 0.0;
    std::string error;  // why the run could not do what was asked; empty when fine
};

/// Runs the frame loop until the frame limit (or a stop request): headless at a fixed
/// 1/60 s frame as fast as the machine goes, otherwise paced to the target frame rate.
RunSummary Run(const Options& aOptions);

/// Asks a running `Run` to stop after the current frame (signal-safe).
void RequestStop();

}  // namespace App
