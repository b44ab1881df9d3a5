#pragma once

#include <string_view>

namespace Platform {

/// Milestones of the process's start (window opened, first frame drawn, ...), timed from
/// the program's static initialisation. Printed on standard error as they pass once
/// switched on (`korvel-ball --timings`); otherwise marking costs a flag test.
class StartTimings {
public:
    static void Enable(bool aOn);
    [[nodiscard]] static bool Enabled();
    /// Milliseconds since the program started.
    [[nodiscard]] static double Milliseconds();
    /// Prints "korvel-ball: <what> at <ms> ms" when switched on.
    static void Mark(std::string_view aWhat);
};

}  // namespace Platform
