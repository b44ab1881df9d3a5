#pragma once

#include <vector>

#include "framework/cameras/KorCameraShake.h"
#include "platform/base/Current.h"
#include "platform/scene/Ref.h"

namespace Korvel::Cameras {

/// The camera shakers' class-level state: the shaker enabled last and the enabled ones.
/// Owned by `FrameworkRuntime`.
struct CamerasState : Platform::Current<CamerasState> {
    Platform::Ref<KorCameraShake> current;
    std::vector<Platform::Ref<KorCameraShake>> shakers;
};

}  // namespace Korvel::Cameras
