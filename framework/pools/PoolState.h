#pragma once

#include <memory>
#include <vector>

#include "framework/pools/KorPoolContainer.h"
#include "platform/base/Current.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace Korvel::Pools {

/// What `KorPool` holds: the pools of the run, in the order they were added, and where
/// new pool containers go. Owned by `FrameworkRuntime`.
struct PoolState : Platform::Current<PoolState> {
    std::vector<std::shared_ptr<KorPoolContainer>> pools;
    Platform::Ref<Platform::Transform> parent;
};

}  // namespace Korvel::Pools
