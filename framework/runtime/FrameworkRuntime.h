#pragma once

#include "framework/cameras/CamerasState.h"
#include "framework/filters/FiltersState.h"
#include "framework/pools/PoolState.h"
#include "framework/tasks/TaskState.h"

namespace Korvel {

/// The state of the framework's services, one member per module in dependency order: the
/// task managers' scenario `Tasks::KorTaskManager` (which sits in the engine's root
/// scenario), the pools `Pools::KorPool`, the shock-wave filter and the camera shakers that
/// started last. Constructing it makes each current, at its initial state, and registers
/// the framework's content types (state machines, pools, filters, camera shakes);
/// destroying it retires them in reverse order. Needs a live `Core::CoreRuntime`, made
/// before it and destroyed after it; one lives at a time.
class FrameworkRuntime {
public:
    FrameworkRuntime();
    ~FrameworkRuntime();
    FrameworkRuntime(const FrameworkRuntime&) = delete;
    FrameworkRuntime& operator=(const FrameworkRuntime&) = delete;

private:
    Tasks::TaskState _tasks;
    Pools::PoolState _pools;
    Filters::FiltersState _filters;
    Cameras::CamerasState _cameras;
};

}  // namespace Korvel
