#pragma once

#include <filesystem>
#include <string>

#include "app/solver/Finger.h"
#include "platform/base/Result.h"

namespace App::Solver {

/// A recording to play a level with, and how it went in the sandbox.
struct LevelRecording {
    std::filesystem::path file;
    Finger::Recording played;
};

/// Searches for an input that finishes `aLevel` within `aBudgetSeconds`, a line a second
/// on standard error, and writes its recording to `aRecordFile`, checked by playing it
/// again; tries keep their stores under `aScratch`. The problem (not solved: the furthest
/// point and where the ball was lost; an error), else empty.
[[nodiscard]] std::string SolveInto(const std::string& aLevel, double aBudgetSeconds,
                                    const std::filesystem::path& aRecordFile,
                                    const std::filesystem::path& aScratch);

/// The recording to play `aLevel` with: its kept one (`scenes/LEVEL.replay`) when that
/// still finishes the level in the sandbox, else one solved now into `aScratch`.
[[nodiscard]] Platform::Result<LevelRecording> RecordingFor(const std::string& aLevel,
                                                            double aBudgetSeconds,
                                                            const std::filesystem::path& aScratch);

}  // namespace App::Solver
