#pragma once

#include "core/delayed/DelayedState.h"
#include "core/engine/EngineState.h"
#include "core/inject/InjectState.h"
#include "core/logger/LoggerState.h"
#include "core/systems/KorDebugScenario.h"

namespace Korvel::Core {

/// The state of the entity-system core, one member per module in dependency order: the
/// logger `A` (everything below logs), the debug scenarios' settings, the engine
/// `KorEngine`, the injector `KorInject`, the delayed calls `KorDelayed` (whose scenario
/// sits in the engine's root scenario). Constructing it makes each current, at its
/// initial state, and registers the core's content types; destroying it retires them in
/// reverse order. Needs a live platform runtime, made before it and destroyed after it;
/// one lives at a time. Starting afresh is destroying it and making a new one.
class CoreRuntime {
public:
    CoreRuntime();
    ~CoreRuntime();
    CoreRuntime(const CoreRuntime&) = delete;
    CoreRuntime& operator=(const CoreRuntime&) = delete;

private:
    LoggerState _logger;
    DebugScenarioSettings _debugScenarios;
    EngineState _engine;
    Inject::InjectState _inject;
    DelayedState _delayed;
};

}  // namespace Korvel::Core
