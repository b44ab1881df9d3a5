#pragma once

#include <memory>
#include <vector>

#include "core/systems/KorBaseScenario.h"

namespace Korvel::Tasks {

class KorTaskManager;

/// Ticks the running automatic task managers once per frame, after its own systems.
class KorTaskManagerScenario : public Core::KorScenario {
public:
    KorTaskManagerScenario() : Core::KorScenario("Task Manager Scenario") {}

    // No AddedToEngine of its own: the list exists from construction, so managers started
    // while the root scenario was locked (and this one not yet added) are kept.
    /// Unschedules and drops every manager.
    void RemovedFromEngine() override;
    /// Base phase, then every manager from the last added to the first.
    void Execute() override;

    void Add(std::shared_ptr<KorTaskManager> aTaskManager);
    /// Removes the first occurrence.
    void Remove(KorTaskManager& aTaskManager);
    /// Kills every manager, from the last to the first.
    void KillAll();
    [[nodiscard]] int Count() const { return static_cast<int>(_managers.size()); }

    using Core::KorScenario::Add;
    using Core::KorScenario::Remove;

private:
    std::vector<std::shared_ptr<KorTaskManager>> _managers;
    std::vector<std::shared_ptr<KorTaskManager>> _ticking;  // reused each frame
};

}  // namespace Korvel::Tasks
