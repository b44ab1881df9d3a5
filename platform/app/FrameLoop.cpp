#include "platform/app/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "platform/app/FrameLoopState.h"
#include "platform/routines/Routines.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

using Hook = FrameLoopState::Hook;

FrameLoopState& S() {
    return Current<FrameLoopState>::Get();
}

// Tolerance for the physics clock catching up, so 50 steps of 0.02 s fit in 1 s.
constexpr double STEP_EPSILON = 1e-6;

void RunHooks(FrameLoop::Stage aStage) {
    // Index walk: a hook may add or remove hooks.
    const std::vector<Hook>& hooks = S().hooks;
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].stage == aStage && hooks[i].call) {
            auto call = hooks[i].call;
            call();
        }
    }
}

}  // namespace

FrameLoop::HookId FrameLoop::AddHook(Stage aStage, std::function<void()> aHook) {
    const HookId id = S().nextHookId++;
    S().hooks.push_back({id, aStage, std::move(aHook)});
    return id;
}

void FrameLoop::RemoveHook(HookId aId) {
    std::erase_if(S().hooks, [aId](const Hook& aHook) { return aHook.id == aId; });
}

void FrameLoop::RunFrame(float aUnscaledSeconds) {
    Time::BeginFrame(aUnscaledSeconds);
    RunHooks(Stage::FrameStart);
    SceneManager::Advance();
    Lifecycle::RunStarts();

    S().stepsLastFrame = 0;
    while (Time::FixedTime() + Time::FixedDeltaTime() <= Time::TimeSinceStart() + STEP_EPSILON) {
        Time::BeginFixedStep();
        Lifecycle::RunFixedUpdate();
        RunHooks(Stage::PhysicsStep);
        Time::EndFixedStep();
        ++S().stepsLastFrame;
        // Components created during the step start before the next step or Update.
        Lifecycle::RunStarts();
    }

    Lifecycle::RunUpdate();
    Routines::Run();
    RunHooks(Stage::Tweens);
    Lifecycle::RunLateUpdate();

    World::ProcessDestroyQueue();
    RunHooks(Stage::Render);
}

int FrameLoop::StepsLastFrame() {
    return S().stepsLastFrame;
}

}  // namespace Platform
