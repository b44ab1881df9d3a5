#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/delayed/DelayedCall.h"
#include "core/delayed/KorDelayedCallScenario.h"

namespace Korvel::Core {

/// Schedules one-shot calls a number of seconds ahead: `KorDelayed::Call(0.25f, f)`. The
/// calls are counted down by a `KorDelayedCallScenario` that is added to the engine's
/// root scenario with priority -1 on first use, so they tick after the game's scenarios
/// in the engine's per-frame phase. A call made before that phase in a frame gets its
/// first countdown in the same frame. Class-level facade over the current `CoreRuntime`;
/// main thread only.
class KorDelayed {
public:
    /// The countdown scenario, added to the engine's root scenario on first use.
    static KorDelayedCallScenario& Scenario();

    static std::shared_ptr<DelayedCall> Call(float aDelay, std::function<void()> aFunc);

    template <class T1>
    static std::shared_ptr<DelayedCallOf<T1>> Call(
        float aDelay, std::type_identity_t<std::function<void(T1)>> aFunc, T1 aArg1) {
        auto call = std::make_shared<DelayedCallOf<T1>>();
        call->SetProcess(std::move(aFunc));
        call->SetArgumens(std::move(aArg1));
        return Schedule(std::move(call), aDelay);
    }

    template <class T1, class T2>
    static std::shared_ptr<DelayedCallOf<T1, T2>> Call(
        float aDelay, std::type_identity_t<std::function<void(T1, T2)>> aFunc, T1 aArg1, T2 aArg2) {
        auto call = std::make_shared<DelayedCallOf<T1, T2>>();
        call->SetProcess(std::move(aFunc));
        call->SetArgumens(std::move(aArg1), std::move(aArg2));
        return Schedule(std::move(call), aDelay);
    }

    template <class T1, class T2, class T3>
    static std::shared_ptr<DelayedCallOf<T1, T2, T3>> Call(
        float aDelay, std::type_identity_t<std::function<void(T1, T2, T3)>> aFunc, T1 aArg1,
        T2 aArg2, T3 aArg3) {
        auto call = std::make_shared<DelayedCallOf<T1, T2, T3>>();
        call->SetProcess(std::move(aFunc));
        call->SetArgumens(std::move(aArg1), std::move(aArg2), std::move(aArg3));
        return Schedule(std::move(call), aDelay);
    }

    template <class T1, class T2, class T3, class T4>
    static std::shared_ptr<DelayedCallOf<T1, T2, T3, T4>> Call(
        float aDelay, std::type_identity_t<std::function<void(T1, T2, T3, T4)>> aFunc, T1 aArg1,
        T2 aArg2, T3 aArg3, T4 aArg4) {
        auto call = std::make_shared<DelayedCallOf<T1, T2, T3, T4>>();
        call->SetProcess(std::move(aFunc));
        call->SetArgumens(std::move(aArg1), std::move(aArg2), std::move(aArg3), std::move(aArg4));
        return Schedule(std::move(call), aDelay);
    }

private:
    friend class DelayedCall;
    /// Takes `aCall` out of the countdown, if it is in it (`DelayedCall::Kill`).
    static void Cancel(DelayedCall& aCall);

    template <class Kind>
    static std::shared_ptr<Kind> Schedule(std::shared_ptr<Kind> aCall, float aDelay) {
        aCall->delay = aDelay;
        Scenario().Add(aCall);
        return aCall;
    }
};

}  // namespace Korvel::Core
