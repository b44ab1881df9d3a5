#pragma once

#include "app/CommandLine.h"
#include "app/Driver.h"

namespace App::Solver {

/// `--solve LEVEL --record FILE [--budget SECONDS]`: searches for an input that finishes
/// the level, a line a second on standard error, and writes its recording to FILE. The
/// exit status: 0 solved (the recording checked by playing it again), 1 not solved within
/// the budget (the furthest point and where the ball was lost are told) or an error.
[[nodiscard]] int SolveCommand(const Options& aOptions);

/// `--sandbox LEVEL --autoplay`: plays the level's kept recording (`scenes/LEVEL.replay`)
/// when it still finishes the level, else solves the level first; in a window or
/// headless, as the options say.
[[nodiscard]] RunSummary Autoplay(const Options& aOptions);

}  // namespace App::Solver
