#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/solver/Attempt.h"

namespace App::Solver {

/// The search for an input that finishes a level, with the game's own simulation.
///
/// Its rules:
/// - Every try plays the level from its start (a fresh game, `Attempt`); tries run side by
///   side in forked processes (`TryAll`).
/// - The first press releases the ball: a tap `START_DELAY` frames after the ball appears.
/// - A try that did not finish tells its moments: the frames after its last press where a
///   skill other than rolling could be chosen. The next press of a plan goes at one of its
///   first `MOMENTS_TRIED` moments, `PRESS_DELAYS` frames into it, held for each of
///   `HOLDS` frames; where the catapult is usable, also with each of `DRAGS` (the pull).
///   A try that showed no moment (a press is wanted where no skill shows, as at a jump
///   capsule) offers instead a moment every `BLIND_STEP` frames over its last `BLIND_SPAN`.
/// - The plan to extend next is the one whose ball got furthest along the track, fewer
///   presses first among equals, the older first among those. Tries that end the same way
///   (same frames and end point) are one: only the first is kept.
/// - The first try that reaches the track's end is the answer: no other of its round needs
///   fewer presses, since a round's plans all have one press more than their parent.
struct SearchReport {
    bool finished = false;
    bool outOfTime = false;  // unfinished with plans left to try
    Plan plan;               // the finishing plan, else the one that got furthest
    Outcome outcome;         // what that plan did
    std::uint64_t attempts = 0;
    double seconds = 0.0;
};

/// Told about once a second while searching: the best progress so far and tries made.
using SearchProgress = std::function<void(float aBest, std::uint64_t aAttempts, double aSeconds)>;

/// Searches for at most `aBudgetSeconds`; tries keep their stores under `aDataRoot`.
/// Throws std::runtime_error when the level cannot be played.
[[nodiscard]] SearchReport Search(const std::string& aLevel, double aBudgetSeconds,
                                  const std::filesystem::path& aDataRoot,
                                  const SearchProgress& aProgress = {});

}  // namespace App::Solver
