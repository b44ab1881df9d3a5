#include "core/delayed/KorDelayed.h"

#include "core/engine/KorEngine.h"

namespace Korvel::Core {

namespace {
bool _isInitialized = false;
std::shared_ptr<KorDelayedCallScenario> _scenario;
}  // namespace

KorDelayedCallScenario& KorDelayed::Scenario() {
    if (!_isInitialized) {
        // Priority -1: after the game's scenarios of priority 0 in every frame.
        _scenario = std::make_shared<KorDelayedCallScenario>();
        KorEngine::Add(_scenario, -1);
        _isInitialized = true;
    }
    return *_scenario;
}

std::shared_ptr<DelayedCall> KorDelayed::Call(float aDelay, std::function<void()> aFunc) {
    auto call = std::make_shared<DelayedCall>();
    call->SetProcess(std::move(aFunc));
    return Schedule(std::move(call), aDelay);
}

void KorDelayed::ResetForTests() {
    if (_scenario) {
        if (KorEngine::Get<KorDelayedCallScenario>() == _scenario.get()) {
            KorEngine::Remove(*_scenario);
        }
        _scenario->Clear();
    }
    _scenario.reset();
    _isInitialized = false;
}

}  // namespace Korvel::Core
