#pragma once

#include <utility>

namespace Platform {

/// Runs `aOnExit` when the scope ends, however it ends (an early return, an exception), so
/// cleanup is written once, next to what it undoes:
///
///     const ScopeExit closeStore([] { Store::Close(); });
template <class F>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F aOnExit) : _onExit(std::move(aOnExit)) {}
    ~ScopeExit() { _onExit(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F _onExit;
};

}  // namespace Platform
