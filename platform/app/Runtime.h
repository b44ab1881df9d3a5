#pragma once

#include <cstdint>

namespace Platform {

/// The one reset of every piece of process-wide platform state: scenes, objects,
/// routines, clocks, frame hooks and the random source (seeded with `aSeed`).
void ResetRuntime(std::uint64_t aSeed = 0);

}  // namespace Platform
