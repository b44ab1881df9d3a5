/*
 * Reacts to the ball touching the parts of an enemy. Each handler first looks for a MainBall
 * component and ignores other bodies; the head and attack triggers then raise a flag, the action
 * trigger calls the enemy directly, and the hammer trigger works out a new velocity. That velocity
 * is stored on entry and applied in the next FixedUpdate, so the two methods share `_r` and
 * `_velocity`.
 */
#include "gameplay/level/EnemyTriggers.h"

#include <algorithm>
#include <cmath>

#include "gameplay/level/Enemy.h"
#include "gameplay/level/MainBall.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace {
bool IsBall(const Platform::SceneObject& aObject) {
    return aObject.Has<MainBall>();
}
bool IsBall(const Platform::Collision& aCollision) {
    // A collision may carry no object; such a contact does not count as the ball.
    return aCollision.object != nullptr && IsBall(*aCollision.object);
}
}  // namespace

void EnemyHeadTrigger::Awake() {
    collider = Get<Platform::Collider>();
}

void EnemyHeadTrigger::OnTriggerEnter(Platform::Collider& aOther) {
    if (IsBall(aOther.Object())) {
        // Nothing in these handlers lowers the flag again, so repeated hits change nothing.
        isHitted = true;
    }
}

void EnemyHeadTrigger::OnCollisionEnter(const Platform::Collision& aCollision) {
    if (IsBall(aCollision)) {
        isHitted = true;
    }
}

void EnemyHeadTrigger::Describe(Platform::TypeBuilder<EnemyHeadTrigger>& aType) {
    aType.Name("EnemyHeadTrigger");
}

void EnemyHammerTrigger::Awake() {
    collider = Get<Platform::Collider>();
    enemy = Object().GetInParent<::Enemy>();
}

void EnemyHammerTrigger::OnTriggerEnter(Platform::Collider& aOther) {
    if (!IsBall(aOther.Object())) {
        return;
    }
    Platform::Rigidbody* body = aOther.AttachedRigidbody();
    if (body == nullptr) {
        return;
    }
    _r = body;
    Platform::Audio::Play(Platform::Sound::EnemyHammer);
    const glm::vec3 v = body->Velocity();
    const float s = glm::length(v);
    glm::vec2 direction(v.x, v.y);
    if (std::abs(v.x) < VERTICAL_X_SPEED) {
        // Dropping onto the hammer: thrown straight away from the figure.
        const glm::vec3 from = body->Position();
        // Without an enemy both points coincide, the distance is 0 and the direction becomes zero,
        // so nothing is left pending for the physics step.
        const glm::vec3 to = enemy ? enemy->Transform().Position() : from;
        const glm::vec3 toEnemy = to - from;
        const float distance = glm::length(toEnemy);
        const glm::vec3 unit = distance > 0.0f ? toEnemy / distance : glm::vec3(0.0f);
        direction = glm::vec2(unit.x, unit.y);
    }
    // A ball at rest gets the full factor rather than a division by zero.
    const float m = s > 0.0f ? std::min(BAT_SPEED / s, BAT_SPEED) : BAT_SPEED;
    // The minus turns a rolling ball back and sends a dropping one away from the enemy. A ball
    // rolling in at (3, 0) gets the factor 6 / 3 = 2 and leaves at (-6, 0); at 0.5 the factor 12
    // is capped to 6 and it leaves at 3.
    _velocity = glm::vec3(-m * direction.x, -m * direction.y, 0.0f);
}

void EnemyHammerTrigger::FixedUpdate() {
    if (_velocity == glm::vec3(0.0f)) {
        return;
    }
    if (Platform::Rigidbody* body = _r.Get()) {
        body->Velocity(_velocity);
    }
    // Cleared even when the body is gone, so one entry bats once; zero is the mark for nothing
    // pending.
    _velocity = glm::vec3(0.0f);
}

void EnemyHammerTrigger::Describe(Platform::TypeBuilder<EnemyHammerTrigger>& aType) {
    aType.Name("EnemyHammerTrigger");
}

void EnemyAttackTrigger::OnTriggerEnter(Platform::Collider& aOther) {
    if (IsBall(aOther.Object())) {
        isHitted = true;
    }
}

void EnemyAttackTrigger::OnCollisionEnter(const Platform::Collision& aCollision) {
    if (IsBall(aCollision)) {
        isHitted = true;
    }
}

void EnemyAttackTrigger::Describe(Platform::TypeBuilder<EnemyAttackTrigger>& aType) {
    aType.Name("EnemyAttackTrigger");
}

void ActionTrigger::OnTriggerEnter(Platform::Collider& aOther) {
    if (!IsBall(aOther.Object())) {
        return;
    }
    if (::Enemy* target = enemy.Get()) {
        target->MakeAction();
    }
}

void ActionTrigger::Describe(Platform::TypeBuilder<ActionTrigger>& aType) {
    aType.Name("ActionTrigger").Field("enemy", &ActionTrigger::enemy);
}
