#pragma once

#include <cstdint>
#include <functional>

namespace Platform {

/// The engine's frame. Each `RunFrame`:
///  1. clocks advance; `FrameStart` hooks (input); pending scene operations advance;
///     pending `Start` calls;
///  2. the physics steps due (the physics clock catches up with the frame clock): for
///     each, `FixedUpdate` of every live component, then the `PhysicsStep` hooks (the
///     simulation step and its contact callbacks);
///  3. `Update`, then routines, then `Tweens` hooks, then `LateUpdate`;
///  4. end-of-frame destruction, then `Render` hooks.
/// The loop knows no module above the routines: `Platform::Runtime` adds the modules'
/// hooks when it is made (window events then input at frame start, the simulation step,
/// animators then tweens, drawing).
class FrameLoop {
public:
    enum class Stage { FrameStart, PhysicsStep, Tweens, Render };
    using HookId = std::uint64_t;

    /// Adds a hook to a stage; hooks of one stage run in the order added.
    static HookId AddHook(Stage aStage, std::function<void()> aHook);
    static void RemoveHook(HookId aId);

    /// Runs one frame that lasted `aUnscaledSeconds` of real time.
    static void RunFrame(float aUnscaledSeconds);
    /// Physics steps run in the most recent frame.
    [[nodiscard]] static int StepsLastFrame();
};

}  // namespace Platform
