/*
 * Checks when a ball's movement in z is frozen: near a plain spline, near a jump capsule or an
 * enemy, or while tied to a rope point. The spline cases run a ZControlSystem alone through
 * LockAfterStep, with the clamber values set by hand; the others step the whole world. The system
 * works out the lock afresh on each fixed step and keeps rotation freezes, so other position
 * freezes do not last.
 */
#include "gameplay/systems/ZControlSystem.h"

#include <gtest/gtest.h>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "gameplay/level/ConstrainController.h"
#include "gameplay/level/JumpCapsule.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/skills/RopeSkill.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Layers.h"
#include "platform/splines/Spline.h"
#include "platform/splines/TrackMarkers.h"

using namespace GameplayTesting;
using Platform::RigidbodyConstraints;

namespace {

class ZControlTest : public GameplayTest {
protected:
    // The ball is passed by value, but its members point at the real components, so writing
    // through the copy reaches the ball in the world.
    Ball Set(Ball aBall, Platform::Spline* aSpline, float aDistance) {
        aBall.clamber->nearestSpline = aSpline;
        aBall.clamber->distnacneToSpline = aDistance;
        return aBall;
    }
    // The rounded marker sits on the parent track and not on the spline object, so the system has
    // to look above the spline to find it.
    Platform::Spline& MakeSpline(bool aRounded) {
        Platform::SceneObject& track = Create("Escalator");
        if (aRounded) {
            track.AddComponent<Platform::RoundedSpline>();
        }
        Platform::SceneObject& splineObject = Create("Spline", &track.Transform());
        return splineObject.AddComponent<Platform::Spline>();
    }
    /// One physics step of the depth lock alone, with the clamber reading held fixed.
    int LockAfterStep(Ball& aBall, Platform::Spline* aSpline, float aDistance) {
        // The world is not stepped here, so nothing measures the spline again and overwrites these
        // two values before the system reads them.
        Set(aBall, aSpline, aDistance);
        ZControlSystem system;
        system.AddedToEngine();
        system.ExecuteFixed();
        return aBall.body->Constraints();
    }
};

TEST_F(ZControlTest, SplineLocksDepthUnlessRounded) {
    Ball ball = MakeBall({0, 5, 0}, false);
    Platform::Spline& plain = MakeSpline(false);
    Platform::Spline& rounded = MakeSpline(true);

    EXPECT_EQ(LockAfterStep(ball, &plain, 0.5f), RigidbodyConstraints::FREEZE_POSITION_Z);
    // The same ball was locked by the call before, so a result of 0 also shows that an old lock is
    // dropped.
    EXPECT_EQ(LockAfterStep(ball, &rounded, 0.5f), 0);
    EXPECT_EQ(LockAfterStep(ball, &plain, 0.7f), 0);  // strictly closer than 0.7
    EXPECT_EQ(LockAfterStep(ball, nullptr, 0.1f), 0);
}

TEST_F(ZControlTest, EveryStepKeepsOnlyRotationFreezesPlusTheLock) {
    Ball ball = MakeBall({0, 5, 0}, false);
    ball.body->Constraints(RigidbodyConstraints::FREEZE_ALL);
    world.Step(2);
    // The three position bits of FREEZE_ALL are gone and the three rotation bits remain, as
    // nothing near this ball asks for a depth lock.
    EXPECT_EQ(ball.body->Constraints(), RigidbodyConstraints::FREEZE_ROTATION);
}

TEST_F(ZControlTest, EnemyAndRopeLockDepthAJumpCapsuleMustBeCloserThanItsLimit) {
    Ball ball = MakeBall({0, 5, 0}, false);
    Platform::SceneObject& capsule = Create("JumpCapsule");
    capsule.Transform().Position({0.7f, 5, 0});
    capsule.AddComponent<JumpCapsule>();
    capsule.AddComponent<Korvel::Core::KorEntity>();
    Korvel::Core::KorEngine::AddEntity(capsule);
    world.Step(2);
    EXPECT_EQ(ball.body->Constraints() & RigidbodyConstraints::FREEZE_POSITION_Z, 0);

    // The limit is strict: at 0.7 from the ball the capsule left depth free, at 0.69 it locks it.
    capsule.Transform().Position({0.69f, 5, 0});
    world.Step(2);
    EXPECT_NE(ball.body->Constraints() & RigidbodyConstraints::FREEZE_POSITION_Z, 0);
    // Moved out of reach so that the next lock can only come from the enemy.
    capsule.Transform().Position({10, 5, 0});

    // An enemy's collider reaching into the sphere of radius 1 around the ball.
    Platform::SceneObject& enemy = Create("Enemy");
    enemy.Layer(Platform::Layers::ENEMY);
    // The centre is 1.3 away, outside the sphere, but with a radius of 0.4 the collider's surface
    // comes to 0.9, which is inside.
    enemy.Transform().Position({1.3f, 5, 0});
    enemy.AddComponent<Platform::SphereCollider>().Radius(0.4f);
    world.Step(2);
    EXPECT_NE(ball.body->Constraints() & RigidbodyConstraints::FREEZE_POSITION_Z, 0);
    enemy.SetActive(false);
    world.Step(2);
    EXPECT_EQ(ball.body->Constraints() & RigidbodyConstraints::FREEZE_POSITION_Z, 0);

    Platform::SceneObject& point = Create("RopePoint");
    // The connection is set directly on the skill, without starting it; a non-null point is enough
    // for the lock.
    ball.object->Get<RopeSkill>()->connectedRopePoint = &point.AddComponent<RopePoint>();
    world.Step(2);
    EXPECT_NE(ball.body->Constraints() & RigidbodyConstraints::FREEZE_POSITION_Z, 0);
}

TEST_F(ZControlTest, DepthLockHoldsZWhileTheBallIsPushedInDepth) {
    Ball ball = MakeBall({0, 5, 0}, false);
    Platform::SceneObject& point = Create("RopePoint");
    ball.object->Get<RopeSkill>()->connectedRopePoint = &point.AddComponent<RopePoint>();
    world.Step(2);
    // The push has an x part as well, to show that the lock holds depth alone.
    ball.body->Velocity({1, 0, 3});
    world.Step(30);
    EXPECT_NEAR(ball.Position().z, 0.0f, 1e-3f);
    EXPECT_GT(ball.Position().x, 0.2f);

    // Without the connection the same push in z must move the ball, which proves that the lock
    // held it before.
    ball.object->Get<RopeSkill>()->connectedRopePoint = nullptr;
    ball.body->Velocity({0, 0, 3});
    world.Step(30);
    EXPECT_GT(ball.Position().z, 0.5f);
}

TEST_F(ZControlTest, ConstraintTriggerFreezesUntilTheNextStep) {
    Ball ball = MakeBall({0, 5, 0}, true);
    Platform::SceneObject& trigger = Create("Constrain");
    trigger.Transform().Position({0, 3, 0});
    auto& box = trigger.AddComponent<Platform::BoxCollider>();
    box.Size({4, 0.5f, 4});
    box.IsTrigger(true);
    trigger.AddComponent<ConstrainController>().Constraints =
        RigidbodyConstraints::FREEZE_POSITION_X | RigidbodyConstraints::FREEZE_ROTATION_Z;

    int seen = 0;
    ASSERT_TRUE(StepUntil([&] {
        // Gathers the bits from every check, so that a freeze seen during the fall still counts at
        // the end.
        seen |= ball.body->Constraints();
        // The box spans y from 2.75 to 3.25, so below 2 the ball's centre has fallen well past it.
        return ball.Position().y < 2.0f;
    }));
    // The trigger's x freeze was wiped by the next step; its rotation freeze stayed.
    EXPECT_EQ(ball.body->Constraints(), RigidbodyConstraints::FREEZE_ROTATION_Z);
    EXPECT_NE(seen & RigidbodyConstraints::FREEZE_ROTATION_Z, 0);
}

}  // namespace
