/*
 * Copies vectors, quaternions and poses between the two maths libraries, component by component.
 */
#pragma once

// Conversions between GLM and Bullet values; internal to platform/physics.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform::PhysicsDetail {

inline btVector3 ToBt(const glm::vec3& aValue) {
    return {aValue.x, aValue.y, aValue.z};
}
inline btQuaternion ToBt(const glm::quat& aValue) {
    // Bullet takes w last.
    return {aValue.x, aValue.y, aValue.z, aValue.w};
}
inline btTransform ToBt(const glm::vec3& aPosition, const glm::quat& aRotation) {
    // A Bullet transform holds rotation and position only, so an object's scale is not carried
    // here.
    return btTransform(ToBt(aRotation), ToBt(aPosition));
}
inline glm::vec3 ToGlm(const btVector3& aValue) {
    return {aValue.x(), aValue.y(), aValue.z()};
}
inline glm::quat ToGlm(const btQuaternion& aValue) {
    // GLM's constructor takes w first, so the order differs from the opposite conversion; the
    // identity is (1, 0, 0, 0) here and (0, 0, 0, 1) in Bullet.
    return {aValue.w(), aValue.x(), aValue.y(), aValue.z()};
}

}  // namespace Platform::PhysicsDetail
