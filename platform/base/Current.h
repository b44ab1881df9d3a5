#pragma once

#include <cassert>

namespace Platform {

/// The live instance of a module's state, reached by the module's class-level facade.
/// A state type derives from `Current<itself>`: constructing it makes it the live one,
/// destroying it leaves none. `Platform::Runtime` owns every platform state as a member,
/// so exactly one of each lives while a runtime does; the higher layers' runtimes use the
/// same helper for theirs.
///
///     struct TimeState : Current<TimeState> { ... };
///     float Time::DeltaTime() { return Current<TimeState>::Get().deltaTime; }
template <class T>
class Current {
public:
    /// The live state; a runtime must be live.
    [[nodiscard]] static T& Get() noexcept {
        assert(s_live != nullptr && "no Platform::Runtime (or higher runtime) is live");
        return *s_live;
    }
    /// The live state, or null when none is (for what must work without a runtime).
    [[nodiscard]] static T* Find() noexcept { return s_live; }

    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

protected:
    Current() noexcept {
        assert(s_live == nullptr && "one runtime at a time");
        s_live = static_cast<T*>(this);
    }
    ~Current() { s_live = nullptr; }

private:
    static inline T* s_live = nullptr;
};

}  // namespace Platform
