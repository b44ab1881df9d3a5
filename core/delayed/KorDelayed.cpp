#include "core/delayed/KorDelayed.h"

#include "core/delayed/DelayedState.h"
#include "core/engine/KorEngine.h"

namespace Korvel::Core {

KorDelayedCallScenario& KorDelayed::Scenario() {
    std::shared_ptr<KorDelayedCallScenario>& scenario =
        Platform::Current<DelayedState>::Get().scenario;
    if (!scenario) {
        // Priority -1: after the game's scenarios of priority 0 in every frame.
        scenario = std::make_shared<KorDelayedCallScenario>();
        KorEngine::Add(scenario, -1);
    }
    return *scenario;
}

void KorDelayed::Cancel(DelayedCall& aCall) {
    // Without a scenario (none made yet, or the runtime already gone) nothing is waiting.
    const DelayedState* state = Platform::Current<DelayedState>::Find();
    if (state != nullptr && state->scenario) {
        state->scenario->Remove(aCall);
    }
}

std::shared_ptr<DelayedCall> KorDelayed::Call(float aDelay, std::function<void()> aFunc) {
    auto call = std::make_shared<DelayedCall>();
    call->SetProcess(std::move(aFunc));
    return Schedule(std::move(call), aDelay);
}

DelayedState::~DelayedState() {
    if (scenario) {
        if (KorEngine::Get<KorDelayedCallScenario>() == scenario.get()) {
            KorEngine::Remove(*scenario);
        }
        scenario->Clear();
    }
}

}  // namespace Korvel::Core
