/*
 * Gives the camera shake enum, preset asset and component the names by which content files refer
 * to them. Each Describe function ties a text name to a member pointer, and RegisterCameraTypes
 * enters the two types in the registry. The strings are what content depends on, so a C++ member
 * can be renamed freely as long as its string stays.
 */
#include "framework/cameras/CameraTypes.h"

#include "framework/cameras/KorCameraShake.h"
#include "platform/render/Camera.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/TypeBuilder.h"

namespace Korvel::Cameras {

void DescribeEnum(Platform::EnumNames<ShakeType>& aNames) {
    aNames.Type("ShakeType")
        .Value("CameraMatrix", ShakeType::CameraMatrix)
        .Value("LocalPosition", ShakeType::LocalPosition);
}

// ignoreTimeScale has the opposite sense of the component's multiplyByTimeScale;
// KorCameraShake::Shake inverts it when it applies a preset.
void KorCameraShakePreset::Describe(Platform::TypeBuilder<KorCameraShakePreset>& aType) {
    aType.Name("KorCameraShakePreset")
        .Field("shakeType", &KorCameraShakePreset::shakeType)
        .Field("numShakes", &KorCameraShakePreset::numShakes)
        .Field("shakeAmount", &KorCameraShakePreset::shakeAmount)
        .Field("rotationAmount", &KorCameraShakePreset::rotationAmount)
        .Field("distance", &KorCameraShakePreset::distance)
        .Field("speed", &KorCameraShakePreset::speed)
        .Field("decay", &KorCameraShakePreset::decay)
        .Field("ignoreTimeScale", &KorCameraShakePreset::ignoreTimeScale)
        .Field("rumble", &KorCameraShakePreset::rumble)
        .Field("motorId", &KorCameraShakePreset::motorId)
        .Field("motorForce", &KorCameraShakePreset::motorForce)
        .Field("motorDuration", &KorCameraShakePreset::motorDuration);
}

// Apart from cameras and presets, these are the default shake settings, which shaking with a
// preset overwrites.
void KorCameraShake::Describe(Platform::TypeBuilder<KorCameraShake>& aType) {
    aType.Name("KorCameraShake")
        .Field("cameras", &KorCameraShake::cameras)
        .Field("presets", &KorCameraShake::presets)
        .Field("shakeType", &KorCameraShake::shakeType)
        .Field("numShakes", &KorCameraShake::numShakes)
        .Field("shakeAmount", &KorCameraShake::shakeAmount)
        .Field("rotationAmount", &KorCameraShake::rotationAmount)
        .Field("distance", &KorCameraShake::distance)
        .Field("speed", &KorCameraShake::speed)
        .Field("decay", &KorCameraShake::decay)
        .Field("multiplyByTimeScale", &KorCameraShake::multiplyByTimeScale);
}

// The preset is registered as an asset and the shaker as a component, which reaches its presets
// through its own field.
void RegisterCameraTypes(Platform::ComponentRegistry& aRegistry) {
    aRegistry.AddAsset<KorCameraShakePreset>().AddComponent<KorCameraShake>();
}

}  // namespace Korvel::Cameras
