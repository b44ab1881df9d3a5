#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Platform {

class Component;
struct RoutineState;

/// What a suspended routine waits for before it resumes.
struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledSeconds, RealtimeSeconds, Until, Child };
    Kind kind = Kind::None;
    double until = 0.0;               // seconds on the matching clock
    std::function<bool()> predicate;  // Until
    std::shared_ptr<RoutineState> child;
};

/// A routine: a coroutine started on a component that waits and resumes between frames.
///
///     Routine Blink() {
///         co_await WaitForSeconds(0.25f);
///         co_await NextFrame();
///     }
///     component.StartRoutine(Blink());
///
/// Routines resume after the frame's `Update` calls, never in the frame they started
/// waiting, and stop when their component's object is deactivated or destroyed.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& aOther) noexcept : _handle(aOther._handle) { aOther._handle = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Awaiting a routine runs it as a child of the awaiting one, like a call that may
    /// span frames: the awaiting routine goes on as soon as the child has finished.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle aParent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() &&;

    /// Hands the coroutine frame over to the runner.
    [[nodiscard]] Handle Release() {
        Handle handle = _handle;
        _handle = {};
        return handle;
    }

private:
    explicit Routine(Handle aHandle) : _handle(aHandle) {}
    Handle _handle;
};

/// Resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle aHandle) const;
    void await_resume() const noexcept {}
};

/// Resume once `seconds` of scaled time have passed.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float aSeconds) : seconds(aSeconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle aHandle) const;
    void await_resume() const noexcept {}
};

/// Resume once `seconds` of unscaled (real) time have passed.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float aSeconds) : seconds(aSeconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle aHandle) const;
    void await_resume() const noexcept {}
};

/// Resume on the first later frame on which `predicate` holds.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> aPredicate) : predicate(std::move(aPredicate)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle aHandle);
    void await_resume() const noexcept {}
};

/// A started routine, for stopping it or asking whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> aState) : _state(std::move(aState)) {}
    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] std::shared_ptr<RoutineState> State() const { return _state.lock(); }

private:
    std::weak_ptr<RoutineState> _state;
};

}  // namespace Platform
