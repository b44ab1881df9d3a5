/*
 * Sends a ball sideways through a trigger slab and measures its speed on the far side. A ball
 * above the limit is brought down to it, a slower one keeps its speed, and a body without MainBall
 * is ignored.
 */
#include "gameplay/level/SpeedFixTrigger.h"

#include <gtest/gtest.h>

#include "gameplay/level/MainBall.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"

using namespace GameplayTesting;

namespace {

class SpeedFixTest : public GameplayTest {
protected:
    void Trigger(float aMaxSpeed) {
        Platform::SceneObject& object = Create("SpeedFix");
        object.Transform().Position({3, 5, 0});
        auto& box = object.AddComponent<Platform::BoxCollider>();
        // The slab spans x from 2.75 to 3.25, across the path of a ball that starts at x = 0.
        box.Size({0.5f, 4, 4});
        box.IsTrigger(true);
        object.AddComponent<SpeedFixTrigger>().maxSpeed = aMaxSpeed;
    }
    /// The ball's speed once it has gone through the trigger at `aSpeed`.
    float SpeedAfter(float aSpeed, bool aIsBall = true) {
        Ball ball = MakeBall({0, 5, 0}, false);
        if (!aIsBall) {
            // Disabled first, so that the component is off even before its removal takes effect.
            ball.object->Get<MainBall>()->Enabled(false);
            Platform::World::Destroy(*ball.object->Get<MainBall>());
        }
        ball.body->Velocity({aSpeed, 0, 0});
        // At 60 frames a second this is 2/3 s: a ball at speed 6 covers 4 units and is clear of
        // the slab.
        world.Step(40);
        return glm::length(ball.body->Velocity());
    }
};

TEST_F(SpeedFixTest, AFastBallLeavesJustUnderTheLimit) {
    Trigger(8.0f);
    const float speed = SpeedAfter(10.0f);
    EXPECT_LE(speed, 8.0f);
    // 7.92 is 99% of the limit of 8.
    EXPECT_GE(speed, 7.92f);
}

TEST_F(SpeedFixTest, ASlowBallIsLeftAlone) {
    Trigger(8.0f);
    EXPECT_NEAR(SpeedAfter(6.0f), 6.0f, 1e-3f);
}

TEST_F(SpeedFixTest, ALimitOfZeroStopsTheBall) {
    Trigger(0.0f);
    EXPECT_NEAR(SpeedAfter(10.0f), 0.0f, 1e-3f);
}

TEST_F(SpeedFixTest, OnlyTheBallIsSlowed) {
    Trigger(0.0f);
    EXPECT_NEAR(SpeedAfter(10.0f, /*aIsBall=*/false), 10.0f, 1e-3f);
}

}  // namespace
