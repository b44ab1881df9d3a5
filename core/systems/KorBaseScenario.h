#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/DeferredChanges.h"
#include "core/systems/ISystem.h"
#include "core/systems/KorPriorityPair.h"

namespace Korvel::Core {

/// A priority-ordered group of systems, itself a system of every phase, so scenarios
/// nest. Each phase has its own list, sorted by ascending priority (equal priorities in
/// the order of addition); a phase walks its list from the last entry to the first, that
/// is from the highest priority down, the most recently added first among equals.
///
/// Scenarios hold their systems by `std::shared_ptr`. While locked (`Lock`/`Unlock`,
/// which nest), `Add` and `Remove` are queued and replayed in order by the final unlock.
class KorBaseScenario : public ISystem,
                        public IInitializeSystem,
                        public IDeinitializeSystem,
                        public IExecuteSystem,
                        public IExecuteFixedSystem,
                        public IExecuteLateSystem,
                        public ICleanupSystem,
                        public IEnableSystem,
                        public IDisableSystem,
                        public IResetSystem {
public:
    enum class PendingChange { Add = 0, Remove = 1 };

    explicit KorBaseScenario(std::string aName);
    ~KorBaseScenario() override;
    KorBaseScenario(const KorBaseScenario&) = delete;
    KorBaseScenario& operator=(const KorBaseScenario&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void Name(std::string aName) { _name = std::move(aName); }
    [[nodiscard]] bool IsLocked() const { return _deferred.IsLocked(); }
    [[nodiscard]] bool IsEnabled() const { return _enabled; }

    /// Creates a T with its parameterless constructor and adds it; a system that can make
    /// use of knowing its exact type (`KorSimpleSystem::UseExactType`) is told it.
    template <class T>
    T& Add(int aPriority = 0) {
        auto system = std::make_shared<T>();
        T& result = *system;
        if constexpr (requires { result.template UseExactType<T>(); }) {
            result.template UseExactType<T>();
        }
        Add(std::shared_ptr<ISystem>(std::move(system)), aPriority);
        return result;
    }
    /// Adds the system (deferred while locked); its `AddedToEngine` runs last.
    virtual std::shared_ptr<ISystem> Add(std::shared_ptr<ISystem> aSystem, int aPriority = 0);
    /// Removes every entry of the system (deferred while locked), then calls its
    /// `RemovedFromEngine`. Returns the system, kept alive for the caller.
    virtual std::shared_ptr<ISystem> Remove(ISystem& aSystem);
    std::shared_ptr<ISystem> Remove(const std::shared_ptr<ISystem>& aSystem) {
        return aSystem ? Remove(*aSystem) : nullptr;
    }

    /// The first listed system that is a T: the lowest priority, earliest added among
    /// equals; null when there is none.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& pair : _systems) {
            if (auto* typed = dynamic_cast<T*>(pair.System.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    /// `Get<T>()`, removed when found; null when there is none.
    template <class T>
    std::shared_ptr<T> Remove() {
        for (const auto& pair : _systems) {
            if (auto typed = std::dynamic_pointer_cast<T>(pair.System)) {
                Remove(*pair.System);
                return typed;
            }
        }
        return nullptr;
    }

    /// Every entry, in ascending priority order.
    [[nodiscard]] const std::vector<KorPriorityPair<ISystem>>& Systems() const { return _systems; }

    void Lock() { _deferred.Lock(); }
    void Unlock();

    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Initialize() override;
    void Deinitialize() override;
    void Execute() override;
    void ExecuteFixed() override;
    void ExecuteLate() override;
    /// Runs only while enabled.
    void Cleanup() override;
    /// Runs the disable-systems, then switches the scenario off.
    void Disable() override;
    /// Runs the enable-systems, then switches the scenario on.
    void Enable() override;
    void Reset() override;

protected:
    /// Walks a phase list from the last entry down, re-reading the list at every step:
    /// a system added during the walk is seen at its place in the re-sorted list, and a
    /// removal never makes the walk read past the end.
    template <class I, class Call>
    static void Walk(const std::vector<KorPriorityPair<I>>& aList, Call&& aCall) {
        for (std::size_t i = aList.size(); i-- > 0;) {
            if (i >= aList.size()) {
                continue;
            }
            const std::shared_ptr<I> system = aList[i].System;  // alive through its call
            aCall(*system);
        }
    }

    [[nodiscard]] const std::vector<KorPriorityPair<IInitializeSystem>>& InitializeSystems() const {
        return _initializeSystems;
    }
    [[nodiscard]] const std::vector<KorPriorityPair<IExecuteSystem>>& ExecuteSystems() const {
        return _executeSystems;
    }

private:
    struct Pending {
        std::shared_ptr<ISystem> system;
        int priority;
        PendingChange change;
    };

    bool _enabled = true;
    std::vector<KorPriorityPair<ISystem>> _systems;
    std::vector<KorPriorityPair<IInitializeSystem>> _initializeSystems;
    std::vector<KorPriorityPair<IDeinitializeSystem>> _deinitializeSystems;
    std::vector<KorPriorityPair<IExecuteSystem>> _executeSystems;
    std::vector<KorPriorityPair<IExecuteFixedSystem>> _executeFixedSystems;
    std::vector<KorPriorityPair<IExecuteLateSystem>> _executeLateSystems;
    std::vector<KorPriorityPair<IEnableSystem>> _enableSystems;
    std::vector<KorPriorityPair<IDisableSystem>> _disableSystems;
    std::vector<KorPriorityPair<ICleanupSystem>> _cleanupSystems;
    std::vector<KorPriorityPair<IResetSystem>> _resetSystems;
    DeferredChanges<Pending> _deferred;
    std::string _name;
};

/// The scenario the game uses: a `KorBaseScenario` with a name. Scenarios with systems
/// of their own add them in `AddedToEngine` and remove them in `RemovedFromEngine`.
class KorScenario : public KorBaseScenario {
public:
    explicit KorScenario(std::string aName = "Scenario") : KorBaseScenario(std::move(aName)) {}
};

}  // namespace Korvel::Core
