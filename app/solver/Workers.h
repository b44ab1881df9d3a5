#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/solver/Attempt.h"

namespace App::Solver {

/// Tries plans side by side: each try runs in a child process forked from this one (a
/// fresh game per try, as `Attempt` makes), up to `workers` at a time, and reports its
/// outcome through a pipe. Each child keeps its store in its own folder under `aDataRoot`.
/// The outcomes come back in the plans' order. Throws std::runtime_error when a try fails
/// to run (the level cannot be played, a child died).
[[nodiscard]] std::vector<Outcome> TryAll(const std::string& aLevel,
                                          const std::vector<Plan>& aPlans,
                                          const std::filesystem::path& aDataRoot,
                                          unsigned aWorkers);

/// The workers to use on this machine: one per core, leaving one.
[[nodiscard]] unsigned DefaultWorkers();

}  // namespace App::Solver
