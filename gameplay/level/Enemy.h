#pragma once

#include <limits>

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Animator;
class ParticleSystem;
class RagdollController;
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Platform

class EnemyHeadTrigger;
class EnemyHammerTrigger;

/// A hammer-swinging figure beside the track. The attack system fires its "Hammer" when
/// the ball heads for `attackPoint`; a ball that hits its head knocks it out for the rest
/// of the level: the ragdoll goes limp and is thrown, the sparks play and both triggers
/// switch off. A knocked-out figure's animator may still be told to swing.
class Enemy final : public Platform::Component {
public:
    static constexpr float DEFAULT_COOLDOWN = 1.6f;

    /// Where the hammer strikes (authored).
    Platform::Ref<Platform::Transform> attackPoint;
    /// The ragdoll body thrown at the knock-out (authored).
    Platform::Ref<Platform::Rigidbody> rigidbodyToApplyForce;
    /// The animation trigger fired by `MakeAction` (authored).
    std::string trigger;

    // Found among the children at creation.
    Platform::Ref<EnemyHeadTrigger> enemyHeadTrigger;
    Platform::Ref<EnemyHammerTrigger> enemyHammerTrigger;
    Platform::Ref<Platform::RagdollController> ragdoll;
    Platform::Ref<Platform::ParticleSystem> particleSystem;
    Platform::Ref<Platform::Animator> animator;

    /// Game time of the last swing. Before the first it is minus infinity: an enemy is
    /// ready at once, however long the game ran before its level (from 0 it would wait
    /// out a cooldown in a game just started and not behind a menu).
    float timer = -std::numeric_limits<float>::infinity();

    /// Least time between two swings.
    [[nodiscard]] float Cooldown() const { return _cooldown; }
    [[nodiscard]] bool IsDead() const { return _isDead; }

    /// Fires the animation trigger named by `trigger`.
    void MakeAction();

    void Awake() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<Enemy>& aType);

private:
    void KnockOut();

    float _cooldown = DEFAULT_COOLDOWN;
    bool _isDead = false;
};
