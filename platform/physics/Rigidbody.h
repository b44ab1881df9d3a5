#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

namespace PhysicsDetail {
struct Proxy;
class PhysicsWorld;
}  // namespace PhysicsDetail

/// How `AddForce` and `AddTorque` read their vector.
enum class ForceMode {
    Force,          ///< mass-scaled, spread over the physics step (N, N·m)
    Acceleration,   ///< like Force, ignoring mass
    Impulse,        ///< mass-scaled, at once (N·s)
    VelocityChange  ///< ignoring mass, at once
};

/// Bits of `Rigidbody::Constraints`.
struct RigidbodyConstraints {
    static constexpr int NONE = 0;
    static constexpr int FREEZE_POSITION_X = 2;
    static constexpr int FREEZE_POSITION_Y = 4;
    static constexpr int FREEZE_POSITION_Z = 8;
    static constexpr int FREEZE_ROTATION_X = 16;
    static constexpr int FREEZE_ROTATION_Y = 32;
    static constexpr int FREEZE_ROTATION_Z = 64;
    static constexpr int FREEZE_POSITION = 14;
    static constexpr int FREEZE_ROTATION = 112;
    static constexpr int FREEZE_ALL = 126;
};

/// Makes its object a simulated body. Its shape is made of the colliders on the object
/// and below it (down to the next body). Dynamic bodies write their pose to the
/// transform after every step; moving the transform teleports them. Kinematic bodies
/// follow their transform and are moved only by code; they push dynamic bodies and meet
/// triggers, but not static colliders or other kinematic bodies. Bodies never fall asleep
/// unless they are allowed to (`CanSleep`).
class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    [[nodiscard]] float Mass() const { return _mass; }
    /// Kilograms; a value that is not positive is refused.
    void Mass(float aMass);
    /// Linear drag (1/s): the velocity shrinks by the factor 1 / (1 + drag·Δt) each step.
    [[nodiscard]] float Drag() const { return _drag; }
    void Drag(float aDrag);
    [[nodiscard]] float AngularDrag() const { return _angularDrag; }
    void AngularDrag(float aDrag);
    [[nodiscard]] bool UseGravity() const { return _useGravity; }
    void UseGravity(bool aUseGravity);
    [[nodiscard]] bool IsKinematic() const { return _isKinematic; }
    /// Switching either way stops the body (a kinematic body has no velocity of its own).
    void IsKinematic(bool aIsKinematic);
    /// `RigidbodyConstraints` bits, as set; they act from the next step.
    [[nodiscard]] int Constraints() const { return _constraints; }
    void Constraints(int aConstraints);
    /// Whether the body may fall asleep once it has rested for a while, as debris should:
    /// asleep it is neither moved nor tested against what is at rest. It wakes when a
    /// moving body touches it, when code changes its motion or pose, and when a collider
    /// near it goes away or moves. Off by default: bodies that play stay awake.
    [[nodiscard]] bool CanSleep() const { return _canSleep; }
    void CanSleep(bool aCanSleep);
    [[nodiscard]] bool IsSleeping() const;

    [[nodiscard]] glm::vec3 Velocity() const;
    void Velocity(const glm::vec3& aVelocity);
    /// Radians per second, world axes.
    [[nodiscard]] glm::vec3 AngularVelocity() const;
    void AngularVelocity(const glm::vec3& aAngularVelocity);
    /// The simulated pose; setting it teleports the body and its transform.
    [[nodiscard]] glm::vec3 Position() const;
    void Position(const glm::vec3& aPosition);
    [[nodiscard]] glm::quat Rotation() const;
    void Rotation(const glm::quat& aRotation);

    /// Ignored by kinematic bodies. Frozen axes ignore it from the next step on.
    void AddForce(const glm::vec3& aForce, ForceMode aMode = ForceMode::Force);
    void AddTorque(const glm::vec3& aTorque, ForceMode aMode = ForceMode::Force);

    static void Describe(TypeBuilder<Rigidbody>& aType);

private:
    friend class PhysicsDetail::PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    int _constraints = RigidbodyConstraints::NONE;
    bool _canSleep = false;
    // Kept while the body is not simulated, handed over when it goes live.
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    // Runtime link into the simulation, never copied.
    PhysicsDetail::Proxy* _proxy = nullptr;
};

}  // namespace Platform
