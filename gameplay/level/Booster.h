#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Animator;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// An animated booster: a body that collides with it has the booster play its "Boost"
/// state, whose animation calls `AddForce` at its kick frame.
class Booster final : public Platform::Component {
public:
    static constexpr glm::vec3 KICK{30.0f, 0.0f, 0.0f};

    /// Kicks the body that hit the booster forward (a velocity change of `KICK`) and
    /// leaves it exactly the depth-position freeze, clearing any rotation freezes.
    void AddForce();

    void Awake() override;
    void OnCollisionEnter(const Platform::Collision& aCollision) override;

    static void Describe(Platform::TypeBuilder<Booster>& aType);

private:
    Platform::Ref<Platform::Rigidbody> _other;
    Platform::Ref<Platform::Animator> _animator;
};

/// Gives every body that enters it a velocity change of `force`.
class ForceBooster final : public Platform::Component {
public:
    glm::vec3 force{0.0f};

    void OnTriggerEnter(Platform::Collider& aOther) override;

    static void Describe(Platform::TypeBuilder<ForceBooster>& aType);
};

/// Switches gravity to `useGravity` for every body that enters it, and back to the
/// opposite when it leaves.
class GravityTrigger final : public Platform::Component {
public:
    bool useGravity = false;

    void OnTriggerEnter(Platform::Collider& aOther) override;
    void OnTriggerExit(Platform::Collider& aOther) override;

    static void Describe(Platform::TypeBuilder<GravityTrigger>& aType);
};
