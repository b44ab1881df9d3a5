#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/delayed/DelayedCall.h"
#include "core/systems/KorBaseScenario.h"

namespace Korvel::Core {

/// Counts the waiting delayed calls down once per frame, in the engine's per-frame phase.
/// While it walks its calls it is locked: calls added or killed from inside a callback
/// are queued and applied, in order, at the end of the walk. Its own `Lock`/`Unlock`
/// guard the call list; the system list keeps the scenario's usual lock.
class KorDelayedCallScenario : public KorScenario {
public:
    KorDelayedCallScenario() : KorScenario("Delayed Call Scenario") {}

    using KorScenario::Add;
    using KorScenario::Remove;

    /// Lists the call (queued while locked).
    void Add(std::shared_ptr<DelayedCall> aDelayedCall);
    /// Drops the call if it is listed (queued while locked).
    void Remove(DelayedCall& aDelayedCall);
    /// Drops every listed call; queued changes stay.
    void Clear();
    void Lock() { ++_lockCount; }
    /// The unlock that brings the count to 0 applies the queued changes.
    void Unlock();

    /// Calls listed; fired ones leave the list at the end of the walk that fired them.
    [[nodiscard]] std::size_t Count() const { return _delayedCalls.size(); }

    // No AddedToEngine of its own: the lists exist from construction, so calls made while
    // the root scenario was locked (and this one not yet added) are kept.
    /// Drops every call, listed or queued.
    void RemovedFromEngine() override;
    /// Runs the scenario's own systems, then counts every call down, even while the
    /// scenario is disabled.
    void Execute() override;

private:
    struct Pending {
        std::shared_ptr<DelayedCall> call;
        PendingChange change;
    };

    void ApplyPending();

    int _lockCount = 0;
    std::vector<std::shared_ptr<DelayedCall>> _delayedCalls;
    std::vector<Pending> _callPending;
    // Calls cleared while locked: kept alive until the unlock, since one of them may be
    // the call whose callback is running.
    std::vector<std::shared_ptr<DelayedCall>> _cleared;
};

}  // namespace Korvel::Core
