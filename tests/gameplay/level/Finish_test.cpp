/*
 * Checks the end of a level: a finish that draws the ball in, slows it down and brings up the
 * debriefing on contact. The finish has two colliders with separate roles. Entering the outer
 * trigger sphere makes the ball the drawn player, and hitting the solid box in the middle ends the
 * level. A probe in place of the real screens records the calls it gets in order, so the tests can
 * check both their sequence and that they come once.
 */
#include "gameplay/level/Finish.h"

#include <gtest/gtest.h>

#include "gameplay/support/GameplayTest.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/geometry/MeshBuilders.h"

using namespace GameplayTesting;

namespace {

class FinishTest : public GameplayTest {
protected:
    FinishTest() {
        screens = &MakeScreens();
        Platform::SceneObject& object = Create("Finish");
        object.SetActive(false);
        object.Transform().Position({10, 0, 0});
        // The solid box reaches 0.5 from the centre and lies well inside the trigger of radius 3,
        // so a ball rolling in is drawn first and hits later.
        object.AddComponent<Platform::BoxCollider>().Size({1, 1, 1});
        auto& zone = object.AddComponent<Platform::SphereCollider>();
        zone.Radius(3.0f);
        zone.IsTrigger(true);
        finish = &object.AddComponent<Finish>();
        Platform::SceneObject& burst = Create("Gold", &object.Transform());
        gold = &burst.AddComponent<Platform::ParticleSystem>();
        gold->playOnAwake = false;
        finish->gold = gold;
        object.SetActive(true);
    }
    Platform::Rigidbody& Crate(const glm::vec3& aAt) {
        Platform::SceneObject& crate = Create("Fragment");
        crate.Transform().Position(aAt);
        auto& body = crate.AddComponent<Platform::Rigidbody>();
        body.UseGravity(false);
        crate.AddComponent<Platform::SphereCollider>().Radius(0.2f);
        return body;
    }

    // Set by the constructor and pointing at objects that belong to the scene; the fixture does
    // not delete them.
    ScreensProbe* screens = nullptr;
    Finish* finish = nullptr;
    Platform::ParticleSystem* gold = nullptr;
};

TEST_F(FinishTest, TheTriggerDrawsTheBallInWithAPullOf300OverTheDistanceSquared) {
    Ball ball = MakeBall({7.5f, 0, 0}, false);  // 2.5 away: inside the trigger
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(finish->player); }, 10));
    EXPECT_EQ(finish->player.Get(), ball.body);
    // At 2 from the finish the pull is 300 / 4 = 75, so one 0.02 s step adds 1.5.
    ball.body->Position({8, 0, 0});
    ball.body->Velocity(glm::vec3(0.0f));
    // Stops at the first velocity that is not zero, so exactly one step of pull is measured: 75 ×
    // 0.02 = 1.5 towards the finish.
    ASSERT_TRUE(StepUntil([&] { return ball.body->Velocity().x != 0.0f; }, 5));
    EXPECT_NEAR(ball.body->Velocity().x, 75.0f * 0.02f, 0.01f);
    EXPECT_NEAR(ball.body->Velocity().y, 0.0f, 1e-4f);
}

TEST_F(FinishTest, ADrawnBallFasterThanEightIsSlowedToFive) {
    Ball ball = MakeBall({7.5f, 0, 0}, false);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(finish->player); }, 10));
    ball.body->Position({10, 2.5f, 0});
    // 9 is above the limit of 8. Moving at right angles to the pull keeps the pull from braking
    // the ball, so the drop in speed must come from the cut.
    ball.body->Velocity({0, 0, 9});  // across the pull
    ASSERT_TRUE(StepUntil([&] { return glm::length(ball.body->Velocity()) < 8.0f; }, 5));
    // Cut to 5 after the pull was added, which the step then applies: 5 + 1.9 × 0.02 at most.
    EXPECT_NEAR(glm::length(ball.body->Velocity()), 5.0f, 0.1f);
}

TEST_F(FinishTest, TheBallHittingTheFinishEndsTheLevelOnce) {
    Ball ball = MakeBall({5, 0, 0}, false);
    // Gives the ball a renderer on a child object, so the check below also covers parts that hang
    // under it.
    Create("Face", &ball.object->Transform())
        .AddComponent<Platform::MeshRenderer>(Platform::MeshBuilders::Sphere());
    ball.body->Velocity({4, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return finish->IsFinished(); }, 120));
    // The in-game screen has to be hidden before the debriefing is shown, and each call is made
    // once.
    EXPECT_EQ(screens->calls.Joined(), "hide-in-game debriefing");
    EXPECT_FALSE(ball.body->UseGravity());
    EXPECT_EQ(finish->player.Get(), nullptr) << "no longer drawn";
    for (auto* mesh : ball.object->GetAllInChildren<Platform::MeshRenderer>(true)) {
        EXPECT_FALSE(mesh->Enabled()) << "the ball vanishes";
    }
    EXPECT_TRUE(gold->IsPlaying());
    // The box is centred at x = 10 with a half width of 0.5, so a ball coming from the left
    // touches it at 9.5. The burst is moved there from the finish's own position.
    EXPECT_NEAR(gold->Transform().Position().x, 9.5f, 0.1f) << "where the ball hit";

    // Whatever hits the finish later changes nothing: the level is completed once.
    ball.body->Position({5, 0, 0});
    ball.body->Velocity({6, 0, 0});
    // Joins the returning ball from another side. At speed 6 both cover their distance in under a
    // second, so the 2 seconds below take in both hits.
    Crate({10, 3, 0}).Velocity({0, -6, 0});
    world.StepSeconds(2.0f);
    EXPECT_EQ(screens->calls.Joined(), "hide-in-game debriefing");
}

TEST_F(FinishTest, AnyBodyHittingTheFinishFirstBringsUpTheDebriefing) {
    // At 4 above the centre it starts outside the trigger, whose radius is 3, and there is no ball
    // in this test at all. The level must end on the contact alone, without a drawn player.
    Platform::Rigidbody& fragment = Crate({10, 4, 0});  // above the trigger
    fragment.Velocity({0, -8, 0});
    ASSERT_TRUE(StepUntil([&] { return finish->IsFinished(); }, 120));
    EXPECT_EQ(screens->calls.Joined(), "hide-in-game debriefing");
    EXPECT_FALSE(gold->IsPlaying()) << "the burst is the ball's";
    EXPECT_FALSE(fragment.UseGravity());
}

}  // namespace
