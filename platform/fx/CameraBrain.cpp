/*
 * Places the camera once a frame from the highest virtual camera, blending from the view held when
 * the choice changed. The target is read afresh each frame, so a blend follows a moving camera.
 * With no choice, the placement and any blend stand still.
 */
#include "platform/fx/CameraBrain.h"

#include <algorithm>

#include "platform/fx/VirtualCamera.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Platform {

VirtualCamera* CameraBrain::Choose() {
    return VirtualCamera::Highest();
}

void CameraBrain::LateUpdate() {
    VirtualCamera* chosen = Choose();
    if (chosen == nullptr) {
        return;  // nothing to show: the camera stays where it is
    }
    // A change in mid-blend starts again from the current in-between view, so the picture does not
    // jump.
    if (chosen != _active.Get()) {
        const bool first = !_hasShown;
        _hasShown = true;
        _active = chosen;
        _blendFromPosition = Transform().Position();
        _blendFromRotation = Transform().Rotation();
        _blendDuration = first ? 0.0f : std::max(blendTime, 0.0f);
        _blendElapsed = 0.0f;
    } else if (IsBlending()) {
        _blendElapsed += Time::DeltaTime();
    }
    const glm::vec3 position = chosen->DesiredPosition();
    const glm::quat rotation = chosen->DesiredRotation();
    if (!IsBlending()) {
        Transform().SetPositionAndRotation(position, rotation);
        return;
    }
    const float t = std::clamp(_blendElapsed / _blendDuration, 0.0f, 1.0f);
    // Smoothstep: t = 0.25 gives about 0.16, and the speed is zero at both ends.
    const float eased = t * t * (3.0f - 2.0f * t);
    Transform().SetPositionAndRotation(glm::mix(_blendFromPosition, position, eased),
                                       glm::slerp(_blendFromRotation, rotation, eased));
}

}  // namespace Platform
