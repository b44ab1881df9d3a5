#include "platform/time/Time.h"

#include <algorithm>

namespace Platform {

namespace {
struct Clocks {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = Time::DEFAULT_FIXED_DELTA_TIME;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double levelLoadTime = 0.0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};
Clocks g_clocks;
}  // namespace

float Time::DeltaTime() {
    return g_clocks.inFixedStep ? g_clocks.fixedDeltaTime : g_clocks.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return g_clocks.unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return g_clocks.fixedDeltaTime;
}
void Time::FixedDeltaTime(float aSeconds) {
    if (aSeconds > 0.0f) {
        g_clocks.fixedDeltaTime = aSeconds;
    }
}
float Time::TimeScale() {
    return g_clocks.timeScale;
}
void Time::TimeScale(float aScale) {
    g_clocks.timeScale = std::max(0.0f, aScale);
}
double Time::TimeSinceStart() {
    return g_clocks.inFixedStep ? g_clocks.fixedTime : g_clocks.time;
}
double Time::UnscaledTime() {
    return g_clocks.unscaledTime;
}
double Time::FixedTime() {
    return g_clocks.fixedTime;
}
double Time::TimeSinceLevelLoad() {
    return g_clocks.time - g_clocks.levelLoadTime;
}
std::uint64_t Time::FrameCount() {
    return g_clocks.frameCount;
}
bool Time::InFixedTimeStep() {
    return g_clocks.inFixedStep;
}

void Time::BeginFrame(float aUnscaledSeconds) {
    const float unscaled = std::max(0.0f, aUnscaledSeconds);
    g_clocks.unscaledDeltaTime = unscaled;
    g_clocks.deltaTime = std::min(unscaled, MAXIMUM_DELTA_TIME) * g_clocks.timeScale;
    g_clocks.unscaledTime += unscaled;
    g_clocks.time += g_clocks.deltaTime;
    ++g_clocks.frameCount;
}

void Time::BeginFixedStep() {
    g_clocks.fixedTime += g_clocks.fixedDeltaTime;
    g_clocks.inFixedStep = true;
}

void Time::EndFixedStep() {
    g_clocks.inFixedStep = false;
}

void Time::MarkLevelLoaded() {
    g_clocks.levelLoadTime = g_clocks.time;
}

void Time::Reset() {
    g_clocks = Clocks{};
}

}  // namespace Platform
