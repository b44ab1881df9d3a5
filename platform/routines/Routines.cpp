/*
 * Drives coroutines attached to components, from their first step to the destruction of their
 * frames. Starting one puts a shared state in the runtime's list and runs the body until it first
 * suspends; each `co_await` records its wait in the promise, which `Run` tests on later frames. A
 * child that finishes later resumes its parent from inside its own `Resume`. Stopping a routine
 * only sets flags, passed down to the child it awaits; `Run` destroys the frames after its resume
 * loop, while the end of the runtime's state destroys them directly.
 */
#include "platform/routines/Routines.h"

#include <algorithm>
#include <vector>

#include "platform/routines/RoutinesState.h"
#include "platform/scene/SceneInternals.h"
#include "platform/scene/SceneState.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

RoutinesState& S() {
    return Current<RoutinesState>::Get();
}

// The promise stores what the body threw, and it surfaces here, in whoever called `Resume`. The
// stored copy is cleared first, so one failure is thrown once.
void RethrowIfFailed(RoutineState& aState) {
    if (std::exception_ptr error = aState.handle.promise().error) {
        aState.handle.promise().error = nullptr;
        std::rethrow_exception(error);
    }
}

void Resume(RoutineState& aState) {
    // Marks the frame as executing, so that neither a finishing child resumes it again nor the
    // cleanup in `Run` destroys it.
    aState.running = true;
    aState.handle.resume();
    aState.running = false;
    if (!aState.handle.done()) {
        return;
    }
    aState.finished = true;
    RethrowIfFailed(aState);
    // A finished child hands control straight back to the routine that awaits it.
    RoutineState* parent = aState.awaiting;
    aState.awaiting = nullptr;
    if (parent != nullptr && !parent->stopped && !parent->finished && !parent->running &&
        parent->owner) {
        // Drops the wait on the child before the parent's body goes on and stores its next one.
        parent->handle.promise().wait = {};
        Resume(*parent);
    }
}

bool IsReady(const RoutineState& aState) {
    const RoutineWait& wait = aState.handle.promise().wait;
    // A wait begun in frame 10 fails this test in frame 10 and can pass from 11 on, so even a wait
    // of zero seconds lasts until the next frame.
    if (Time::FrameCount() <= aState.waitFrame) {
        return false;  // never in the frame the wait began
    }
    switch (wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledSeconds:
            return Time::TimeSinceStart() >= wait.until;
        case RoutineWait::Kind::RealtimeSeconds:
            return Time::UnscaledTime() >= wait.until;
        case RoutineWait::Kind::Until:
            return wait.predicate && wait.predicate();
        case RoutineWait::Kind::Child:
            // A finished child resumes its parent itself; a stopped one leaves it waiting
            // for good, as the parent was stopped with it.
            return !wait.child;
    }
    return true;
}

// The owner's count drops only while the owner can still be reached, and clearing `owner` keeps a
// second call from counting twice. The emptied handle is what lets `Run` erase the entry.
void Release(RoutineState& aState) {
    if (Component* owner = aState.owner.Get()) {
        --SceneInternals::RoutineCount(*owner);
    }
    aState.owner = nullptr;
    if (aState.handle) {
        aState.handle.destroy();
        aState.handle = {};
    }
}

std::shared_ptr<RoutineState> Register(Component& aOwner, Routine::Handle aHandle) {
    auto state = std::make_shared<RoutineState>();
    state->handle = aHandle;
    state->owner = &aOwner;
    // A raw back pointer, through which the awaiters find the state from the coroutine handle
    // alone.
    aHandle.promise().state = state.get();
    ++SceneInternals::RoutineCount(aOwner);
    S().routines.push_back(state);
    return state;
}

}  // namespace

RoutineHandle Routines::Start(Component& aOwner, Routine aRoutine) {
    Routine::Handle handle = aRoutine.Release();
    if (!handle) {
        return {};
    }
    std::shared_ptr<RoutineState> state = Register(aOwner, handle);
    // The first step runs at once, inside the call that starts the routine.
    state->waitFrame = Time::FrameCount();
    Resume(*state);
    return RoutineHandle(state);
}

std::shared_ptr<RoutineState> Routines::StartChild(Component& aOwner, Routine::Handle aChild,
                                                   RoutineState* aParent) {
    std::shared_ptr<RoutineState> state = Register(aOwner, aChild);
    state->waitFrame = Time::FrameCount();
    Resume(*state);  // the parent is running, so a child that ends here does not resume it
    // Linked only after the first step: a child that is already finished is reported through
    // `finished`, and the caller then lets the parent continue without suspending.
    if (!state->finished) {
        state->awaiting = aParent;
    }
    return state;
}

void Routines::Stop(const std::shared_ptr<RoutineState>& aState) {
    if (!aState || aState->stopped || aState->finished) {
        return;
    }
    aState->stopped = true;
    if (aState->handle) {
        const RoutineWait& wait = aState->handle.promise().wait;
        // The awaited child would otherwise run on with no one waiting for it. The call recurses,
        // so a chain of nested children stops to its end.
        if (wait.kind == RoutineWait::Kind::Child) {
            Stop(wait.child);
        }
    }
}

