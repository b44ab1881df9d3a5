#pragma once

#include "app/CommandLine.h"
#include "app/Driver.h"

namespace App::Solver {

/// `--solve LEVEL --record FILE [--budget SECONDS]`: searches for an input that finishes
/// the level, a line a second on standard error, and writes its recording to FILE. The
/// exit status: 0 solved (the recording checked by playing it again), 1 not solved within
/// the budget (the furthest point and where the ball was lost are told) or an error.
[[nodiscard]] int SolveCommand(const Options& aOptions);

/// `--autoplay`: the game plays itself, in a window or headless, as the options say. Each
/// level is played with its kept recording (`scenes/LEVEL.replay`) when that still
/// finishes it, else with an input solved first. With `--sandbox LEVEL` that level alone,
/// without screens; else the full game, level after level, with `Finger` playing each
/// level from the lobby's touch and tapping through the screens between levels: the game
/// starts at once, and each level's recording is made (`Preparer`) the first time the
/// game enters the level, while the lobby waits (headless, the frames wait). The
/// summary's error tells the first failure: a level its input did not finish or that
/// cannot be played, an error.
[[nodiscard]] RunSummary Autoplay(const Options& aOptions);

}  // namespace App::Solver
