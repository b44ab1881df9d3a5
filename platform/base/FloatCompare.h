#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

/// Whether two floats are equal within a relative tolerance of about one float epsilon
/// (1e-6 of the larger magnitude, and a hair above zero for values near zero).
[[nodiscard]] inline bool Approximately(float aLeft, float aRight) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(aLeft), std::abs(aRight)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(aRight - aLeft) < tolerance;
}

}  // namespace Platform
