#pragma once

#include <vector>

#include "platform/base/Current.h"
#include "platform/scene/Ref.h"

namespace Platform {

class VirtualCamera;

/// The fx module's state for one runtime: the enabled virtual cameras, weakly (one
/// destroyed without being disabled reads as null and is dropped).
struct FxState : Current<FxState> {
    std::vector<Ref<VirtualCamera>> virtualCameras;
};

}  // namespace Platform
