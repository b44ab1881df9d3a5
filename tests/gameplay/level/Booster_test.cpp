/*
 * Plays booster, force trigger and gravity trigger level pieces against moving bodies and checks
 * what each does to velocity, constraints and gravity. The pieces are loaded from resources, so
 * the tests cover their authored set-up as well as the code. Each test places a piece, sets a body
 * moving and steps the world until an effect shows, with a step limit that turns a missing effect
 * into a failure. It then steps on to check that the effect lasts, stops or does not repeat.
 */
#include "gameplay/level/Booster.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "gameplay/support/GameplayTest.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

using namespace GameplayTesting;

namespace {

class BoosterTest : public GameplayTest {
protected:
    // Throws when the piece does not load: the helper returns a reference, so it has no null to
    // hand back and cannot use the fatal gtest assertions, which need a void function.
    Platform::SceneObject& Piece(const char* aName, const glm::vec3& aAt) {
        Platform::SceneObject* object = Platform::Resources::Instantiate(aName, &level->Transform());
        if (object == nullptr) {
            throw std::runtime_error(std::string("the level piece ") + aName + " did not load");
        }
        object->Transform().Position(aAt);
        return *object;
    }
    /// A body that is not the ball: a crate of radius 0.5.
    Platform::Rigidbody& Crate(const glm::vec3& aAt, bool aUseGravity = true) {
        Platform::SceneObject& crate = Create("Crate");
        crate.Transform().Position(aAt);
        auto& body = crate.AddComponent<Platform::Rigidbody>();
        body.UseGravity(aUseGravity);
        crate.AddComponent<Platform::SphereCollider>().Radius(0.5f);
        return body;
    }
};

TEST_F(BoosterTest, AHitPlaysBoostWhoseKickFrameShootsTheBodyOnAndRewritesItsConstraints) {
    Platform::SceneObject& booster = Piece("Pieces/Booster", {0, 0, 0});
    auto* animator = booster.Get<Platform::Animator>();
    Ball ball = MakeBall({0, 0.8f, 0});
    // Starts with both rotation and z frozen, so the later exact comparison shows that the kick
    // frees the rotation and keeps z frozen.
    ball.body->Constraints(Platform::RigidbodyConstraints::FREEZE_ROTATION |
                           Platform::RigidbodyConstraints::FREEZE_POSITION_Z);
    ASSERT_TRUE(StepUntil([&] { return animator->IsInState("Boost"); }, 60));
    // Entering the state must not move the ball yet. The push belongs to a later frame of the
    // clip, so a kick given directly on the hit would fail here.
    EXPECT_LT(ball.body->Velocity().x, 1.0f) << "not before the kick frame";
    EXPECT_NE(ball.body->Constraints() & Platform::RigidbodyConstraints::FREEZE_ROTATION, 0);
    ASSERT_TRUE(StepUntil([&] { return ball.body->Velocity().x > 20.0f; }, 30));
    EXPECT_NEAR(ball.body->Velocity().x, 30.0f, 0.5f);
    EXPECT_EQ(ball.body->Constraints(), Platform::RigidbodyConstraints::FREEZE_POSITION_Z);
    // The clip plays out and the booster waits for the next hit.
    ASSERT_TRUE(StepUntil([&] { return animator->IsInState("Idle"); }, 60));
}

TEST_F(BoosterTest, AForceTriggerGivesAnyBodyItsVelocityChange) {
    Platform::SceneObject& trigger = Piece("Pieces/ForceTrigger", {2, 0, 0});
    trigger.Get<ForceBooster>()->force = {0, 8, 1};
    Platform::Rigidbody& crate = Crate({0, 0, 0}, false);
    // With gravity off and no vertical speed, a y above 0 can only come from the trigger. The
    // force is added to the velocity the crate already has: (5, 0, 0) + (0, 8, 1) = (5, 8, 1).
    crate.Velocity({5, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return crate.Velocity().y > 0.0f; }, 60));
    const glm::vec3 v = crate.Velocity();
    EXPECT_NEAR(v.x, 5.0f, 1e-3f);
    EXPECT_NEAR(v.y, 8.0f, 1e-3f);
    EXPECT_NEAR(v.z, 1.0f, 1e-3f);
    // A force applied on every step inside the trigger would have pushed y well past 8 by now.
    world.Step(20);
    EXPECT_NEAR(crate.Velocity().y, 8.0f, 1e-3f) << "once, on entering";
}

TEST_F(BoosterTest, AGravityTriggerLetsABodyFloatInsideAndFallAgainOutside) {
    Platform::SceneObject& trigger = Piece("Pieces/GravityTrigger", {3, 0, 0});
    ASSERT_FALSE(trigger.Get<GravityTrigger>()->useGravity);
    Platform::Rigidbody& crate = Crate({0, 0, 0}, true);
    crate.Velocity({6, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return !crate.UseGravity(); }, 60));
    const float heightInside = crate.Position().y;
    // The crate has been falling on its way in, so this speed is below zero. The trigger takes
    // away the acceleration and leaves the speed, which is why the check compares with this value
    // and not with 0.
    const float fallInside = crate.Velocity().y;
    world.Step(10);
    // Makes sure the crate has not travelled far past the trigger at x = 3, where gravity would be
    // back and the next check would mean nothing.
    EXPECT_TRUE(crate.Position().x < 5.0f);
    EXPECT_NEAR(crate.Velocity().y, fallInside, 1e-4f) << "floating: no more fall";
    ASSERT_TRUE(StepUntil([&] { return crate.UseGravity(); }, 60));
    EXPECT_GT(crate.Position().x, 4.5f);
    world.Step(20);
    EXPECT_LT(crate.Position().y, heightInside - 0.1f) << "falling again";
}

}  // namespace
