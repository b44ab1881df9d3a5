#pragma once

namespace Platform {

/// What the game asks of the application around it. The target frame rate is a request:
/// a window run paces its frames to it, a headless run ignores it and steps fixed 1/60 s
/// frames as fast as it can.
class Application {
public:
    /// No request: a window paces to `DEFAULT_FRAME_RATE`.
    static constexpr int NO_TARGET = -1;
    static constexpr int DEFAULT_FRAME_RATE = 60;

    /// The frames per second asked for; `NO_TARGET` until the game asks.
    [[nodiscard]] static int TargetFrameRate();
    /// Values below 1 withdraw the request.
    static void TargetFrameRate(int aFramesPerSecond);
    /// The rate a window paces to: the request, or the default without one.
    [[nodiscard]] static int PacedFrameRate();
};

}  // namespace Platform
