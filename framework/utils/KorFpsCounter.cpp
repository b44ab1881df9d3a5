/*
 * Turns a float into display text with one decimal, using words for the infinities and NaN.
 */
#include "framework/utils/KorFpsCounter.h"

#include <cmath>
#include <cstdio>

namespace Korvel::Utils {

std::string KorFpsCounter::OneDecimal(float aValue) {
    if (!std::isfinite(aValue)) {
        return aValue > 0 ? "Infinity" : (aValue < 0 ? "-Infinity" : "NaN");
    }
    // Format "0.0" rounds halves away from zero.
    const double rounded = std::round(static_cast<double>(aValue) * 10.0) / 10.0;
    // The largest float has 39 digits before the point, so 64 characters hold any finite value.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", rounded);
    return buffer;
}

}  // namespace Korvel::Utils
