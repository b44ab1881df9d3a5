#pragma once

#include <glm/glm.hpp>

#include "platform/resources/EnumNames.h"
#include "platform/resources/Resource.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Korvel::Cameras {

/// How a shake moves its cameras: through the camera's world-to-camera matrix (the
/// transform stays put) or through the camera object's local position and rotation.
enum class ShakeType { CameraMatrix = 0, LocalPosition = 1 };
void DescribeEnum(Platform::EnumNames<ShakeType>& aNames);

/// Settings asset of a named shake: the shaker's own settings, whether the time scale is
/// ignored, and an optional rumble of a motor.
class KorCameraShakePreset final : public Platform::SettingsAsset {
public:
    ShakeType shakeType = ShakeType::CameraMatrix;
    int numShakes = 2;
    glm::vec3 shakeAmount{1.0f};
    glm::vec3 rotationAmount{1.0f};
    float distance = 0.1f;
    float speed = 50.0f;
    float decay = 0.2f;
    bool ignoreTimeScale = false;
    bool rumble = false;
    int motorId = 0;
    float motorForce = 0.0f;
    float motorDuration = 0.0f;

    static void Describe(Platform::TypeBuilder<KorCameraShakePreset>& aType);
};

}  // namespace Korvel::Cameras
