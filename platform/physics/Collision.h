#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Platform {

class Collider;
class Rigidbody;
class SceneObject;

/// One point where two colliders touch, seen from the receiving side.
struct ContactPoint {
    glm::vec3 point{0.0f};
    /// Points away from the other collider, towards the receiver.
    glm::vec3 normal{0.0f};
    /// Negative while the two shapes overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// What a collision-enter call receives; every pointer is valid during the call only.
struct Collision {
    Collider* collider = nullptr;    ///< the other collider
    Rigidbody* rigidbody = nullptr;  ///< the other collider's body; null for a static one
    SceneObject* object = nullptr;   ///< the other collider's object
    /// Total impulse the receiver got from the contact in the step it began (N·s).
    glm::vec3 impulse{0.0f};
    /// Velocity of the other side minus the receiver's, before the step.
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};

}  // namespace Platform
