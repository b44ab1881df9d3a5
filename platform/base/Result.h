#pragma once

#include <string>
#include <utility>
#include <variant>

namespace Platform {

/// The outcome of an operation whose failure the caller must handle (opening the store or
/// a window, reading a file, compiling a shader, parsing a replay): the value, or a message
/// that says what went wrong. The one shape for expected failures, so no out-string,
/// returned problem text or optional-plus-message stands beside it. Contract violations
/// are assertions, bad content is reported and replaced by a safe value, and the errors
/// the framework's API defines stay exceptions; this is for none of those.
///
/// Ours rather than `tl::expected`: the error is always a message, the names follow the
/// code's conventions (`Ok()`, `Value()`, `Error()`), and it is one dependency less.
///
///     Result<Replay> replay = Replay::Load(file);
///     if (!replay) { report(replay.Error()); return; }
///     Play(*replay);
struct Failure {
    std::string message;
};

template <class T>
class [[nodiscard]] Result {
public:
    // Implicit, so a function returns its value or `Failure{"..."}` as it stands.
    Result(T aValue) : _state(std::in_place_index<0>, std::move(aValue)) {}
    Result(Failure aFailure) : _state(std::in_place_index<1>, std::move(aFailure)) {}

    [[nodiscard]] bool Ok() const { return _state.index() == 0; }
    explicit operator bool() const { return Ok(); }
    /// The value; asking a failed result for it throws `std::bad_variant_access`.
    [[nodiscard]] T& Value() & { return std::get<0>(_state); }
    [[nodiscard]] const T& Value() const& { return std::get<0>(_state); }
    [[nodiscard]] T&& Value() && { return std::get<0>(std::move(_state)); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T&& operator*() && { return std::move(*this).Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    /// What went wrong; empty when the result is a value.
    [[nodiscard]] const std::string& Error() const {
        static const std::string NONE;
        return Ok() ? NONE : std::get<1>(_state).message;
    }

private:
    std::variant<T, Failure> _state;
};

/// An operation that gives nothing back but may fail: `Result<void>{}` is success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure aFailure) : _error(std::move(aFailure.message)), _ok(false) {}

    [[nodiscard]] bool Ok() const { return _ok; }
    explicit operator bool() const { return _ok; }
    /// What went wrong; empty on success.
    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    std::string _error;
    bool _ok = true;
};

}  // namespace Platform
