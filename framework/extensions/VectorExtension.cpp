/*
 * Rounds 2-vectors and works out rotations and ground angles for 3-vectors, without state.
 */
#include "framework/extensions/VectorExtension.h"

#include <cmath>

#include "framework/utils/KorMath.h"
#include "framework/utils/KorRandom.h"
#include "platform/scene/Transform.h"

namespace Korvel::Extensions {

glm::vec2 Vector2Extension::Round(glm::vec2 aVector) {
    return {Utils::KorRandom::RoundHalfToEven(aVector.x),
            Utils::KorRandom::RoundHalfToEven(aVector.y)};
}

glm::vec2 Vector2Extension::Floor(glm::vec2 aVector) {
    // Truncation drops the fraction on either side of zero: -1.5 gives -1.
    return {std::trunc(aVector.x), std::trunc(aVector.y)};
}

glm::vec3 Vector3Extension::RotateAroundPivot(glm::vec3 aPoint, glm::vec3 aPivot,
                                              glm::vec3 aEulerDegrees) {
    return RotateAroundPivot(aPoint, aPivot, Platform::EulerToQuat(aEulerDegrees));
}

float Vector3Extension::AngleY(glm::vec3 aFrom, glm::vec3 aTo) {
    // Right-handed axes with y up: a positive y of the cross product turns
    // counter-clockwise seen from above.
    const float cross = aFrom.z * aTo.x - aFrom.x * aTo.z;
    const float dot = aFrom.x * aTo.x + aFrom.z * aTo.z;
    // Both terms scale with the two lengths, so the inputs need not be unit vectors. From +z to
    // +x, cross is 1 and dot 0, giving 90.
    return std::atan2(cross, dot) * Utils::KorAngle::RAD_TO_DEG;
}

}  // namespace Korvel::Extensions
