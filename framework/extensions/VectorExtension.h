#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Korvel::Extensions {

/// Copies of 2-vectors with a component replaced or rounded.
class Vector2Extension {
public:
    [[nodiscard]] static glm::vec2 SetX(glm::vec2 aVector, float aX) { return {aX, aVector.y}; }
    [[nodiscard]] static glm::vec2 SetY(glm::vec2 aVector, float aY) { return {aVector.x, aY}; }
    /// Each component to the nearest whole number, halves to even.
    [[nodiscard]] static glm::vec2 Round(glm::vec2 aVector);
    /// Each component truncated toward zero.
    [[nodiscard]] static glm::vec2 Floor(glm::vec2 aVector);
};

/// Copies of 3-vectors with a component replaced, rotations about a pivot, ground angles.
class Vector3Extension {
public:
    [[nodiscard]] static glm::vec3 SetX(glm::vec3 aVector, float aX) {
        return {aX, aVector.y, aVector.z};
    }
    [[nodiscard]] static glm::vec3 SetY(glm::vec3 aVector, float aY) {
        return {aVector.x, aY, aVector.z};
    }
    [[nodiscard]] static glm::vec3 SetZ(glm::vec3 aVector, float aZ) {
        return {aVector.x, aVector.y, aZ};
    }
    /// The point turned about `aPivot`: the rotation applied to the offset from it.
    [[nodiscard]] static glm::vec3 RotateAroundPivot(glm::vec3 aPoint, glm::vec3 aPivot,
                                                     glm::quat aRotation) {
        return aRotation * (aPoint - aPivot) + aPivot;
    }
    /// The same with Euler angles in degrees (the transforms' convention).
    [[nodiscard]] static glm::vec3 RotateAroundPivot(glm::vec3 aPoint, glm::vec3 aPivot,
                                                     glm::vec3 aEulerDegrees);
    /// Signed angle in degrees from one direction to the other on the ground plane (x, z);
    /// negative when turning clockwise seen from above.
    [[nodiscard]] static float AngleY(glm::vec3 aFrom, glm::vec3 aTo);
    /// From the forward direction (+z).
    [[nodiscard]] static float AngleY(glm::vec3 aTo) { return AngleY({0, 0, 1}, aTo); }
};

}  // namespace Korvel::Extensions
