#pragma once

#include <functional>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/FrameLoop.h"
#include "platform/base/Current.h"

namespace Platform {

/// The frame loop's hooks for one runtime, in the order added, and the frame rate the
/// game asked for.
struct FrameLoopState : Current<FrameLoopState> {
    struct Hook {
        FrameLoop::HookId id;
        FrameLoop::Stage stage;
        std::function<void()> call;
    };

    std::vector<Hook> hooks;
    FrameLoop::HookId nextHookId = 1;
    int stepsLastFrame = 0;
    int targetFrameRate = Application::NO_TARGET;
};

}  // namespace Platform
