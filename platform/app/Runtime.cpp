/*
 * Wires the modules together for one run: the constructor registers their component types and adds
 * their frame hooks, and the destructor takes down whatever may still call into them. The
 * constructor's body runs once all members exist, which the hooks need, as they are stored in the
 * frame loop's state.
 */
#include "platform/app/Runtime.h"

#include "platform/app/ShadowGround.h"
#include "platform/app/StaticShadows.h"
#include "platform/audio/Audio.h"
#include "platform/fx/FxTypes.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTypes.h"
#include "platform/splines/SplineTypes.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiTypes.h"

namespace Platform {

Runtime::Runtime(std::uint64_t aSeed) : _random(aSeed) {
    ComponentRegistry& registry = _resources.registry;
    RegisterPhysicsTypes(registry);
    RegisterUiTypes(registry);
    RegisterRenderTypes(registry);
    RegisterSplineTypes(registry);
    RegisterFxTypes(registry);
    BlobShadow::SetGroundProbe(&FindShadowGround);

    using Stage = FrameLoop::Stage;
    // The window's events are pumped before Input applies this frame's events.
    FrameLoop::AddHook(Stage::FrameStart, [this] { _render.PumpEvents(); });
    FrameLoop::AddHook(Stage::FrameStart, &Input::BeginFrame);
    FrameLoop::AddHook(Stage::PhysicsStep, [this] { _physics.Step(); });
    // Hooks of one stage run in the order added, so a tween that writes the same value as an
    // animator has the last word.
    FrameLoop::AddHook(Stage::Tweens, [this] { _render.AdvanceAnimators(); });
    FrameLoop::AddHook(Stage::Tweens, &Tweens::Advance);
    FrameLoop::AddHook(Stage::Tweens, [this] { _sdk.AfterUpdate(); });
    FrameLoop::AddHook(Stage::Tweens, &Audio::Update);
    // Static shadows are updated before the frame is drawn, so the picture uses this frame's
    // result.
    FrameLoop::AddHook(Stage::Render, &StaticShadows::Update);
    FrameLoop::AddHook(Stage::Render, &Graphics::RenderFrame);
}

Runtime::~Runtime() {
    _routines.StopAll();
    _scene.DropWorld();
    _resources.DropCache();
}

}  // namespace Platform
