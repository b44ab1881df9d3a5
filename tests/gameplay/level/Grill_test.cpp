/*
 * Drops a ball onto a grill plate and follows what happens after the catch: the ball is flattened,
 * shrunk and sunk while fluid streams under it, and then the cover transition is requested. The
 * fixture builds the emitter, the camera with its fluid renderer, and the trigger plate before a
 * test makes the ball. Tests wait for isGrilling and then read the ball, the engine's node list,
 * the fluid and the log of screen calls. That log grows in order, so comparing the whole string
 * checks both which calls came and how often.
 */
#include "gameplay/level/Grill.h"

#include <gtest/gtest.h>

#include "core/engine/KorEngine.h"
#include "gameplay/level/BallGrilling.h"
#include "gameplay/nodes/MainBallNode.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/fx/FluidEmitter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "template/game/GameData.h"
#include "template/game/MainSettings.h"
#include "platform/scene/World.h"

using namespace GameplayTesting;
using Korvel::Core::KorEngine;

namespace {

class GrillTest : public GameplayTest {
protected:
    GrillTest() {
        UseSettings(settings);
        // This number comes back in the screen log as "failed:4".
        Platform::World::FindFirst<GameData>()->SavedData().levelNumber = 4;
        screens = &MakeScreens();
        // The fluid: an emitter named "Emitter" and the main camera's renderer.
        Platform::SceneObject& emitter = Create("Emitter");
        emitter.AddComponent<Platform::FluidEmitterSphereShape>().Enabled(false);
        // The local scene object hides the member of the same name, so the member needs this->.
        this->emitter = &emitter.AddComponent<Platform::FluidEmitter>();
        emitter.AddComponent<Platform::FluidParticleRenderer>();
        Platform::SceneObject& view = Create("Main Camera");
        view.Tag(Platform::Camera::MAIN_CAMERA_TAG);
        view.Transform().Position({0, 2, -10});
        view.AddComponent<Platform::Camera>();
        fluid = &view.AddComponent<Platform::FluidRenderer>();
        // The renderer and the emitter's shape start disabled, so finding them enabled after the
        // catch shows that grilling switched them on.
        fluid->Enabled(false);
        // A grill plate under the ball's drop.
        Platform::SceneObject& grill = Create("Grill");
        // The plate is 1 high, so its top face is at -2 + 0.5 = -1.5, straight below a ball made
        // at the origin.
        grill.Transform().Position({0, -2, 0});
        grill.AddComponent<Platform::BoxCollider>().Size({4, 1, 4});
        grill.Get<Platform::BoxCollider>()->IsTrigger(true);
        grill.AddComponent<Grill>();
    }

    MainSettings settings;
    ScreensProbe* screens = nullptr;
    Platform::FluidEmitter* emitter = nullptr;
    Platform::FluidRenderer* fluid = nullptr;
};

TEST_F(GrillTest, TheBallIsCaughtFlattenedAndShrunkAndTheLevelReloadsBehindTheCover) {
    Ball ball = MakeBall({0, 0, 0});
    auto* grilling = ball.object->Get<BallGrilling>();
    world.Step();
    // Made ready at creation: the emitter off, drawn by the camera's renderer.
    EXPECT_FALSE(emitter->Enabled());
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_FALSE(fluid->particleRenderers.empty());
    EXPECT_EQ(fluid->particleRenderers.front().Get(),
              emitter->Get<Platform::FluidParticleRenderer>());

    ASSERT_TRUE(StepUntil([&] { return grilling->isGrilling; }, 120));
    // On the frame it is caught: reported with the saved level number, the ball leaves the
    // engine and loses its collider, the fluid streams under it.
    EXPECT_EQ(screens->calls.Joined(), "failed:4 hide-in-game");
    EXPECT_EQ(KorEngine::GetNodes<MainBallNode>()->Count(), 0);
    EXPECT_FALSE(ball.object->Get<Platform::Collider>()->Enabled());
    EXPECT_TRUE(fluid->Enabled());
    EXPECT_TRUE(emitter->Enabled());
    EXPECT_TRUE(emitter->Shape()->Enabled());
    EXPECT_NEAR(emitter->Transform().Position().y, ball.object->Transform().Position().y - 0.25f,
                0.05f);
    const glm::vec3 caughtAt = ball.object->Transform().Position();

    world.Step(3);
    EXPECT_EQ(ball.body->Constraints(), 126);
    world.StepSeconds(1.42f);
    EXPECT_NEAR(ball.object->Transform().LocalScale().y, 0.45f, 0.03f) << "flattened";
    // Only the height has changed by now: flattening comes before the shrink that takes x to zero.
    EXPECT_NEAR(ball.object->Transform().LocalScale().x, 1.0f, 1e-4f);
    // With the three frames and the 1.42 s before it, this is about 3.6 s after the catch.
    world.StepSeconds(2.15f);
    EXPECT_NEAR(ball.object->Transform().LocalScale().x, 0.0f, 1e-3f) << "shrunk";
    EXPECT_TRUE(ball.body->IsKinematic());
    EXPECT_FALSE(ball.shell->Object().ActiveSelf());
    EXPECT_FALSE(ball.ropeSegments->Object().ActiveSelf());
    EXPECT_LT(ball.object->Transform().Position().y, caughtAt.y - 0.5f) << "sinking";
    // The log is still unchanged, which places the transition request after the shrink, within the
    // next half second.
    EXPECT_EQ(screens->calls.Joined(), "failed:4 hide-in-game");

    world.StepSeconds(0.5f);
    EXPECT_EQ(screens->calls.Joined(), "failed:4 hide-in-game transition");
    EXPECT_FALSE(emitter->Shape()->Enabled());
    // The callback is only checked to be set. The test does not call it, so it stops short of the
    // reload itself.
    EXPECT_TRUE(static_cast<bool>(screens->onShowComplete));
}

TEST_F(GrillTest, ASecondContactDoesNotRunTheSequenceAgain) {
    Ball ball = MakeBall({0, 0, 0});
    auto* grilling = ball.object->Get<BallGrilling>();
    ASSERT_TRUE(StepUntil([&] { return grilling->isGrilling; }, 120));
    // The sequence is provoked twice, by a direct call and by a second fall with the collider
    // switched back on.
    grilling->StartGrill();
    ball.object->Get<Platform::Collider>()->Enabled(true);  // back through the grill
    ball.body->Position({0, 3, 0});
    // A full run requests the transition about 4 s after the catch, so 5 s is long enough for a
    // repeated run to add its calls to the log.
    world.StepSeconds(5.0f);
    EXPECT_EQ(screens->calls.Joined(), "failed:4 hide-in-game transition");
}

TEST_F(GrillTest, OnlyThePlayersBallIsGrilled) {
    Ball ball = MakeBall({0, 0, 0});
    // The ball keeps its BallGrilling component and its path, so the tag is the one thing that
    // differs from the other tests.
    ball.object->Tag("Untagged");
    world.StepSeconds(1.0f);
    EXPECT_FALSE(ball.object->Get<BallGrilling>()->isGrilling);
    EXPECT_TRUE(screens->calls.Empty());
}

}  // namespace
