#pragma once

#include <coroutine>
#include <memory>

#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"

namespace Platform {

/// One running routine.
struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    std::uint64_t waitFrame = 0;       // frame in which the current wait began
    RoutineState* awaiting = nullptr;  // the parent that waits for this one to finish
    bool stopped = false;
    bool finished = false;
    bool running = false;
};

/// The runner of every routine; the frame loop calls `Run` once per frame after `Update`.
class Routines {
public:
    static RoutineHandle Start(Component& aOwner, Routine aRoutine);
    static std::shared_ptr<RoutineState> StartChild(Component& aOwner, Routine::Handle aChild,
                                                    RoutineState* aParent);
    static void Stop(const std::shared_ptr<RoutineState>& aState);
    static void StopAll(Component& aOwner);
    static void Run();
    [[nodiscard]] static int Count();
};

}  // namespace Platform
