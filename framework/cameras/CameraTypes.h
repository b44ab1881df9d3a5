#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace Korvel::Cameras {

/// Adds the camera types content files may name: KorCameraShakePreset, KorCameraShake.
void RegisterCameraTypes(Platform::ComponentRegistry& aRegistry);

}  // namespace Korvel::Cameras
