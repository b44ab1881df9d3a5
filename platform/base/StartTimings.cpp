/*
 * Measures milliseconds on a steady clock from a constant set during static initialisation, and
 * prints milestones to standard error while an atomic flag is on.
 */
#include "platform/base/StartTimings.h"

#include <atomic>
#include <chrono>
#include <cstdio>

namespace Platform {

namespace {
using Clock = std::chrono::steady_clock;
// Static initialisation: after the dynamic loader, before main.
const Clock::time_point g_start = Clock::now();
std::atomic<bool> g_enabled{false};
}  // namespace

void StartTimings::Enable(bool aOn) {
    g_enabled = aOn;
}

bool StartTimings::Enabled() {
    return g_enabled;
}

double StartTimings::Milliseconds() {
    return std::chrono::duration<double, std::milli>(Clock::now() - g_start).count();
}

void StartTimings::Mark(std::string_view aWhat) {
    if (!g_enabled) {
        return;
    }
    // The precision bounds the print to the view's length, since a string_view need not end in a
    // null.
    std::fprintf(stderr, "korvel-ball: %.*s at %.1f ms\n", static_cast<int>(aWhat.size()),
                 aWhat.data(), Milliseconds());
    std::fflush(stderr);
}

}  // namespace Platform
