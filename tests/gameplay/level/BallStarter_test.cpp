// The start area, the pointer plane and the developer's time scale.
#include "gameplay/level/BallStarter.h"

#include <gtest/gtest.h>

#include "gameplay/level/RaycastPlane.h"
#include "gameplay/level/TimeScale.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/input/Input.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

using namespace GameplayTesting;

namespace {

using StartAreaTest = GameplayTest;

// Runs the same number of frames before and after Release, so the fall can be put down to the
// release and not to the time passed.
TEST_F(StartAreaTest, TheBallWaitsWithGravityOffUntilReleased) {
    Ball ball = MakeBall({0, 5, 0}, false);
    // Returns a reference to a component owned by the scene object, so it stays valid after the
    // lambda ends.
    auto cylinder = [&](const char* aName, float aX) -> Platform::Rigidbody& {
        Platform::SceneObject& object = Create(aName);
        object.Transform().Position({aX, 5, 0});
        object.AddComponent<Platform::CapsuleCollider>();
        auto& body = object.AddComponent<Platform::Rigidbody>();
        // Off as in the authored start area; Release has to switch it on for the cylinders to
        // fall.
        body.UseGravity(false);
        return body;
    };
    auto& starter = Create("Start").AddComponent<BallStarter>();
    starter.ball = ball.body;
    starter.leftCylinder = &cylinder("Left", -2.0f);
    starter.rightCylinder = &cylinder("Right", 2.0f);
    world.Step(30);
    EXPECT_NEAR(ball.Position().y, 5.0f, 1e-3f);

    starter.Release();
    world.Step(30);
    EXPECT_LT(ball.Position().y, 4.0f);
    EXPECT_LT(starter.leftCylinder->Position().y, 4.0f);
    EXPECT_LT(starter.rightCylinder->Position().y, 4.0f);
}

TEST_F(StartAreaTest, RaycastPlaneFollowsTheBallAtDepthZero) {
    // The ball starts at depth 2, so a plane that copied the whole position would fail the check
    // for exactly 0.
    Ball ball = MakeBall({1, 5, 2});
    auto& plane = Create("Plane").AddComponent<RaycastPlane>();
    plane.mainBall = &ball.object->Transform();
    world.Step(20);
    const glm::vec3 at = plane.Transform().Position();
    // x is held tightly, as the ball falls straight down; y needs slack.
    EXPECT_NEAR(at.x, ball.Position().x, 1e-4f);
    EXPECT_NEAR(at.y, ball.Position().y, 0.2f);  // the ball falls on after the plane's update
    EXPECT_EQ(at.z, 0.0f);
}

TEST_F(StartAreaTest, TimeScaleIsSetAtStartAndSpaceTogglesPause) {
    Platform::SceneObject& object = Create("Clock");
    // Set before the first frame, so the component finds it when it starts.
    object.AddComponent<TimeScale>().timeScale = 1.0f;
    world.Step();
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
    EXPECT_EQ(object.Name(), "Clock");  // named only while faster than real time

    auto pressSpace = [&] {
        Platform::Input::Feed(Platform::DeviceEvent::Keyboard(Platform::DeviceEvent::Type::KeyDown,
                                                              Platform::Key::Space));
        Platform::Input::Feed(Platform::DeviceEvent::Keyboard(Platform::DeviceEvent::Type::KeyUp,
                                                              Platform::Key::Space));
        world.Step(2);
    };
    // The presses go from 1 to 0 and then to 2: resuming does not restore the scale from before
    // the pause.
    pressSpace();
    EXPECT_EQ(Platform::Time::TimeScale(), 0.0f);
    pressSpace();
    EXPECT_EQ(Platform::Time::TimeScale(), 2.0f);
    world.Step();
    // rfind with position 0 tests for a prefix; the number after it is left open.
    EXPECT_EQ(object.Name().rfind("Time:  ", 0), 0u) << object.Name();
}

}  // namespace
