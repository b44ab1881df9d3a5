#include "framework/tasks/KorTaskManagerScenario.h"

#include <algorithm>

#include "framework/tasks/KorTaskManager.h"

namespace Korvel::Tasks {

void KorTaskManagerScenario::RemovedFromEngine() {
    Core::KorScenario::RemovedFromEngine();
    for (auto& manager : _managers) {
        manager->_isScheduled = false;
    }
    _managers.clear();
}

void KorTaskManagerScenario::Execute() {
    Core::KorScenario::Execute();
    // Managers may stop, start or kill one another while ticking: walk a copy, and skip
    // those that left the list meanwhile.
    _ticking.assign(_managers.begin(), _managers.end());
    for (auto it = _ticking.rbegin(); it != _ticking.rend(); ++it) {
        if ((*it)->_isScheduled) {
            (*it)->Execute();
        }
    }
    _ticking.clear();
}

void KorTaskManagerScenario::Add(std::shared_ptr<KorTaskManager> aTaskManager) {
    aTaskManager->_isScheduled = true;
    _managers.push_back(std::move(aTaskManager));
}

void KorTaskManagerScenario::Remove(KorTaskManager& aTaskManager) {
    const auto found = std::find_if(_managers.begin(), _managers.end(), [&](const auto& aManager) {
        return aManager.get() == &aTaskManager;
    });
    if (found == _managers.end()) {
        return;
    }
    aTaskManager._isScheduled = false;
    _managers.erase(found);  // a manager ticking now is kept alive by `_ticking`
}

void KorTaskManagerScenario::KillAll() {
    const auto managers = _managers;
    for (auto it = managers.rbegin(); it != managers.rend(); ++it) {
        (*it)->Kill();
    }
}

}  // namespace Korvel::Tasks
