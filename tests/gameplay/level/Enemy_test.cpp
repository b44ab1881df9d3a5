/*
 * Tests when an enemy swings, what its hammer does to the ball, how a head hit knocks it out, and
 * the zones that react to the ball. An enemy's timer holds the game time of its last swing, so the
 * tests read a changed timer as a swing. The hammer works in two stages: the trigger works out a
 * pending velocity when the ball enters, and the next physics step hands it to the ball and clears
 * it. Tests of whole enemies use the authored level piece, while the hammer tests build a bare
 * figure so that positions and directions can be chosen freely.
 */
#include "gameplay/level/Enemy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/engine/KorEngine.h"
#include "gameplay/level/EnemyTriggers.h"
#include "gameplay/support/GameplayTest.h"
#include "gameplay/systems/EnemyAttackSystem.h"
#include "platform/fx/RagdollController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

using namespace GameplayTesting;
using Korvel::Core::KorEngine;

namespace {

// Compares axis by axis, so a failure names the component that is off. The tolerance holds for
// each axis by itself, not for the distance between the points.
void ExpectNear(const glm::vec3& aActual, const glm::vec3& aExpected, float aTolerance,
                const char* aWhat = "") {
    EXPECT_NEAR(aActual.x, aExpected.x, aTolerance) << aWhat;
    EXPECT_NEAR(aActual.y, aExpected.y, aTolerance) << aWhat;
    EXPECT_NEAR(aActual.z, aExpected.z, aTolerance) << aWhat;
}

class EnemyTest : public GameplayTest {
protected:
    /// The level piece "Pieces/Enemy" at `aAt`, registered with the engine.
    Enemy& MakeEnemy(const glm::vec3& aAt) {
        Platform::SceneObject* object =
            Platform::Resources::Instantiate("Pieces/Enemy", &level->Transform());
        if (object == nullptr) {
            // A missing piece ends the test here with a clear message instead of a null
            // dereference in the lines below.
            throw std::runtime_error("the level piece Pieces/Enemy did not load");
        }
        object->Transform().Position(aAt);
        KorEngine::AddEntity(*object);
        return *object->Get<Enemy>();
    }
    /// A floating ball at `aAt` moving at `aVelocity`.
    Ball Flying(const glm::vec3& aAt, const glm::vec3& aVelocity) {
        Ball ball = MakeBall(aAt, false);
        ball.body->Velocity(aVelocity);
        return ball;
    }
    /// Lets the game clock pass the enemies' first cooldown (their timers start at 0).
    void PassFirstCooldown() { world.StepSeconds(Enemy::DEFAULT_COOLDOWN + 0.1f); }
};

TEST_F(EnemyTest, SwingsOnlyWhenTheBallHeadsForTheAttackPointAndWillSoonArrive) {
    // The rows come in pairs around a limit. Arrival in 1.0 s swings and in 1.25 s does not; a
    // heading 29 degrees off swings and 31 does not; a ball 1.9 above the enemy counts and one 2.5
    // above does not. The remaining rows cover a ball going away and one with no speed, where
    // there is no heading or arrival time to compute.
    struct Case {
        const char* what;
        glm::vec3 offset;  // of the ball from the attack point
        float speed;
        float degreesOff;  // of the heading from the straight line to the point
        bool swings;
    };
    // The attack point stands 0.5 above the enemy's position.
    const Case cases[] = {
        {"5 away at 5 per second: there in 1.0 s", {-5, 0, 0}, 5, 0, true},
        {"5 away at 4 per second: there in 1.25 s", {-5, 0, 0}, 4, 0, false},
        {"heading 31 degrees off", {-5, 0, 0}, 8, 31, false},
        {"heading 29 degrees off", {-5, 0, 0}, 8, 29, true},
        {"2.5 above the enemy, heading straight", {-2, 2, 0}, 20, 0, false},
        {"1.9 above the enemy, heading straight", {-2, 1.4f, 0}, 20, 0, true},
        {"moving away", {-1, 0, 0}, 5, 180, false},
        {"at rest next to it", {-0.5f, 0, 0}, 0, 0, false},
        {"at rest on the attack point", {0, 0, 0}, 0, 0, false},
    };
    Enemy& enemy = MakeEnemy({10, 0, 1});
    const glm::vec3 point = enemy.attackPoint->Position();
    // The heights in the table rely on this: an offset of 2 above the attack point is 2 + 0.5 =
    // 2.5 above the enemy.
    ASSERT_NEAR(point.y - enemy.Transform().Position().y, 0.5f, 1e-5f);
    Ball ball = Flying({0, 0, 0}, {0, 0, 0});
    PassFirstCooldown();
    for (const Case& c : cases) {
        // Serves two ends: the cooldown is long over, so only the ball's motion decides, and the
        // value is one no swing would store, so any change shows a swing. It is set for every row
        // because a swing in the row before would otherwise block this one.
        enemy.timer = -100.0f;  // long ago
        // A ball exactly on the point has no direction to it, and normalizing a zero vector gives
        // NaN, so that row takes +x instead.
        const glm::vec3 straight =
            c.offset == glm::vec3(0.0f) ? glm::vec3(1, 0, 0) : glm::normalize(-c.offset);
        const float turn = glm::radians(c.degreesOff);
        // Turns the straight line within the x-y plane. From (-5, 0, 0) the straight line is (1,
        // 0, 0); turned by 31 degrees it becomes about (0.86, 0.52), and at speed 8 the velocity
        // is about (6.9, 4.1). At 180 degrees it points directly away.
        const glm::vec3 heading(straight.x * std::cos(turn) - straight.y * std::sin(turn),
                                straight.x * std::sin(turn) + straight.y * std::cos(turn), 0);
        ball.body->Position(point + c.offset);
        ball.body->Velocity(heading * c.speed);
        world.Step();
        EXPECT_EQ(enemy.timer != -100.0f, c.swings) << c.what;
        // NaN differs from -100 and would pass for a swing in the check above, so it is ruled out
        // separately. The rows with zero speed or zero distance are the ones that could produce
        // it.
        EXPECT_FALSE(std::isnan(enemy.timer)) << c.what;
    }
}

TEST_F(EnemyTest, AnEnemyIsReadyAtOnceThenWaitsOutItsCooldownOnGameTime) {
    Enemy& enemy = MakeEnemy({10, 0, 1});
    const glm::vec3 point = enemy.attackPoint->Position();
    // 5 away at speed 5 gives an arrival in 1.0 s, which the swing rule still accepts.
    Ball ball = Flying(point - glm::vec3(5, 0, 0), {5, 0, 0});
    world.Step();
    // A level played at the very start of a game meets its enemies as ready as one
    // played behind the menus.
    const float first = enemy.timer;
    EXPECT_NEAR(first, Platform::Time::TimeSinceStart(), 1e-4) << "the first swing needs no wait";

    // Puts the ball back to the same approach, because it flies on during the waits. The step
    // inside gives the enemy one look at it, so each call is one fresh opportunity to swing.
    auto chance = [&] {
        ball.body->Position(point - glm::vec3(5, 0, 0));
        ball.body->Velocity({5, 0, 0});
        world.Step();
    };
    world.StepSeconds(1.0f);
    chance();
    // Exact equality is right here: a refused swing leaves the timer untouched, not merely close.
    EXPECT_EQ(enemy.timer, first) << "1 s later the cooldown holds";
    // Together with the first wait this makes about 1.6 s since the first swing, so the two checks
    // place the cooldown between roughly 1.0 and 1.6 s.
    world.StepSeconds(0.6f);
    chance();
    EXPECT_GT(enemy.timer, first) << "1.6 s later it swings again";
}

TEST_F(EnemyTest, TheSwingPlaysTheHammerClip) {
    Enemy& enemy = MakeEnemy({10, 0, 1});
    PassFirstCooldown();
    (void)Flying(enemy.attackPoint->Position() - glm::vec3(5, 0, 0), {5, 0, 0});
    world.Step(2);
    ASSERT_NE(enemy.animator.Get(), nullptr);
    EXPECT_EQ(enemy.animator->CurrentStateName(), "Swing");
}

/// A hammer trigger of a figure at `aEnemyAt`, 1 × 1 × 1 around `aAt`.
class HammerTest : public EnemyTest {
protected:
    EnemyHammerTrigger& MakeHammer(const glm::vec3& aAt, const glm::vec3& aEnemyAt) {
        Platform::SceneObject& figure = Create("Figure");
        // Wakes only after the attack point, the ragdoll and the hammer are in place, since a
        // component that wakes earlier would find its parts missing.
        figure.SetActive(false);
        figure.Transform().Position(aEnemyAt);
        // The parts an enemy needs, so it wakes without complaint.
        figure.AddComponent<Platform::Animator>();
        Create("Ragdoll", &figure.Transform()).AddComponent<Platform::RagdollController>();
        figure.AddComponent<Enemy>().attackPoint =
            &Create("AttackPoint", &figure.Transform()).Transform();
        Platform::SceneObject& hammer = Create("Hammer", &figure.Transform());
        // Given in world space although the hammer hangs under the figure, so the tests can place
        // it right on the ball's path. A ball from the origin at (3, -4, 1) is at (1.2, -1.6, 0.4)
        // after 0.4 s, for example.
        hammer.Transform().Position(aAt);
        hammer.AddComponent<Platform::BoxCollider>().IsTrigger(true);
        auto& trigger = hammer.AddComponent<EnemyHammerTrigger>();
        figure.SetActive(true);
        return trigger;
    }
    /// Steps until the hammer has the bat ready; the ball's velocity then is still its own.
    void StepUntilBatted(const EnemyHammerTrigger& aHammer, const Ball& aBall,
                         const glm::vec3& aVelocity) {
        // A pending velocity of zero stands for no hit waiting, so any other value marks the
        // moment of the hit. The ball is checked straight after, because the next physics step
        // overwrites its velocity.
        ASSERT_TRUE(StepUntil([&] { return aHammer.PendingVelocity() != glm::vec3(0.0f); }, 60));
        ExpectNear(aBall.body->Velocity(), aVelocity, 1e-4f, "before the next physics step");
    }
};

TEST_F(HammerTest, ABallRollingInHasItsMotionReversedAndItsDepthSpeedRemoved) {
    EnemyHammerTrigger& hammer = MakeHammer({1.2f, -1.6f, 0.4f}, {6, 0, 3});
    const glm::vec3 velocity(3, -4, 1);
    Ball ball = Flying({0, 0, 0}, velocity);
    StepUntilBatted(hammer, ball, velocity);
    // Copied now because the hammer clears its pending velocity once it has been handed to the
    // ball.
    const glm::vec3 batted = hammer.PendingVelocity();
    // s = 5.10, m = 6 / s = 1.18.
    ExpectNear(batted, {-3.53f, 4.71f, 0.0f}, 0.01f);
    // Waits for any change of velocity. The ball floats with gravity off, so only the hammer can
    // cause one.
    ASSERT_TRUE(StepUntil([&] { return ball.body->Velocity() != velocity; }, 5));
    ExpectNear(ball.body->Velocity(), batted, 1e-4f, "set by the next physics step");
    EXPECT_EQ(hammer.PendingVelocity(), glm::vec3(0.0f));
}

TEST_F(HammerTest, ASlowBallLeavesAtSixTimesItsSpeed) {
    EnemyHammerTrigger& hammer = MakeHammer({0.6f, 0, 0}, {6, 0, 0});
    // At speed 0.5 the division 6 / 0.5 would give a factor of 12, but the factor stops at 6: the
    // ball leaves at -0.5 × 6 = -3.
    const glm::vec3 velocity(0.5f, 0, 0);
    Ball ball = Flying({0, 0, 0}, velocity);
    StepUntilBatted(hammer, ball, velocity);
    ExpectNear(hammer.PendingVelocity(), {-3, 0, 0}, 1e-4f);
}

TEST_F(HammerTest, ABallDroppingOntoTheHammerIsThrownAwayFromTheFigure) {
    // The figure stands level with the ball, to its right.
    EnemyHammerTrigger& hammer = MakeHammer({0, -0.7f, 0}, {2, 0, 0});
    // Falls almost straight down, so a plain reversal would send it back up. The hammer instead
    // throws it along the line away from the figure, which stands at x = 2, hence towards negative
    // x.
    const glm::vec3 velocity(0.2f, -3, 0);
    Ball ball = Flying({0, 0, 0}, velocity);
    StepUntilBatted(hammer, ball, velocity);
    // The direction is taken where the ball entered, a little below its start.
    const glm::vec3 batted = hammer.PendingVelocity();
    // The direction has length 1 here, so the speed is the factor itself and not 6: the ball comes
    // in at about 3.007, and 6 / 3.007 is about 2.0.
    EXPECT_NEAR(glm::length(batted), 6.0f / glm::length(velocity), 1e-3f);
    EXPECT_NEAR(batted.x, -2.0f, 0.01f);
    EXPECT_NEAR(batted.y, 0.0f, 0.1f);
    EXPECT_EQ(batted.z, 0.0f);
}

TEST_F(HammerTest, OnlyTheBallIsBatted) {
    EnemyHammerTrigger& hammer = MakeHammer({0.6f, 0, 0}, {6, 0, 0});
    Platform::SceneObject& crate = Create("Crate");
    crate.AddComponent<Platform::Rigidbody>().UseGravity(false);
    crate.AddComponent<Platform::SphereCollider>().Radius(0.5f);
    crate.Get<Platform::Rigidbody>()->Velocity({3, 0, 0});
    // Long enough for the crate to pass through the hammer. Its velocity must come out unchanged,
    // so the hammer neither bats it nor blocks it.
    world.Step(30);
    EXPECT_EQ(hammer.PendingVelocity(), glm::vec3(0.0f));
    ExpectNear(crate.Get<Platform::Rigidbody>()->Velocity(), {3, 0, 0}, 1e-4f);
}

TEST_F(EnemyTest, AHeadHitKnocksTheEnemyOutForGood) {
    Enemy& enemy = MakeEnemy({10, 0, 1});
    ASSERT_NE(enemy.ragdoll.Get(), nullptr);
    Platform::SceneObject& ragdoll = enemy.ragdoll->Object();
    // The ragdoll sleeps until the knock-out, so its body parts take no part in the scene while
    // the enemy stands.
    EXPECT_FALSE(ragdoll.ActiveSelf());
    Platform::Collider* head = enemy.enemyHeadTrigger->collider.Get();
    Platform::Collider* hammer = enemy.enemyHammerTrigger->collider.Get();
    ASSERT_NE(head, nullptr);
    ASSERT_NE(hammer, nullptr);
    Platform::Rigidbody* torso = enemy.rigidbodyToApplyForce.Get();
    ASSERT_NE(torso, nullptr);

    // Straight into the head, from the track side.
    const glm::vec3 headAt = enemy.enemyHeadTrigger->Transform().Position();
    // Flies along x with an offset of 0.9 in z, so it has to reach the head from the side and not
    // through its centre.
    Ball ball = Flying(headAt + glm::vec3(-3, 0, -0.9f), {8, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return enemy.IsDead(); }, 60));
    EXPECT_TRUE(enemy.enemyHeadTrigger->isHitted);
    EXPECT_TRUE(ragdoll.ActiveInHierarchy());
    EXPECT_EQ(enemy.ragdoll->State(), Platform::RagdollController::DEAD);
    // The torso changes from being held to being simulated; a kinematic body would not react to
    // the push or to gravity.
    EXPECT_FALSE(torso->IsKinematic());
    EXPECT_TRUE(torso->UseGravity());
    EXPECT_TRUE(enemy.particleSystem->IsPlaying());
    // Both triggers are switched off with the knock-out, so the head cannot be hit a second time
    // and the hammer no longer bats the ball.
    EXPECT_FALSE(head->Enabled());
    EXPECT_FALSE(hammer->Enabled());
    // The thrown body got a push within (±1, ±1, −0.5..0) on top of its fall.
    world.Step();
    // The y component has no bound of its own because gravity already works on it; only the
    // sideways and depth parts show the push by itself.
    const glm::vec3 thrown = torso->Velocity();
    EXPECT_GT(glm::length(thrown), 0.0f);
    EXPECT_LE(std::abs(thrown.x), 1.0f);
    EXPECT_LE(thrown.z, 0.0f);
    EXPECT_GE(thrown.z, -0.5f);

