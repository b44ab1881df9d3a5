#include "gameplay/skills/RopeSkill.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "gameplay/skills/SkillActivator.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/app/FrameLoop.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "support/Near.h"

using namespace GameplayTesting;
using Platform::RigidbodyConstraints;

namespace {

constexpr float STEP = 0.02f;  // one physics step per frame

// Rope points are open from level 2 in the shipped settings.
class RopeSkillTest : public GameplayTest {
protected:
    RopeSkillTest() : GameplayTest("Level3") {}

    [[nodiscard]] static float DistanceTo(const Ball& aBall, const RopePoint& aPoint) {
        return glm::distance(aBall.Position(), aPoint.Transform().Position());
    }
    /// Presses and holds until the ball hangs on a point; the point.
    RopePoint* HoldUntilHanging(Ball& aBall) {
        Press();
        StepUntil([&] { return aBall.rope->connectedRopePoint.Get() != nullptr; }, 120);
        return aBall.rope->connectedRopePoint.Get();
    }
};

TEST_F(RopeSkillTest, TheRopeReachesThePointAfterConnectionTimeAndTheBallHangsOnIt) {
    Ball ball = MakeBall({0, 0, 0}, false);
    RopePoint& point = MakeRopePoint({0, 3, 0}, 5.0f, 3.0f);
    ball.rope->connectionTime = 0.5f;
    world.Step();  // the points in reach are listed at the end of a frame
    Press();
    for (int frame = 1; frame <= 3; ++frame) {
        world.Step(1, 0.125f);
        EXPECT_EQ(&ball.activator->CurrentSkill(), ball.rope);
        EXPECT_TRUE(ball.rope->IsActive());
        EXPECT_EQ(ball.rope->connectedRopePoint.Get(), nullptr) << "frame " << frame;
    }
    world.Step(1, 0.125f);
    ASSERT_EQ(ball.rope->connectedRopePoint.Get(), &point);
    EXPECT_EQ(point.fixedJoint->ConnectedBody(), ball.body);
    EXPECT_FALSE(ball.body->UseGravity());

    // The segments' 0.5 s tweens, moving from the frame after the press, end one frame
    // later at 0, 1/4, 2/4 and 3/4 of the way along the rope, which points at the point.
    world.Step(1, 0.125f);
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 at = ball.ropeSegments->GetChild(i).LocalPosition();
        EXPECT_NEAR(at.z, 0.75f * static_cast<float>(i), 1e-3f) << "segment " << i;
        EXPECT_NEAR(glm::length(glm::vec2(at.x, at.y)), 0.0f, 1e-4f);
    }
    const glm::vec3 toPoint = glm::normalize(point.Transform().Position() - ball.Position());
    EXPECT_NEAR(glm::dot(ball.ropeSegments->Forward(), toPoint), 1.0f, 1e-3f);

    // Hanging locks the depth.
    world.Step();
    EXPECT_NE(ball.body->Constraints() & RigidbodyConstraints::FREEZE_POSITION_Z, 0);
}

TEST_F(RopeSkillTest, AHoldEndedEarlyKeepsTheTimeTheRopeWasOut) {
    Ball ball = MakeBall({0, 0, 0}, false);
    RopePoint& point = MakeRopePoint({0, 3, 0});
    ball.rope->connectionTime = 0.5f;
    world.Step();
    Press();
    world.Step(2, 0.125f);
    Release();
    world.Step(1, 0.125f);
    EXPECT_FALSE(ball.rope->IsActive());
    EXPECT_EQ(ball.rope->connectedRopePoint.Get(), nullptr);
    EXPECT_EQ(point.fixedJoint->ConnectedBody(), nullptr);
    world.StepSeconds(1.0f);  // the rope retracts over 1 s
    EXPECT_EQ(ball.ropeSegments->GetChild(3).LocalPosition(), glm::vec3(0.0f));

    // 0.25 s were spent: the next hold needs two more frames, not four.
    Press();
    world.Step(1, 0.125f);
    EXPECT_EQ(ball.rope->connectedRopePoint.Get(), nullptr);
    world.Step(1, 0.125f);
    EXPECT_EQ(ball.rope->connectedRopePoint.Get(), &point);
}

TEST_F(RopeSkillTest, TheHangingBallIsDrawnInAtOneUnitPerSecondDownToItsHangingDistance) {
    Ball ball = MakeBall({0, 0, 0}, false);
    RopePoint& point = MakeRopePoint({0, 3, 0}, 5.0f, 2.0f);
    // Held still (frozen in every axis) so that only the drawing in moves the ball.
    const int hinge = point.rigidbody->Constraints();
    point.rigidbody->Constraints(RigidbodyConstraints::FREEZE_ALL);
    ball.rope->connectionTime = STEP;
    world.Step(1, STEP);
    ASSERT_NE(HoldUntilHanging(ball), nullptr);

    float distance = DistanceTo(ball, point);
    ASSERT_NEAR(distance, 3.0f, 1e-3f);
    int steps = 0;
    while (steps < 45) {
        world.Step(1, STEP);
        const int stepped = Platform::FrameLoop::StepsLastFrame();
        steps += stepped;
        const float now = DistanceTo(ball, point);
        EXPECT_NEAR(distance - now, 0.02f * static_cast<float>(stepped), 1e-4f) << steps;
        distance = now;
    }
    // Down to 2 it stops; let spin again, the swing keeps it there.
    world.Step(10, STEP);
    EXPECT_NEAR(DistanceTo(ball, point), 2.0f, 0.02f);
    point.rigidbody->Constraints(hinge);
    world.Step(60, STEP);
    EXPECT_NEAR(DistanceTo(ball, point), 2.0f, 0.03f);
    EXPECT_TRUE(ball.rope->IsActive());
}

