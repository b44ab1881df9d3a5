// The joystick character and the two triggers that end its level, with real bodies and
// colliders through the frame loop, ending on the leaderboard and the screen after it.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "LevelEndFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "template/levels/LevelEndTriggers.h"
#include "template/levels/PlayerMovement.h"
#include "template/ui/PopupNotifyController.h"
#include "template/ui/PopupNotifyView.h"
#include "template/ui/debriefing/DebriefingController.h"
#include "template/ui/debriefing/GameOverController.h"
#include "template/ui/hud/HealthBarController.h"
#include "template/ui/hud/HealthBarView.h"
#include "template/ui/hud/TouchStickController.h"
#include "template/ui/leaderboard/LeadboardController.h"

using namespace Tovrik;

namespace {

// AWAY is where the hero starts and returns to; GATE is where the game-over trigger stands.
constexpr glm::vec3 AWAY{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 GATE{5.0f, 0.0f, 0.0f};

/// A character with `PlayerMovement` on a body without gravity, a game-over trigger at
/// GATE and a completion trigger further on, the stick enabled.
class LevelEndTriggersTest : public ScreenTest::LevelEndFixture {
protected:
    // The goal lies 20 units along x from the hero at the origin, which gives the total distance
    // the first test expects.
    LevelEndTriggersTest() {
        Platform::SceneObject& goal = world.Create("Goal");
        goal.Transform().Position({20.0f, 0.0f, 0.0f});
        Platform::SceneObject& hero = world.Create("Hero");
        body = &hero.AddComponent<Platform::Rigidbody>();
        // Without gravity the body stays where a test puts it and does not sink towards the
        // completion trigger below.
        body->UseGravity(false);
        hero.AddComponent<Platform::SphereCollider>().Radius(0.5f);
        player = &hero.AddComponent<PlayerMovement>();
        player->target = &goal.Transform();
        Platform::SceneObject& gate = world.Create("Spikes");
        gate.Transform().Position(GATE);
        gate.AddComponent<Platform::BoxCollider>().IsTrigger(true);
        gate.AddComponent<GameOverTrigger>();
        Platform::SceneObject& end = world.Create("End");
        // Ten units under the hero's path, so trips between AWAY and GATE along x never touch it.
        end.Transform().Position({0.0f, -10.0f, 0.0f});
        end.AddComponent<Platform::BoxCollider>().IsTrigger(true);
        end.AddComponent<LevelCompleteTrigger>();
        // Enabled here so that the tests can see the end of the level switch it off.
        stick->SetEnable(true).SetVisible(true);
        healthBars->Show();
        world.Step(2);
    }

    /// Into the gate and out again.
    void Contact() {
        // The body is placed directly, so a contact does not depend on the movement speed. It must
        // also leave the gate, with frames for physics to notice, or the next call would not count
        // as a new entry.
        body->Position(GATE);
        world.Step(2);
        body->Position(AWAY);
        world.Step(2);
    }
    [[nodiscard]] bool BoardUp() const { return Up(leaderboard->View()); }

    Platform::Rigidbody* body = nullptr;
    PlayerMovement* player = nullptr;
};

// Each contact costs 25 health, so the run is 75, 50, 25 and then 0, and only the last one ends
// the level.
TEST_F(LevelEndTriggersTest, TheFourthContactFailsTheLevelIntoTheLeaderboardThenTheGameOver) {
    EXPECT_FLOAT_EQ(player->TotalDist(), 20.0f);
    for (const float health : {75.0f, 50.0f, 25.0f}) {
        Contact();
        EXPECT_FLOAT_EQ(player->Health(), health);
        EXPECT_FALSE(Up(notice->View()));
    }
    Contact();  // 0 counts as failed
    EXPECT_FLOAT_EQ(player->Health(), 0.0f);
    EXPECT_TRUE(Up(notice->View()));
    EXPECT_EQ(notice->View()->description->Text(), "Oops!");
    EXPECT_FALSE(stick->View()->IsEnabled());
    // The two waits bracket the delay before the leaderboard: still down 1.0 s after the last
    // contact, up by 1.3 s.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(BoardUp());
    world.StepSeconds(0.3f);
    ASSERT_TRUE(BoardUp());
    // A failed level gives a negative place range, from -10 to -3; a completed one gives 3 to 10,
    // as the next test checks.
    EXPECT_EQ(leaderboard->PlaceRange() <= -3 && leaderboard->PlaceRange() >= -10, true);
    NextOnLeaderboard();
    // Time for the leaderboard to give way to the screen that follows it.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(Up(gameOver->View()));
    EXPECT_FALSE(Up(debriefing->View()));
}

// The crate has no PlayerMovement, so the completion trigger is shown to react to any body, not
// just to the hero.
TEST_F(LevelEndTriggersTest, AnythingEnteringTheCompletionEndsTheLevelIntoTheDebriefing) {
    Platform::SceneObject& crate = world.Create("Crate");
    crate.Transform().Position({0.0f, -10.0f, 0.0f});
    // Created inside the trigger and kept there by having no gravity; the hero stays at the origin
    // throughout.
    crate.AddComponent<Platform::Rigidbody>().UseGravity(false);
    crate.AddComponent<Platform::SphereCollider>();
    world.Step(2);
    EXPECT_FALSE(stick->View()->IsEnabled());
    EXPECT_FALSE(BoardUp());
    // The board comes much sooner than after a failure, which keeps it back for more than a
    // second.
    world.StepSeconds(0.25f);
    ASSERT_TRUE(BoardUp());
    EXPECT_GE(leaderboard->PlaceRange(), 3);
    EXPECT_LE(leaderboard->PlaceRange(), 10);
    NextOnLeaderboard();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(Up(debriefing->View()));
    EXPECT_FALSE(Up(gameOver->View()));
}

TEST_F(LevelEndTriggersTest, TheStickDrivesTheCharacterFlatAndItsBarFollowsIt) {
    // A negative index would mean that the character holds no bar; valid handles start at 0.
    ASSERT_GE(player->HealthBarIndex(), 0);
    // At rest: no velocity, even after a push and with gravity pulling.
    body->UseGravity(true);
    body->Velocity({3.0f, 4.0f, 5.0f});
    world.Step();
    // The movement sets the velocity itself each frame, so with the stick at rest the push is gone
    // after one step.
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    world.Step(5);
    // Five more frames of gravity would have built up a downward speed if y were not held at zero.
    EXPECT_EQ(body->Velocity().y, 0.0f);

    // A finger dragged to the right: full speed along x (no camera: no turn).
    using Type = Platform::DeviceEvent::Type;
    Platform::Input::Feed(Platform::DeviceEvent::Touch(Type::TouchDown, 1, {200, 300}));
    world.Step();
    // A drag of 400 pixels straight to the right, meant to go past the stick's radius so that the
    // force is at its full 1.
    Platform::Input::Feed(Platform::DeviceEvent::Touch(Type::TouchMove, 1, {600, 300}));
    world.Step();
    EXPECT_NEAR(body->Velocity().x, player->movementSpeed, 1e-4f);
    EXPECT_EQ(body->Velocity().y, 0.0f);
    EXPECT_NEAR(body->Velocity().z, 0.0f, 1e-4f);
    const float before = body->Position().x;
    world.StepSeconds(0.5f);
    // Half a second at full speed covers half of movementSpeed; the 0.1 leaves room for a frame
    // more or less.
    EXPECT_NEAR(body->Position().x - before, 0.5f * player->movementSpeed, 0.1f);
    Platform::Input::Feed(Platform::DeviceEvent::Touch(Type::TouchUp, 1, {600, 300}));
    world.Step(2);
    // Gravity is still on here, so the zero also shows that the character does not start to fall
    // once the finger lifts.
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
}

}  // namespace
