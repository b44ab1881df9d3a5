/*
 * Keeps the game clocks as plain numbers in the current TimeState. BeginFrame advances the real
 * and the scaled clock, and the readers return what it left. BeginFixedStep and EndFixedStep
 * bracket a physics step, inside which DeltaTime and TimeSinceStart answer with the physics
 * values.
 */
#include "platform/time/Time.h"

#include "platform/time/TimeState.h"

#include <algorithm>

namespace Platform {

namespace {
TimeState& C() {
    return Current<TimeState>::Get();
}
}  // namespace

float Time::DeltaTime() {
    return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return C().fixedDeltaTime;
}
void Time::FixedDeltaTime(float aSeconds) {
    if (aSeconds > 0.0f) {
        C().fixedDeltaTime = aSeconds;
    }
}
float Time::TimeScale() {
    return C().timeScale;
}
void Time::TimeScale(float aScale) {
    C().timeScale = std::max(0.0f, aScale);
}
double Time::TimeSinceStart() {
    return C().inFixedStep ? C().fixedTime : C().time;
}
double Time::UnscaledTime() {
    return C().unscaledTime;
}
double Time::FixedTime() {
    return C().fixedTime;
}
// Stays on the frame clock even inside a physics step, because levelLoadTime is taken from that
// clock too.
double Time::TimeSinceLevelLoad() {
    return C().time - C().levelLoadTime;
}
std::uint64_t Time::FrameCount() {
    return C().frameCount;
}
bool Time::InFixedTimeStep() {
    return C().inFixedStep;
}

void Time::BeginFrame(float aUnscaledSeconds) {
    const float unscaled = std::max(0.0f, aUnscaledSeconds);
    C().unscaledDeltaTime = unscaled;
    // The cap comes before the scale: a 0.5 s frame at scale 2 adds 0.667 s here, while the
    // unscaled clock gets the full 0.5 s.
    C().deltaTime = std::min(unscaled, MAXIMUM_DELTA_TIME) * C().timeScale;
    C().unscaledTime += unscaled;
    C().time += C().deltaTime;
    ++C().frameCount;
}

void Time::BeginFixedStep() {
    C().fixedTime += C().fixedDeltaTime;
    C().inFixedStep = true;
}

void Time::EndFixedStep() {
    C().inFixedStep = false;
}

void Time::RestartFixedSteps() {
    if (!C().inFixedStep) {
        C().fixedTime = C().time;
    }
}

void Time::MarkLevelLoaded() {
    C().levelLoadTime = C().time;
}

}  // namespace Platform
