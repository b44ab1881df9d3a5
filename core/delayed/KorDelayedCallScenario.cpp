#include "core/delayed/KorDelayedCallScenario.h"

#include <algorithm>
#include <utility>

#include "platform/time/Time.h"

namespace Korvel::Core {

void KorDelayedCallScenario::Add(std::shared_ptr<DelayedCall> aDelayedCall) {
    if (!aDelayedCall) {
        return;
    }
    if (_lockCount >= 1) {
        _callPending.push_back({std::move(aDelayedCall), PendingChange::Add});
        return;
    }
    _delayedCalls.push_back(std::move(aDelayedCall));
}

void KorDelayedCallScenario::Remove(DelayedCall& aDelayedCall) {
    if (_lockCount >= 1) {
        // A call nobody shares cannot be listed, so there is nothing to queue for it.
        if (std::shared_ptr<DelayedCall> call = aDelayedCall.weak_from_this().lock()) {
            _callPending.push_back({std::move(call), PendingChange::Remove});
        }
        return;
    }
    const auto listed = std::find_if(
        _delayedCalls.begin(), _delayedCalls.end(),
        [&](const std::shared_ptr<DelayedCall>& aCall) { return aCall.get() == &aDelayedCall; });
    if (listed != _delayedCalls.end()) {
        _delayedCalls.erase(listed);
    }
}

void KorDelayedCallScenario::Clear() {
    if (_lockCount >= 1) {
        std::move(_delayedCalls.begin(), _delayedCalls.end(), std::back_inserter(_cleared));
    }
    _delayedCalls.clear();
}

void KorDelayedCallScenario::Unlock() {
    if (--_lockCount > 0) {
        return;
    }
    _lockCount = 0;
    ApplyPending();
    _cleared.clear();
}

void KorDelayedCallScenario::ApplyPending() {
    const std::size_t count = _callPending.size();
    for (std::size_t i = 0; i < count; ++i) {
        Pending& pending = _callPending[i];
        if (pending.change == PendingChange::Remove) {
            Remove(*pending.call);
        } else {
            Add(std::move(pending.call));
        }
    }
    _callPending.clear();
}

void KorDelayedCallScenario::RemovedFromEngine() {
    KorScenario::RemovedFromEngine();
    Clear();
    _callPending.clear();
}

void KorDelayedCallScenario::Execute() {
    KorScenario::Execute();

    Lock();
    // Unlocks even when a callback throws, so later calls are never queued for ever.
    struct Walk {
        KorDelayedCallScenario& scenario;
        bool anyFired = false;
        ~Walk() {
            if (anyFired) {
                std::erase(scenario._delayedCalls, nullptr);
            }
            scenario.Unlock();
        }
    } walk{*this};

    const float scaled = Platform::Time::DeltaTime();
    const float unscaled = Platform::Time::UnscaledDeltaTime();
    // From the end, so calls due together fire in reverse order of addition. A fired
    // call's slot is emptied now and the list closed up once, after the walk.
    for (std::size_t i = _delayedCalls.size(); i-- > 0;) {
        if (i >= _delayedCalls.size()) {
            continue;  // a callback cleared the list
        }
        DelayedCall* call = _delayedCalls[i].get();
        if (call == nullptr) {
            continue;
        }
        if (call->Update(call->isUnscaledTime ? unscaled : scaled)) {
            walk.anyFired = true;
            if (i < _delayedCalls.size() && _delayedCalls[i].get() == call) {
                _delayedCalls[i] = nullptr;
            }
        }
    }
}

}  // namespace Korvel::Core
