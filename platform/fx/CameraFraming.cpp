#include "platform/fx/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

constexpr glm::vec3 UP{0.0f, 1.0f, 0.0f};
constexpr float MAX_ELEVATION = 85.0f;  // degrees
/// Turns that bring the object onto its place in the picture; each one solves the
/// placement for the previous turn's axes, which converges well within this many.
constexpr int FRAMING_ROUNDS = 6;

}  // namespace

glm::vec3 CameraFraming::RaisedOffset(const glm::vec3& aOffset) const {
    const glm::vec2 level{aOffset.x, aOffset.z};
    const float levelLength = glm::length(level);
    if (levelLength < 1e-4f) {
        return aOffset;
    }
    // Never over the top: the view would flip.
    const float limit = glm::radians(MAX_ELEVATION);
    const float elevation =
        std::clamp(std::atan2(aOffset.y, levelLength) + glm::radians(raise), -limit, limit);
    const glm::vec2 along = level / levelLength * std::cos(elevation);
    return glm::length(aOffset) * glm::vec3(along.x, std::sin(elevation), along.y);
}

glm::quat CameraFraming::Frame(const glm::vec3& aEye, float aFieldOfView, float aAspect) const {
    const glm::vec3 target = Transform().Position();
    const glm::vec3 toTarget = target - aEye;
    if (glm::dot(toTarget, toTarget) < 1e-10f) {
        return Transform().Rotation();
    }
    const float halfHeight = std::tan(glm::radians(std::clamp(aFieldOfView, 1.0f, 170.0f)) * 0.5f);
    // Across the picture: right of the level view towards the object.
    glm::vec3 right = glm::cross(UP, toTarget);
    right.y = 0.0f;
    const float rightLength = glm::length(right);
    const float across =
        rightLength > 1e-5f ? glm::dot(_travel, right / rightLength) / std::max(fullSpeed, 1e-3f)
                            : 0.0f;
    // Where the object should be, in tangents of the view's half angles.
    const glm::vec2 place{-2.0f * lead * std::clamp(across, -1.0f, 1.0f) * aAspect * halfHeight,
                          (2.0f * height - 1.0f) * halfHeight};
    glm::vec3 forward = glm::normalize(toTarget);
    glm::quat rotation = LookRotation(forward);
    for (int round = 0; round < FRAMING_ROUNDS; ++round) {
        const float depth = glm::dot(toTarget, rotation * glm::vec3(0, 0, 1));
        const glm::vec3 lookAt = target - (rotation * glm::vec3(place.x, place.y, 0.0f)) * depth;
        forward = glm::normalize(lookAt - aEye);
        rotation = LookRotation(forward);
    }
    return rotation;
}

void CameraFraming::Update() {
    const auto* body = Object().Get<Rigidbody>();
    const glm::vec3 velocity = body != nullptr ? body->Velocity() : glm::vec3(0.0f);
    const float step = Time::DeltaTime();
    if (step <= 0.0f) {
        return;
    }
    const float share = turnTime > 0.0f ? 1.0f - std::exp(-step / turnTime) : 1.0f;
    _travel += (velocity - _travel) * share;
}

}  // namespace Platform
