/*
 * Triggers an enemy's hammer animation when a ball is on course for its attack point. Execute
 * pairs every ball with every enemy, rejects a pair on missing point, height or cooldown, and
 * leaves the course and timing to IsHeadingFor. The enemy's own timer carries the cooldown from
 * frame to frame.
 */
#include "gameplay/systems/EnemyAttackSystem.h"

#include <cmath>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "core/inject/KorInject.h"
#include "core/inject/Members.h"
#include "gameplay/level/Enemy.h"
#include "gameplay/nodes/LevelNodes.h"
#include "gameplay/nodes/MainBallNode.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"

using Korvel::Core::KorEngine;

void EnemyAttackSystem::InjectedMembers(Korvel::Inject::Members<EnemyAttackSystem>& aMembers) {
    aMembers.Field(&EnemyAttackSystem::GameSettings).Field(&EnemyAttackSystem::GameData);
}

void EnemyAttackSystem::AddedToEngine() {
    if (Korvel::Inject::KorInject::Injector() != nullptr) {
        Korvel::Inject::KorInject::Inject(*this);
    }
    _mainBallNodes = KorEngine::GetNodes<MainBallNode>();
    _enemyNodes = KorEngine::GetNodes<EnemyNode>();
}

void EnemyAttackSystem::RemovedFromEngine() {
    _mainBallNodes.reset();
}

bool EnemyAttackSystem::IsHeadingFor(const glm::vec3& aBall, const glm::vec3& aVelocity,
                                     const glm::vec3& aAttackPoint) {
    const float speed = glm::length(aVelocity);
    // At rest the ball gets nowhere: never attacked, and no division by its speed.
    if (!(speed > 0.0f)) {
        return false;
    }
    const glm::vec3 toPoint = aAttackPoint - aBall;
    const float distance = glm::length(toPoint);
    // A ball exactly on the point has no direction to it, so the angle is skipped and the arrival
    // time of 0 passes.
    if (distance > 0.0f) {
        // Rounding can push the cosine just past 1 or -1, where acos gives NaN. NaN compares false
        // with MAX_ANGLE, so without the clamp a ball moving straight away could pass.
        const float cosine = glm::clamp(glm::dot(toPoint, aVelocity) / (distance * speed), -1.0f, 1.0f);
        if (glm::degrees(std::acos(cosine)) > MAX_ANGLE) {
            return false;
        }
    }
    return distance / speed < MAX_ARRIVAL_TIME;
}

void EnemyAttackSystem::Execute() {
    if (!_mainBallNodes || !_enemyNodes) {
        return;
    }
    const auto now = static_cast<float>(Platform::Time::TimeSinceStart());
    for (MainBallNode& ball : *_mainBallNodes) {
        const glm::vec3 at = ball.Entity()->Position();
        const glm::vec3 velocity = ball.Rigidbody()->Velocity();
        for (EnemyNode& node : *_enemyNodes) {
            Enemy& enemy = *node.Enemy();
            const Platform::Transform* point = enemy.attackPoint.Get();
            // The null test must come first, as the last condition dereferences point. A height
            // difference of exactly 2 and an elapsed time equal to the cooldown both still pass.
            if (point == nullptr ||
                std::abs(at.y - node.Entity()->Position().y) > MAX_HEIGHT_DIFFERENCE ||
                now - enemy.timer < enemy.Cooldown() ||
                !IsHeadingFor(at, velocity, point->Position())) {
                continue;
            }
            if (Platform::Animator* animator = enemy.animator.Get()) {
                animator->SetTrigger("Hammer");
            }
            // The cooldown restarts even when the enemy has no animator.
            enemy.timer = now;
        }
    }
}
