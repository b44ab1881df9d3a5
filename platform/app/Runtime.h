#pragma once

#include <cstdint>

namespace Platform {

/// The one reset of every piece of process-wide platform state: scenes, objects,
/// routines, clocks, frame hooks, the random source (seeded with `aSeed`), loaded
/// resources, the key-value store (closed, values forgotten) and input.
void ResetRuntime(std::uint64_t aSeed = 0);

}  // namespace Platform
