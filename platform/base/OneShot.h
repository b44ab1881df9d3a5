#pragma once

#include <functional>
#include <utility>

namespace Platform {

/// Calls a one-shot callback at most once: moves it out, clears the field, then calls it,
/// so a callback installed from inside the call survives for the next time.
template <class... Args, class... Given>
void FireOnce(std::function<void(Args...)>& aCallback, Given&&... aArgs) {
    std::function<void(Args...)> callback = std::move(aCallback);
    aCallback = nullptr;
    if (callback) {
        callback(std::forward<Given>(aArgs)...);
    }
}

}  // namespace Platform
