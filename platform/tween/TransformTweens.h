#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/Tween.h"

namespace Platform {

class Transform;

/// Tweens of a transform's placement. Each is tied to the transform, so it stops
/// quietly when the object is destroyed. The two-value forms write the start at once.
Tween DoLocalPosition(Transform& aTarget, const glm::vec3& aEnd, float aDuration);
Tween DoLocalPosition(Transform& aTarget, const glm::vec3& aStart, const glm::vec3& aEnd,
                      float aDuration);
Tween DoPosition(Transform& aTarget, const glm::vec3& aEnd, float aDuration);
Tween DoLocalScale(Transform& aTarget, const glm::vec3& aEnd, float aDuration);
Tween DoLocalScale(Transform& aTarget, const glm::vec3& aStart, const glm::vec3& aEnd,
                   float aDuration);
Tween DoLocalRotation(Transform& aTarget, const glm::quat& aEnd, float aDuration);

}  // namespace Platform
