/*
 * Keeps the requested frame rate in the current runtime's FrameLoopState, so a new runtime starts
 * without a request.
 */
#include "platform/app/Application.h"

#include "platform/app/FrameLoopState.h"

namespace Platform {

int Application::TargetFrameRate() {
    return Current<FrameLoopState>::Get().targetFrameRate;
}

void Application::TargetFrameRate(int aFramesPerSecond) {
    // Zero and negative values are all stored as NO_TARGET, so readers see -1.
    Current<FrameLoopState>::Get().targetFrameRate =
        aFramesPerSecond > 0 ? aFramesPerSecond : NO_TARGET;
}

int Application::PacedFrameRate() {
    const int target = TargetFrameRate();
    return target > 0 ? target : DEFAULT_FRAME_RATE;
}

}  // namespace Platform
