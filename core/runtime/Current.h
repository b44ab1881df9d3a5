#pragma once

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace Korvel::Core {

/// The one live instance of a module's state, which the module's class-level facade
/// reaches through `Current<State>::Get()`. A state is current for the whole of its life,
/// from the start of its construction to the end of its destruction, by deriving from
/// `Current<State>`; a runtime object owns the states as members, so making and destroying
/// the runtime makes and retires them in its member order. One instance at a time.
///
///     struct EngineState : Current<EngineState> { ... };
///     EngineState& state = Current<EngineState>::Get();
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    /// The live instance; there must be one (the runtime that owns it is alive).
    [[nodiscard]] static T& Get() noexcept {
        assert(_instance != nullptr && "no runtime owns this state now");
        return *_instance;
    }
    /// The live instance, or null: for what may run while the owner is already gone
    /// (a component destroyed with the platform's scenes after the layers above it).
    [[nodiscard]] static T* Find() noexcept { return _instance; }

protected:
    Current() noexcept {
        if (_instance != nullptr) {
            std::fputs("a second runtime state was made while one lives\n", stderr);
            std::abort();
        }
        _instance = static_cast<T*>(this);
    }
    ~Current() { _instance = nullptr; }

private:
    static inline T* _instance = nullptr;
};

/// A class-level data member whose value lives in the current runtime: it reads and is
/// assigned like a plain static field (`A::verbosity = Verbosity::Verbose;`), going to the
/// reference that `Field` returns for the current state. It cannot be copied, since a
/// copy would keep no value: `Verbosity saved = A::verbosity;` names the value type.
template <auto Field>
class CurrentField {
public:
    using Value = std::remove_reference_t<decltype(Field())>;

    constexpr CurrentField() = default;
    CurrentField(const CurrentField&) = delete;
    CurrentField& operator=(const CurrentField&) = delete;

    operator Value() const { return Field(); }  // NOLINT: reads as the field it stands for
    const CurrentField& operator=(Value aValue) const {
        Field() = aValue;
        return *this;
    }
};

}  // namespace Korvel::Core
