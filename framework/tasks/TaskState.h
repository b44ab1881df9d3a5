#pragma once

#include <memory>

#include "framework/tasks/KorTaskManagerScenario.h"
#include "platform/base/Current.h"

namespace Korvel::Tasks {

/// What `KorTaskManager` holds: the scenario that ticks automatic managers, made and
/// added to the engine's root scenario on first use. Owned by `FrameworkRuntime`, made
/// after the core's runtime: destroying it takes the scenario out of the root scenario.
class TaskState : public Platform::Current<TaskState> {
public:
    TaskState() = default;
    ~TaskState();

    std::shared_ptr<KorTaskManagerScenario> scenario;
};

}  // namespace Korvel::Tasks
