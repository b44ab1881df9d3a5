#pragma once

#include <memory>

#include "core/delayed/KorDelayedCallScenario.h"
#include "platform/base/Current.h"

namespace Korvel::Core {

/// What `KorDelayed` holds: the countdown scenario, made and added to the engine's root
/// scenario on first use. Owned by `CoreRuntime` after the engine's state: destroying it
/// takes the scenario out of the root scenario and drops the calls still waiting.
class DelayedState : public Platform::Current<DelayedState> {
public:
    DelayedState() = default;
    ~DelayedState();

    std::shared_ptr<KorDelayedCallScenario> scenario;
};

}  // namespace Korvel::Core
