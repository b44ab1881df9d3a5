/*
 * Each function wraps a Transform's accessors in lambdas, starts a tween with them and ties it to
 * that transform. The lambdas hold a bare pointer, so they depend on SetTarget: the tween's Step
 * and Kill check for a lost target before they read or write.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/scene/Transform.h"

namespace Platform {

// The start is read when the tween begins to move, so changes made to the position during a delay
// count.
Tween DoLocalPosition(Transform& aTarget, const glm::vec3& aEnd, float aDuration) {
    Transform* t = &aTarget;
    return Tweens::To<glm::vec3>([t] { return t->LocalPosition(); },
                                 [t](const glm::vec3& aValue) { t->LocalPosition(aValue); }, aEnd,
                                 aDuration)
        .SetTarget(aTarget);
}

// Needs no getter, as the start is given; during a delay the transform waits at aStart unless
// something else moves it.
Tween DoLocalPosition(Transform& aTarget, const glm::vec3& aStart, const glm::vec3& aEnd,
                      float aDuration) {
    Transform* t = &aTarget;
    return Tweens::FromTo<glm::vec3>([t](const glm::vec3& aValue) { t->LocalPosition(aValue); },
                                     aStart, aEnd, aDuration)
        .SetTarget(aTarget);
}

Tween DoPosition(Transform& aTarget, const glm::vec3& aEnd, float aDuration) {
    Transform* t = &aTarget;
    return Tweens::To<glm::vec3>([t] { return t->Position(); },
                                 [t](const glm::vec3& aValue) { t->Position(aValue); }, aEnd,
                                 aDuration)
        .SetTarget(aTarget);
}

Tween DoLocalScale(Transform& aTarget, const glm::vec3& aEnd, float aDuration) {
    Transform* t = &aTarget;
    return Tweens::To<glm::vec3>([t] { return t->LocalScale(); },
                                 [t](const glm::vec3& aValue) { t->LocalScale(aValue); }, aEnd,
                                 aDuration)
        .SetTarget(aTarget);
}

// Does not stop an earlier scale tween on the same transform. Both would write in each frame and
// the one started later would win.
Tween DoLocalScale(Transform& aTarget, const glm::vec3& aStart, const glm::vec3& aEnd,
                   float aDuration) {
    Transform* t = &aTarget;
    return Tweens::FromTo<glm::vec3>([t](const glm::vec3& aValue) { t->LocalScale(aValue); },
                                     aStart, aEnd, aDuration)
        .SetTarget(aTarget);
}

// The shortest arc is taken, so a tween from 0 to 270 degrees turns 90 degrees the other way.
Tween DoLocalRotation(Transform& aTarget, const glm::quat& aEnd, float aDuration) {
    Transform* t = &aTarget;
    return Tweens::To<glm::quat>([t] { return t->LocalRotation(); },
                                 [t](const glm::quat& aValue) { t->LocalRotation(aValue); }, aEnd,
                                 aDuration)
        .SetTarget(aTarget);
}

}  // namespace Platform
