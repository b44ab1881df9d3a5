/*
 * Holds the numbers that the Time functions read and advance, one set per runtime.
 */
#pragma once

#include <cstdint>

#include "platform/base/Current.h"
#include "platform/time/Time.h"

namespace Platform {

/// The clocks of one runtime.
struct TimeState : Current<TimeState> {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = Time::DEFAULT_FIXED_DELTA_TIME;
    float timeScale = 1.0f;
    // Running totals are doubles, since a large float sum would round small frame steps away.
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double levelLoadTime = 0.0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace Platform
