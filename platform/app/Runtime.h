#pragma once

#include <cstdint>

#include "platform/app/FrameLoopState.h"
#include "platform/app/StaticShadowsState.h"
#include "platform/audio/AudioState.h"
#include "platform/base/DiagnosticsState.h"
#include "platform/fx/FxState.h"
#include "platform/input/InputState.h"
#include "platform/physics/PhysicsState.h"
#include "platform/random/RandomState.h"
#include "platform/render/RenderState.h"
#include "platform/resources/ResourcesState.h"
#include "platform/routines/RoutinesState.h"
#include "platform/scene/SceneState.h"
#include "platform/sdk/SdkState.h"
#include "platform/store/StoreState.h"
#include "platform/time/TimeState.h"
#include "platform/tween/TweenState.h"
#include "platform/ui/UiState.h"

namespace Platform {

/// Every platform module's state for one run: making a runtime starts afresh (empty
/// scenes, clocks at zero, the random source seeded with `aSeed`, no resources loaded,
/// the store closed, the modules' content types registered and their frame hooks added),
/// and destroying it ends the run. Exactly one lives at a time; the class-level facades
/// (`World`, `Time`, `Input`, `Physics`, ...) reach its members through `Current<T>`.
///
/// The members are made in dependency order, lowest module first, and destroyed in
/// reverse. The higher layers' runtimes need a live one and end before it.
class Runtime {
public:
    explicit Runtime(std::uint64_t aSeed = 0);
    /// Ends routines, then destroys the scenes and the loaded resources (their components
    /// call into every module, so they go while all are alive), then the members.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

private:
    DiagnosticsState _diagnostics;
    RandomState _random;
    TimeState _time;
    SceneState _scene;
    RoutinesState _routines;
    ResourcesState _resources;
    StoreState _store;
    InputState _input;
    AudioState _audio;
    PhysicsState _physics;
    RenderState _render;
    UiState _ui;
    TweenState _tweens;
    FxState _fx;
    SdkState _sdk;
    FrameLoopState _frameLoop;
    StaticShadowsState _staticShadows;
};

}  // namespace Platform