TEST_F(RopeSkillTest, LettingGoPushesTheBallAlongItsMotionAndGivesGravityBack) {
    Ball ball = MakeBall({0, 0, 0}, true);
    RopePoint& point = MakeRopePoint({0, 3, 0});
    ball.rope->connectionTime = 0.05f;
    world.Step();
    ASSERT_NE(HoldUntilHanging(ball), nullptr);
    EXPECT_FALSE(ball.body->UseGravity());
    world.Step(10, STEP);

    ball.body->Velocity({3, 4, 0});
    Release();
    world.Step(1, 0.0001f);  // no physics step: only the release acts on the velocity
    ASSERT_EQ(Platform::FrameLoop::StepsLastFrame(), 0);
    EXPECT_TRUE(TestSupport::Near(ball.body->Velocity(), {4.2f, 5.6f, 0.0f}));
    EXPECT_TRUE(ball.body->UseGravity());
    EXPECT_EQ(ball.rope->connectedRopePoint.Get(), nullptr);
    EXPECT_EQ(point.fixedJoint->ConnectedBody(), nullptr);
    EXPECT_FALSE(ball.rope->IsActive());

    // Free again: it flies off and falls; the rope is back in within a second.
    world.StepSeconds(1.0f);
    EXPECT_LT(ball.body->Velocity().y, 0.0f);
    EXPECT_EQ(ball.ropeSegments->GetChild(3).LocalPosition(), glm::vec3(0.0f));
}

TEST_F(RopeSkillTest, AFastStopLetsGoWithoutAPushAndRetractsTheRopeAtOnce) {
    Ball ball = MakeBall({0, 0, 0}, true);
    RopePoint& point = MakeRopePoint({0, 3, 0});
    ball.rope->connectionTime = 0.05f;
    world.Step();
    ASSERT_NE(HoldUntilHanging(ball), nullptr);
    world.StepSeconds(0.5f);  // the rope is all the way out

    ball.body->Velocity({3, 4, 0});
    ball.rope->FastStopSkill();  // no caller in the game: the press handling never fast-stops
    EXPECT_EQ(ball.body->Velocity(), glm::vec3(3, 4, 0));
    EXPECT_TRUE(ball.body->UseGravity());
    EXPECT_FALSE(ball.rope->IsActive());
    EXPECT_EQ(ball.rope->connectedRopePoint.Get(), nullptr);
    EXPECT_EQ(point.fixedJoint->ConnectedBody(), nullptr);
    Release();  // held on, the skill would throw the rope again
    world.StepSeconds(0.15f);
    EXPECT_EQ(ball.ropeSegments->GetChild(3).LocalPosition(), glm::vec3(0.0f));
}

TEST_F(RopeSkillTest, APointThatVanishesUnderTheHangingBallLetsItFallAtOnceWithoutAPush) {
    Ball ball = MakeBall({0, 0, 0}, true);
    RopePoint& point = MakeRopePoint({0, 3, 0});
    ball.rope->connectionTime = 0.05f;
    world.Step();
    ASSERT_NE(HoldUntilHanging(ball), nullptr);
    Platform::World::Destroy(point.Object());
    world.Step(5);
    EXPECT_EQ(ball.rope->connectedRopePoint.Get(), nullptr);
    EXPECT_EQ(ball.body->Constraints() & RigidbodyConstraints::FREEZE_POSITION_Z, 0);
    EXPECT_TRUE(ball.body->UseGravity());  // falling while the finger is still down
    const glm::vec3 falling = ball.body->Velocity();
    Release();
    world.Step();
    EXPECT_TRUE(ball.body->UseGravity());
    // Only gravity changed the velocity over the step: the release gave no push.
    EXPECT_NEAR(ball.body->Velocity().x, falling.x, 1e-4f);
    EXPECT_NEAR(ball.body->Velocity().z, falling.z, 1e-4f);
    EXPECT_GT(ball.body->Velocity().y, falling.y - 1.0f);
}

TEST_F(RopeSkillTest, ARopePointWithoutItsJointIsNeverOffered) {
    Ball ball = MakeBall({0, 0, 0}, false);
    RopePoint& point = MakeRopePoint({0, 2, 0});
    ball.rope->connectionTime = 0.05f;
    Platform::World::Destroy(*point.fixedJoint.Get());
    world.Step(2);
    ASSERT_FALSE(point.fixedJoint);
    EXPECT_TRUE(ball.rope->availablePoints.empty());
    Press();
    world.Step(30);
    EXPECT_FALSE(ball.rope->IsActive());
    EXPECT_EQ(ball.rope->connectedRopePoint.Get(), nullptr);
}

// The point let go of last is skipped while another is in reach, and taken again alone.
class RopeSkillNextPointTest : public RopeSkillTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RopeSkillNextPointTest, ThePointLetGoOfLastIsTakenOnlyWhenAlone) {
    const bool withOther = GetParam();
    Ball ball = MakeBall({0, 0, 0}, false);
    RopePoint& first = MakeRopePoint({0, 2, 0});
    RopePoint* other = withOther ? &MakeRopePoint({3, 2, 0}) : nullptr;
    ball.rope->connectionTime = 0.05f;
    world.Step();
    ASSERT_EQ(HoldUntilHanging(ball), &first);  // the nearer one
    Release();
    world.Step();
    ASSERT_EQ(ball.rope->availablePoints.size(), withOther ? 2u : 1u);
    ASSERT_EQ(ball.rope->availablePoints.front().Get(), &first);  // still the nearest

    RopePoint* next = HoldUntilHanging(ball);
    EXPECT_EQ(next, withOther ? other : &first);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAnotherPoint, RopeSkillNextPointTest, ::testing::Bool());

}  // namespace
