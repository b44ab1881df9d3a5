#pragma once

#include <memory>
#include <vector>

#include "platform/base/Current.h"
#include "platform/tween/TweenCore.h"

namespace Platform {

/// The tweens of one runtime; those left when it ends are dropped without callbacks.
struct TweenState : Current<TweenState> {
    TweenState() = default;
    ~TweenState();

    std::vector<std::shared_ptr<Detail::TweenCore>> tweens;
    bool advancing = false;  // the list is compacted once the walk is over
};

}  // namespace Platform