void Routines::StopAll(Component& aOwner) {
    // `Stop` sets flags and leaves the list alone, so iterating over it here is valid.
    for (const auto& state : S().routines) {
        if (state->owner.Get() == &aOwner) {
            Stop(state);
        }
    }
}

void Routines::Run() {
    // Routines started while this runs wait for the next frame.
    const std::size_t count = S().routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copied pointer and an index, as a resumed routine may start others and make the vector
        // reallocate.
        std::shared_ptr<RoutineState> state = S().routines[i];
        if (state->stopped || state->finished || !state->owner) {
            continue;
        }
        if (IsReady(*state)) {
            // Cleared before the resume, since the body stores its next wait during it.
            state->handle.promise().wait = {};
            Resume(*state);
        }
    }
    // Frames are destroyed outside any resume, so a routine may stop itself.
    for (const auto& state : S().routines) {
        if (state->stopped || state->finished || !state->owner) {
            if (!state->running) {
                state->finished = true;
                Release(*state);
            }
        }
    }
    std::erase_if(S().routines, [](const auto& aState) { return !aState->handle; });
}

// Leaves out routines that were stopped but whose frames still await cleanup, so it can be lower
// than the list's size.
int Routines::Count() {
    return static_cast<int>(
        std::count_if(S().routines.begin(), S().routines.end(),
                      [](const auto& s) { return !s->stopped && !s->finished && s->owner; }));
}

// Registers the stop as a function pointer, so the scene state must exist before this one and
// outlive it, as the destructor clears the pointer again.
RoutinesState::RoutinesState() {
    Current<SceneState>::Get().stopRoutines = &Routines::StopAll;
}

RoutinesState::~RoutinesState() {
    StopAll();
    Current<SceneState>::Get().stopRoutines = nullptr;
}

void RoutinesState::StopAll() {
    // Swapped out first: destroying a frame may run code that reaches the runner.
    std::vector<std::shared_ptr<RoutineState>> ending;
    ending.swap(routines);
    for (const auto& state : ending) {
        Release(*state);
        state->finished = true;
    }
}

// Component's routine calls --------------------------------------------------------------

RoutineHandle Component::StartRoutine(Routine aRoutine) {
    return Routines::Start(*this, std::move(aRoutine));
}

void Component::StopRoutine(const RoutineHandle& aHandle) {
    std::shared_ptr<RoutineState> state = aHandle.State();
    // A handle to another component's routine is ignored.
    if (state && state->owner.Get() == this) {
        Routines::Stop(state);
    }
}

void Component::StopAllRoutines() {
    Routines::StopAll(*this);
}

// Routine and its awaiters --------------------------------------------------------------

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();  // built but never started
    }
}

Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{Release()};
}

namespace {
void BeginWait(Routine::Handle aHandle, RoutineWait aWait) {
    aHandle.promise().wait = std::move(aWait);
    if (RoutineState* state = aHandle.promise().state) {
        state->waitFrame = Time::FrameCount();
    }
}
}  // namespace

bool Routine::ChildAwaiter::await_suspend(Handle aParent) {
    RoutineState* parent = aParent.promise().state;
    Component* owner = parent ? parent->owner.Get() : nullptr;
    // With no owner to run on, the child is destroyed unstarted and the parent goes straight on.
    if (owner == nullptr || !child) {
        if (child) {
            child.destroy();
        }
        child = {};
        return false;
    }
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Child;
    // The registered state now owns the child's frame. An exception in the child's first step
    // leaves this call and reaches the parent at its `co_await`.
    wait.child = Routines::StartChild(*owner, child, parent);
    child = {};
    if (wait.child->finished) {
        return false;  // the child ended in its first step: go straight on
    }
    BeginWait(aParent, std::move(wait));
    return true;
}

void NextFrame::await_suspend(Routine::Handle aHandle) const {
    BeginWait(aHandle, {RoutineWait::Kind::NextFrame, 0.0, {}, {}});
}

void WaitForSeconds::await_suspend(Routine::Handle aHandle) const {
    // The deadline is fixed here: 0.25 seconds awaited at 10.0 gives 10.25, and the first `Run` at
    // or past that resumes the routine.
    BeginWait(aHandle,
              {RoutineWait::Kind::ScaledSeconds, Time::TimeSinceStart() + seconds, {}, {}});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle aHandle) const {
    BeginWait(aHandle,
              {RoutineWait::Kind::RealtimeSeconds, Time::UnscaledTime() + seconds, {}, {}});
}

void WaitUntil::await_suspend(Routine::Handle aHandle) {
    BeginWait(aHandle, {RoutineWait::Kind::Until, 0.0, std::move(predicate), {}});
}

// False as soon as the routine is stopped, even before its frame is destroyed, and also once its
// state is gone.
bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    return state && !state->stopped && !state->finished && state->owner;
}

}  // namespace Platform
