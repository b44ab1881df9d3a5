#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Collider;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace Platform

class Enemy;

/// The enemy's head: a ball entering it (trigger) or touching it (collider) hits it, and
/// the enemy is knocked out on its next update.
class EnemyHeadTrigger final : public Platform::Component {
public:
    Platform::Ref<Platform::Collider> collider;
    bool isHitted = false;

    void Awake() override;
    void OnTriggerEnter(Platform::Collider& aOther) override;
    void OnCollisionEnter(const Platform::Collision& aCollision) override;

    static void Describe(Platform::TypeBuilder<EnemyHeadTrigger>& aType);
};

/// The hammer's trigger: bats a ball that enters it. The x–y motion of a ball rolling in
/// is reversed and scaled to leave at 6 (a slower one at 6 times its speed); a ball
/// moving mostly vertically (|v.x| < 0.35) is thrown straight away from the enemy. The
/// depth speed is removed. The new velocity is set in the next physics step.
class EnemyHammerTrigger final : public Platform::Component {
public:
    /// Speed a batted ball leaves with (and the cap of the scale factor).
    static constexpr float BAT_SPEED = 6.0f;
    /// Below this x speed the ball counts as moving vertically.
    static constexpr float VERTICAL_X_SPEED = 0.35f;

    Platform::Ref<Platform::Collider> collider;
    Platform::Ref<::Enemy> enemy;

    /// The velocity the next physics step gives the ball; zero when none is pending.
    [[nodiscard]] glm::vec3 PendingVelocity() const { return _velocity; }

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Platform::Collider& aOther) override;

    static void Describe(Platform::TypeBuilder<EnemyHammerTrigger>& aType);

private:
    glm::vec3 _velocity{0.0f};
    Platform::Ref<Platform::Rigidbody> _r;
};

/// Notes that the ball touched it; nothing reads it.
class EnemyAttackTrigger final : public Platform::Component {
public:
    bool isHitted = false;

    void OnTriggerEnter(Platform::Collider& aOther) override;
    void OnCollisionEnter(const Platform::Collision& aCollision) override;

    static void Describe(Platform::TypeBuilder<EnemyAttackTrigger>& aType);
};

/// A scripted reaction placed ahead of an enemy: the ball entering it has the enemy play
/// its action (`Enemy::MakeAction`).
class ActionTrigger final : public Platform::Component {
public:
    Platform::Ref<Enemy> enemy;

    void OnTriggerEnter(Platform::Collider& aOther) override;

    static void Describe(Platform::TypeBuilder<ActionTrigger>& aType);
};
