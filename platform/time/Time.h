#pragma once

#include <cstdint>

namespace Platform {

/// The game clocks. The frame loop advances them; game code only reads them (and sets
/// the time scale). Inside a physics step `DeltaTime` reads as the physics step and
/// `TimeSinceStart` as the physics clock.
class Time {
public:
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;
    /// Longest frame the scaled clock accepts; a slower frame is counted as this long.
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    [[nodiscard]] static float FixedDeltaTime();
    static void FixedDeltaTime(float aSeconds);
    [[nodiscard]] static float TimeScale();
    /// Scales the game clock; negative values are taken as 0.
    static void TimeScale(float aScale);
    /// Scaled seconds since start (the physics clock inside a physics step).
    [[nodiscard]] static double TimeSinceStart();
    [[nodiscard]] static double UnscaledTime();
    [[nodiscard]] static double FixedTime();
    [[nodiscard]] static double TimeSinceLevelLoad();
    /// Frames begun so far; 1 during the first frame.
    [[nodiscard]] static std::uint64_t FrameCount();
    [[nodiscard]] static bool InFixedTimeStep();

    // Driven by the frame loop and the scene manager -----------------------------------
    /// Begins a frame that lasted `aUnscaledSeconds` of real time.
    static void BeginFrame(float aUnscaledSeconds);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void MarkLevelLoaded();
    /// Counts the physics steps from now on: the next comes one fixed step from this
    /// frame's time. Outside a step only.
    static void RestartFixedSteps();
};

}  // namespace Platform
