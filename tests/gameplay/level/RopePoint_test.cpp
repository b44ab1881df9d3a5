#include "gameplay/level/RopePoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/skills/RopeSkill.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

using namespace GameplayTesting;
using Platform::RigidbodyConstraints;

namespace {

constexpr float STEP = 0.02f;

/// Writes down the spin the point has given itself in each physics step while it holds
/// the ball. It joins the point after the point's own components, so it runs after them.
class SpinProbe final : public Platform::Component {
public:
    std::vector<float> spins;
    void FixedUpdate() override {
        if (Object().Get<RopePoint>()->IsHolding()) {
            spins.push_back(Object().Get<Platform::Rigidbody>()->AngularVelocity().z);
        }
    }
};

// Rope points are open from level 2 in the shipped settings.
class RopePointTest : public GameplayTest {
protected:
    RopePointTest() : GameplayTest("Level3") {}

    /// The ball hanging from `aPoint` after holding the pointer.
    void Hang(Ball& aBall, RopePoint& aPoint) {
        aBall.rope->connectionTime = 0.05f;
        world.Step(1, STEP);
        Press();
        ASSERT_TRUE(StepUntil([&] { return aBall.rope->connectedRopePoint.Get() == &aPoint; }, 60));
    }
    /// The ball's angle around the point, counter-clockwise from straight below.
    [[nodiscard]] static float AngleAround(const Ball& aBall, const RopePoint& aPoint) {
        const glm::vec3 offset = aBall.Position() - aPoint.Transform().Position();
        return std::atan2(offset.x, -offset.y);
    }
};

TEST_F(RopePointTest, TheLevelPieceSwingsTheHangingBallAroundItAtASteadyRate) {
    Ball ball = MakeBall({0, 0, 0}, true);
    RopePoint& point = MakeRopePoint({0, 2, 0}, 5.0f, 2.0f);
    ASSERT_NE(point.Object().GetInChildren<RopeCenter>(), nullptr);
    ASSERT_NE(point.Object().GetInChildren<RopeGear>(), nullptr);
    Hang(ball, point);
    world.Step(10, STEP);

    const float before = AngleAround(ball, point);
    world.Step(20, STEP);  // 0.4 s at 2.5 rad/s
    EXPECT_NEAR(AngleAround(ball, point) - before, 1.0f, 0.1f);
    EXPECT_NEAR(point.rigidbody->AngularVelocity().z, 2.5f, 0.05f);
    EXPECT_NEAR(glm::distance(ball.Position(), point.Transform().Position()), 2.0f, 0.05f);
    EXPECT_NEAR(ball.Position().z, 0.0f, 1e-3f);
    // The anchor only turns.
    EXPECT_NEAR(glm::distance(point.Transform().Position(), glm::vec3(0, 2, 0)), 0.0f, 1e-5f);

    // Let go, the point stops being driven and the ball falls free.
    Release();
    world.Step(1, STEP);
    const float spinAfter = point.rigidbody->AngularVelocity().z;
    world.Step(30, STEP);
    EXPECT_NEAR(point.rigidbody->AngularVelocity().z, spinAfter, 1e-3f);
    EXPECT_GT(glm::distance(ball.Position(), point.Transform().Position()), 2.5f);
}

TEST_F(RopePointTest, ABlockedSpinReversesOnTheEleventhStep) {
    Ball ball = MakeBall({0, 0, 0}, false);
    RopePoint& point = MakeRopePoint({0, 2, 0}, 5.0f, 2.0f);
    // Frozen in every axis, the anchor's spin stays at 0 whatever it is given.
    point.rigidbody->Constraints(RigidbodyConstraints::FREEZE_ALL);
    auto& probe = point.Object().AddComponent<SpinProbe>();
    Hang(ball, point);
    ASSERT_TRUE(StepUntil([&] { return probe.spins.size() >= 12; }, 30));

    for (std::size_t step = 0; step < 12; ++step) {
        const float expected = step == 10 ? -2.5f : 2.5f;  // the 11th step reverses
        EXPECT_EQ(probe.spins[step], expected) << "step " << step + 1;
    }
    EXPECT_LT(point.counter, 6);  // counting starts over after a reversal
}

TEST_F(RopePointTest, ASwingStoppedByAWallTurnsBack) {
    Ball ball = MakeBall({0, 0, 0}, false);
    RopePoint& point = MakeRopePoint({0, 2, 0}, 5.0f, 2.0f);
    Platform::SceneObject& wall = Create("Wall");
    wall.Transform().Position({1.5f, 0.5f, 0});
    wall.AddComponent<Platform::BoxCollider>().Size({0.5f, 3.0f, 3.0f});
    Hang(ball, point);

    // It swings towards +x into the wall, stalls there and comes back the other way.
    float furthest = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            furthest = std::max(furthest, ball.Position().x);
            return ball.Position().x < -0.5f;
        },
        150));
    EXPECT_GT(furthest, 0.6f);
    EXPECT_LT(furthest, 1.25f);  // the wall's face: the ball never got through
    EXPECT_NEAR(point.rigidbody->AngularVelocity().z, -2.5f, 0.1f);
}

}  // namespace