    // A knocked-out enemy is still swung at the ball by the attack rule.
    world.StepSeconds(Enemy::DEFAULT_COOLDOWN);
    const float before = enemy.timer;
    ball.body->Position(enemy.attackPoint->Position() - glm::vec3(5, 0, 0));
    ball.body->Velocity({5, 0, 0});
    world.Step();
    // The cooldown has run out and the ball is on a valid approach, so only being dead could stop
    // the swing, and it does not. The attack rule does not ask whether the enemy is alive, and the
    // swing does not revive it.
    EXPECT_GT(enemy.timer, before);
    EXPECT_TRUE(enemy.IsDead());
}

TEST_F(EnemyTest, AnActionTriggerPlaysTheEnemysAction) {
    Enemy& enemy = MakeEnemy({10, 0, 1});
    Platform::SceneObject& zone = Create("ActionZone");
    zone.Transform().Position({3, 0, 0});
    zone.AddComponent<Platform::BoxCollider>().IsTrigger(true);
    zone.AddComponent<ActionTrigger>().enemy = &enemy;
    world.Step();
    // Looks at the state before the ball arrives, so the later change can be put down to the zone.
    EXPECT_EQ(enemy.animator->CurrentStateName(), "Idle");
    Ball ball = Flying({0, 0, 0}, {6, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return enemy.animator->CurrentStateName() == "Taunt"; }, 60));
    // The action must start while the ball is near the zone at x = 3, not at some later point on
    // its way to the enemy at x = 10.
    EXPECT_LT(ball.Position().x, 4.0f);
}

TEST_F(EnemyTest, AnAttackTriggerNotesTheBall) {
    Platform::SceneObject& zone = Create("AttackZone");
    zone.Transform().Position({3, 0, 0});
    zone.AddComponent<Platform::BoxCollider>().IsTrigger(true);
    auto& trigger = zone.AddComponent<EnemyAttackTrigger>();
    (void)Flying({0, 0, 0}, {6, 0, 0});
    // The ball needs about half a second to cover the 3 units at speed 6, so the flag has to come
    // up well on its way and stays the only effect looked at.
    ASSERT_TRUE(StepUntil([&] { return trigger.isHitted; }, 60));
}

}  // namespace
