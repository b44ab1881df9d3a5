#pragma once

#include <cstdint>

#include "platform/base/Current.h"

namespace Platform {

/// The generator's state for one runtime (xoshiro128**), seeded when it is made.
struct RandomState : Current<RandomState> {
    explicit RandomState(std::uint64_t aSeed);
    std::uint32_t words[4] = {};
};

}  // namespace Platform
