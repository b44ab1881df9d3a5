#pragma once

#include <memory>
#include <vector>

#include "platform/base/Current.h"
#include "platform/routines/Routines.h"

namespace Platform {

/// The routines running in one runtime. Made after the scene state, to which it hands
/// the stop of a component's routines when that component goes dead.
struct RoutinesState : Current<RoutinesState> {
    RoutinesState();
    ~RoutinesState();

    /// Ends every routine: their frames are destroyed.
    void StopAll();

    std::vector<std::shared_ptr<RoutineState>> routines;
};

}  // namespace Platform
