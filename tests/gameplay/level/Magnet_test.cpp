#include "gameplay/level/Magnet.h"

#include <gtest/gtest.h>

#include "gameplay/support/GameplayTest.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

using namespace GameplayTesting;

namespace {

class MagnetTest : public GameplayTest {
protected:
    static constexpr float POWER = 20.0f;

    /// A magnet of reach 5 at the origin and a weightless ball at `aBallAt`.
    Ball MagnetAndBall(const glm::vec3& aBallAt) {
        Ball ball = MakeBall(aBallAt, false);
        Platform::SceneObject& object = Create("Magnet");
        magnet = &object.AddComponent<Magnet>();
        magnet->distance = 5.0f;
        magnet->power = POWER;
        return ball;
    }
    /// The ball's vertical speed change over `aFrames` frames, with it held in place.
    float Push(const Ball& aBall, int aFrames = 3) {
        const glm::vec3 at = aBall.body->Position();
        aBall.body->Velocity(glm::vec3(0.0f));
        world.Step(aFrames);
        const float dv = aBall.body->Velocity().y;
        aBall.body->Position(at);
        aBall.body->Velocity(glm::vec3(0.0f));
        return dv;
    }

    Magnet* magnet = nullptr;
};

TEST_F(MagnetTest, ABallWithinContactIsPushedUpAtOnceWhetherOrNotThePointerIsHeld) {
    Ball ball = MagnetAndBall({0, 1.0f, 0});
    world.Step(3);
    EXPECT_TRUE(magnet->IsPushing());
    EXPECT_TRUE(ball.body->UseGravity());
    EXPECT_GT(ball.body->Velocity().y, 0.0f);
}

TEST_F(MagnetTest, HoldingPullsTheBallTowardTheMagnetsHeightAndTheReleasePushesForGood) {
    // Above the magnet, so that a pull is downward and a push upward.
    Ball ball = MagnetAndBall({0, 3, 0});
    EXPECT_EQ(Push(ball), 0.0f) << "nothing before the pointer is held";
    EXPECT_FALSE(magnet->IsActive());

    Press();
    const float pulled = Push(ball);
    EXPECT_LT(pulled, 0.0f) << "pulled down toward the magnet";
    EXPECT_TRUE(magnet->IsActive());
    EXPECT_FALSE(magnet->IsPushing());
    EXPECT_FALSE(ball.body->UseGravity());

    Release();
    world.Step(2);
    EXPECT_TRUE(magnet->IsPushing());
    EXPECT_TRUE(ball.body->UseGravity());
    // Held again, it keeps pushing: the upward force beats gravity at power 20.
    Press();
    EXPECT_GT(Push(ball), 0.0f);
    // Out of reach it does nothing at all.
    ball.body->Position({0, 6, 0});
    ball.body->UseGravity(false);
    EXPECT_EQ(Push(ball), 0.0f);
}

TEST_F(MagnetTest, AReleaseWithoutAPullLeavesItIdle) {
    Ball ball = MagnetAndBall({0, 3, 0});
    Press();
    ball.body->Position({0, 8, 0});  // out of reach while held
    world.Step(2);
    Release();
    world.Step(2);
    EXPECT_FALSE(magnet->IsActive());
    EXPECT_FALSE(magnet->IsPushing());
}

}  // namespace
