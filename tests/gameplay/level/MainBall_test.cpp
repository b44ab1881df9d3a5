/*
 * Tests the ball's contact with the level: a hard landing starts its splash particles, a light
 * touch does not, and the ball rolls through a tube piece from one end to the other. Each test
 * builds its own surface and ball, then steps the physics and reads the result.
 */
#include "gameplay/level/MainBall.h"

#include <gtest/gtest.h>

#include "gameplay/support/GameplayTest.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/splines/Spline.h"
#include "platform/splines/TrackGenerators.h"

using namespace GameplayTesting;

namespace {

class MainBallTest : public GameplayTest {
protected:
    Platform::ParticleSystem& SplashOn(Ball& aBall) {
        Platform::SceneObject& object = Create("Splash", &aBall.object->Transform());
        // The object is inactive while the system is added and playOnAwake is cleared, so
        // activating it does not start the splash. Playback seen later then comes from the
        // landing.
        object.SetActive(false);
        auto& splash = object.AddComponent<Platform::ParticleSystem>();
        splash.playOnAwake = false;
        splash.looping = false;
        object.SetActive(true);
        aBall.object->Get<MainBall>()->splashParticles = &splash;
        return splash;
    }
    void Floor(float aTop) {
        Platform::SceneObject& floor = Create("Floor");
        // The box is 1 high, so a centre half a unit lower puts its top face at aTop.
        floor.Transform().Position({0, aTop - 0.5f, 0});
        floor.AddComponent<Platform::BoxCollider>().Size({20, 1, 20});
    }
};

TEST_F(MainBallTest, AHardLandingSplashes) {
    Floor(0.0f);
    Ball ball = MakeBall({0, 4, 0});
    Platform::ParticleSystem& splash = SplashOn(ball);
    // The ball rests at 0.5, so 0.6 is just before contact; the three further steps let it land.
    ASSERT_TRUE(StepUntil([&] { return ball.Position().y < 0.6f; }));
    world.Step(3);
    EXPECT_TRUE(splash.IsEmitting() || splash.IsPlaying());
}

TEST_F(MainBallTest, ASoftTouchDoesNotSplash) {
    Floor(0.0f);
    // Set down just above the floor: the impulse of the touch is far below the threshold.
    Ball ball = MakeBall({0, 0.52f, 0});
    Platform::ParticleSystem& splash = SplashOn(ball);
    world.Step(30);
    // Resting at 0.5 proves that the ball did touch the floor, so the missing splash is not for
    // want of contact.
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    EXPECT_FALSE(splash.IsPlaying());
}

TEST_F(MainBallTest, TheBallRollsDownATubeUnderGravity) {
    // The authored tube piece.
    Platform::SceneObject* track =
        Platform::Resources::Instantiate("Pieces/Tube", &level->Transform());
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->Get<Platform::TubeGenerator>(), nullptr);
    Platform::Spline& spline = *track->GetInChildren<Platform::Spline>();
    world.Step();
    const glm::vec3 start = spline.InterpolateWorld(0.02f);
    // Starting 0.45 below the axis sets the ball close to the tube's lower wall, within the 0.55
    // allowed at the end.
    Ball ball = MakeBall(start - glm::vec3(0, 0.45f, 0));

    ASSERT_TRUE(
        StepUntil([&] { return spline.GetNearestPointWorld(ball.Position()).tf > 0.99f; }, 900));
    // Inside the tube on the way: never more than radius - ball radius from its axis.
    EXPECT_LT(glm::distance(spline.GetNearestPointWorld(ball.Position()).point, ball.Position()),
              0.55f);
}

}  // namespace
