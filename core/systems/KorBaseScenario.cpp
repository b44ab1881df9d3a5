/*
 * Keeps a scenario's systems in lists sorted by priority, one for the systems themselves and one
 * for each phase interface, and runs a phase by walking its list. Add sorts a system into the
 * lists of the phases it implements, and Remove takes it out of them. While the scenario is locked
 * both only queue the change, and Unlock applies queued changes through the same two methods.
 * Execute, ExecuteFixed, ExecuteLate and Cleanup do nothing while the scenario is disabled; the
 * other phases run regardless.
 */
#include "core/systems/KorBaseScenario.h"

#include <algorithm>

namespace Korvel::Core {

namespace {

// Inserting after the last entry of equal or lower priority gives the same list as
// appending and stably sorting by priority.
template <class I>
void InsertSorted(std::vector<KorPriorityPair<I>>& aList, std::shared_ptr<I> aSystem, int aPriority,
                  ISystem* aOwner) {
    // Finds the first entry with a greater priority: adding 5 to 0, 5, 5, 10 lands just before the
    // 10.
    const auto at = std::upper_bound(
        aList.begin(), aList.end(), aPriority,
        [](int aValue, const KorPriorityPair<I>& aPair) { return aValue < aPair.Priority; });
    aList.insert(at, KorPriorityPair<I>(std::move(aSystem), aPriority, aOwner));
}

template <class I>
void ListIfImplemented(std::vector<KorPriorityPair<I>>& aList,
                       const std::shared_ptr<ISystem>& aSystem, int aPriority) {
    if (auto* phase = dynamic_cast<I*>(aSystem.get())) {
        // Shares ownership with aSystem but points at its phase interface, so a phase list also
        // keeps the system alive.
        InsertSorted(aList, std::shared_ptr<I>(aSystem, phase), aPriority, aSystem.get());
    }
}

template <class I>
void Unlist(std::vector<KorPriorityPair<I>>& aList, const ISystem* aOwner) {
    // Compares owners because a phase pointer may hold another address than the ISystem pointer of
    // the same object. Every match goes, so a system added twice leaves with one Remove.
    std::erase_if(aList, [&](const KorPriorityPair<I>& aPair) { return aPair.Owner == aOwner; });
}

}  // namespace

KorBaseScenario::KorBaseScenario(std::string aName) : _name(std::move(aName)) {}

KorBaseScenario::~KorBaseScenario() = default;

std::shared_ptr<ISystem> KorBaseScenario::Add(std::shared_ptr<ISystem> aSystem, int aPriority) {
    if (!aSystem) {
        return nullptr;
    }
    // The lists stay untouched while locked; AddedToEngine waits until the queued change is
    // applied.
    if (IsLocked()) {
        _deferred.Queue({aSystem, aPriority, PendingChange::Add});
        return aSystem;
    }
    InsertSorted(_systems, aSystem, aPriority, aSystem.get());
    ListIfImplemented(_initializeSystems, aSystem, aPriority);
    ListIfImplemented(_deinitializeSystems, aSystem, aPriority);
    ListIfImplemented(_disableSystems, aSystem, aPriority);
    ListIfImplemented(_enableSystems, aSystem, aPriority);
    ListIfImplemented(_executeSystems, aSystem, aPriority);
    ListIfImplemented(_executeFixedSystems, aSystem, aPriority);
    ListIfImplemented(_executeLateSystems, aSystem, aPriority);
    ListIfImplemented(_cleanupSystems, aSystem, aPriority);
    ListIfImplemented(_resetSystems, aSystem, aPriority);
    // Last, so a scenario added here lists its own systems after it is itself listed.
    aSystem->AddedToEngine();
    return aSystem;
}

std::shared_ptr<ISystem> KorBaseScenario::Remove(ISystem& aSystem) {
    // The caller gets the system back alive, whether or not it was listed here.
    std::shared_ptr<ISystem> kept;
    for (const auto& pair : _systems) {
        if (pair.Owner == &aSystem) {
            kept = pair.System;
            break;
        }
    }
    // A system whose Add is still queued has not reached _systems, but the queue entry can own it.
    if (!kept) {
        for (const Pending& pending : _deferred.Queued()) {
            if (pending.system.get() == &aSystem) {
                kept = pending.system;
                break;
            }
        }
    }
    if (!kept) {
        // A non-null pointer without ownership: the system must be kept alive elsewhere until a
        // queued removal has run.
        kept = std::shared_ptr<ISystem>(std::shared_ptr<ISystem>(), &aSystem);  // not owned
    }
    if (IsLocked()) {
        _deferred.Queue({kept, 0, PendingChange::Remove});
        return kept;
    }
    // kept holds a listed system through these erasures; otherwise losing its last entry could
    // destroy it before RemovedFromEngine is called.
    Unlist(_systems, &aSystem);
    Unlist(_initializeSystems, &aSystem);
    Unlist(_deinitializeSystems, &aSystem);
    Unlist(_disableSystems, &aSystem);
    Unlist(_enableSystems, &aSystem);
    Unlist(_executeSystems, &aSystem);
    Unlist(_executeFixedSystems, &aSystem);
    Unlist(_executeLateSystems, &aSystem);
    Unlist(_cleanupSystems, &aSystem);
    Unlist(_resetSystems, &aSystem);
    aSystem.RemovedFromEngine();
    return kept;
}

void KorBaseScenario::Unlock() {
    _deferred.Unlock([this](const Pending& aPending) {
        if (aPending.change == PendingChange::Remove) {
            Remove(*aPending.system);
        } else {
            Add(aPending.system, aPending.priority);
        }
    });
}

void KorBaseScenario::Initialize() {
    Walk(_initializeSystems, [](IInitializeSystem& aSystem) { aSystem.Initialize(); });
}

void KorBaseScenario::Deinitialize() {
    Walk(_deinitializeSystems, [](IDeinitializeSystem& aSystem) { aSystem.Deinitialize(); });
}

void KorBaseScenario::Execute() {
    if (_enabled) {
        Walk(_executeSystems, [](IExecuteSystem& aSystem) { aSystem.Execute(); });
    }
}

void KorBaseScenario::ExecuteFixed() {
    if (_enabled) {
        Walk(_executeFixedSystems, [](IExecuteFixedSystem& aSystem) { aSystem.ExecuteFixed(); });
    }
}

void KorBaseScenario::ExecuteLate() {
    if (_enabled) {
        Walk(_executeLateSystems, [](IExecuteLateSystem& aSystem) { aSystem.ExecuteLate(); });
    }
}

void KorBaseScenario::Cleanup() {
    if (_enabled) {
        Walk(_cleanupSystems, [](ICleanupSystem& aSystem) { aSystem.Cleanup(); });
    }
}

void KorBaseScenario::Disable() {
    // Systems are told first, so _enabled keeps its old value during their Disable calls. A
    // repeated call notifies them again.
    Walk(_disableSystems, [](IDisableSystem& aSystem) { aSystem.Disable(); });
    _enabled = false;
}

void KorBaseScenario::Enable() {
    // The flag changes last, so in a disabled scenario an Execute made from one of these calls
    // still does nothing.
    Walk(_enableSystems, [](IEnableSystem& aSystem) { aSystem.Enable(); });
    _enabled = true;
}

void KorBaseScenario::Reset() {
    Walk(_resetSystems, [](IResetSystem& aSystem) { aSystem.Reset(); });
}

}  // namespace Korvel::Core
