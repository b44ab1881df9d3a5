/*
 * Takes an enemy from standing to knocked out. Awake gathers its parts from the children and logs
 * the required ones that are missing, but the enemy carries on without them, as each part is
 * tested before use. Update polls the head trigger's hit flag and calls KnockOut on the first hit;
 * MakeAction is a separate entry that only fires the animator's trigger.
 */
#include "gameplay/level/Enemy.h"

#include <glm/glm.hpp>

#include "core/logger/A.h"
#include "gameplay/level/EnemyTriggers.h"
#include "platform/fx/RagdollController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

using Korvel::Core::A;
using Platform::Random;

namespace {
constexpr const char* SENDER = "[Enemy]";
}  // namespace

void Enemy::Awake() {
    const Platform::SceneObject& self = Object();
    enemyHeadTrigger = self.GetInChildren<EnemyHeadTrigger>(true);
    enemyHammerTrigger = self.GetInChildren<EnemyHammerTrigger>(true);
    // The ragdoll waits switched off until the knock-out.
    ragdoll = self.GetInChildren<Platform::RagdollController>(true);
    particleSystem = self.GetInChildren<Platform::ParticleSystem>(true);
    animator = self.GetInChildren<Platform::Animator>(true);
    std::string missing;
    // Builds one list for a single message: without animator and ragdoll it reads "an animator, a
    // ragdoll controller".
    auto need = [&missing](bool aPresent, const char* aWhat) {
        if (!aPresent) {
            missing += missing.empty() ? aWhat : std::string(", ") + aWhat;
        }
    };
    need(static_cast<bool>(attackPoint), "an attack point");
    need(static_cast<bool>(animator), "an animator");
    need(static_cast<bool>(ragdoll), "a ragdoll controller");
    if (!missing.empty()) {
        A::Error("The enemy `" + self.Name() + "` lacks " + missing + ".", SENDER);
    }
}

void Enemy::Update() {
    EnemyHeadTrigger* head = enemyHeadTrigger.Get();
    // The hit flag is not cleared here, so without the `_isDead` test the knock-out would repeat
    // on every frame after the hit.
    if (_isDead || head == nullptr || !head->isHitted) {
        return;
    }
    KnockOut();
}

void Enemy::KnockOut() {
    _isDead = true;
    if (Platform::RagdollController* limp = ragdoll.Get()) {
        // The ragdoll's object is inactive until now, so it is switched on before it is given its
        // state.
        limp->Object().SetActive(true);
        limp->State(Platform::RagdollController::DEAD);
    }
    if (Platform::Rigidbody* body = rigidbodyToApplyForce.Get()) {
        // Drawn in separate statements because C++ leaves the evaluation order of arguments open;
        // this way the first draw always goes to x, the second to y and the third to z.
        const float r1 = Random::Value();
        const float r2 = Random::Value();
        const float r3 = Random::Value();
        // Draws of 0, 0.5 and 1 give a push of (-1, 0, -0.5): sideways and height go either way,
        // while depth is never positive.
        body->AddForce(glm::vec3(2.0f * r1 - 1.0f, 2.0f * r2 - 1.0f, -0.5f * r3),
                       Platform::ForceMode::VelocityChange);
    }
    if (Platform::ParticleSystem* sparks = particleSystem.Get()) {
        sparks->Play();
    }
    // With the hammer's and the head's colliders off, a fallen enemy can neither strike nor be hit
    // on the head again.
    if (EnemyHammerTrigger* hammer = enemyHammerTrigger.Get()) {
        if (Platform::Collider* hammerCollider = hammer->collider.Get()) {
            hammerCollider->Enabled(false);
        }
    }
    if (EnemyHeadTrigger* head = enemyHeadTrigger.Get()) {
        if (Platform::Collider* headCollider = head->collider.Get()) {
            headCollider->Enabled(false);
        }
    }
}

void Enemy::MakeAction() {
    if (Platform::Animator* figure = animator.Get()) {
        // The trigger is an authored field, so each enemy can play its own action through the same
        // call.
        figure->SetTrigger(trigger);
    }
}

void Enemy::Describe(Platform::TypeBuilder<Enemy>& aType) {
    aType.Name("Enemy")
        .Field("attackPoint", &Enemy::attackPoint)
        .Field("rigidbodyToApplyForce", &Enemy::rigidbodyToApplyForce)
        .Field("trigger", &Enemy::trigger)
        .Field("_cooldown", &Enemy::_cooldown);
}
