/*
 * Follows the demolishing skill from press to broken glass: a ball drifts toward a pane, the skill
 * becomes current once the pane is near, the shell takes a moment to come out, and contact then
 * breaks the pane. The fixture supplies ball, pane and a counter fed by the pane's demolished
 * signal. Further tests let go early, keep holding after the break, and check how the shell's
 * spikes are laid out.
 */
#include "gameplay/skills/DemolishSkill.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/skills/SkillActivator.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/fx/BreakableBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

using namespace GameplayTesting;

namespace {

// Brings angles from -360 up into the range 0 to below 360, so that -90 and 270 compare as equal.
float AngleOf(float aDegrees) {
    return std::fmod(aDegrees + 360.0f, 360.0f);
}

class DemolishSkillTest : public GameplayTest {
protected:
    /// A ball floating toward a pane 6 ahead at 2 units per second.
    Ball BallTowardGlass(DestructableObstacle*& aGlass) {
        // The pane goes back through the parameter because the ball is the return value.
        aGlass = &MakeGlass({6, 1, 0});
        aGlass->rigid->demolished.Subscribe([this](Platform::BreakableBody&) { ++demolished; });
        Ball ball = MakeBall({0, 1, 0}, false);
        ball.body->Velocity({2, 0, 0});
        return ball;
    }
    int demolished = 0;
};

TEST_F(DemolishSkillTest, TheShellHas32SpikesInFourRingsOfEight) {
    Ball ball = MakeBall({0, 5, 0}, false);
    ASSERT_EQ(ball.shell->ChildCount(), 32);
    for (int child = 2; child <= 32; ++child) {
        const glm::vec3 euler = ball.shell->GetChild(child - 1).EulerAngles();
        // The integer division comes first and picks the ring: child 10 gives 9 / 8 = 1, so 45
        // degrees about y, and 405 about z, which is 45. The trip through a quaternion below puts
        // the expected angles in one consistent Euler form.
        const float ringY = static_cast<float>((child - 1) / 8 * 45);
        const glm::vec3 expected =
            Platform::QuatToEuler(Platform::EulerToQuat({0, ringY, child * 45.0f - 45.0f}));
        EXPECT_NEAR(AngleOf(euler.y), AngleOf(expected.y), 0.05f) << "spike " << child;
        EXPECT_NEAR(AngleOf(euler.z), AngleOf(expected.z), 0.05f) << "spike " << child;
    }
}

TEST_F(DemolishSkillTest, HoldingTowardGlassBreaksThePaneOnce) {
    DestructableObstacle* glass = nullptr;
    Ball ball = BallTowardGlass(glass);
    Press();
    world.Step();
    // Far from glass the neutral skill is current, asking for another every held frame.
    EXPECT_NE(&ball.activator->CurrentSkill(), ball.demolish);

    ASSERT_TRUE(StepUntil([&] { return &ball.activator->CurrentSkill() == ball.demolish; }));
    // Measured to the pane's centre, this accepts 2.5 to 2.7. The ball has drifted about 3.4 units
    // by then, roughly 1.7 s.
    EXPECT_NEAR(glm::distance(ball.Position(), glm::vec3(6, 1, 0)), 2.5f + 0.1f, 0.1f);
    EXPECT_FALSE(ball.demolish->IsActive());  // the shell needs 0.25 s
    const double chosenAt = Platform::Time::TimeSinceStart();
    ASSERT_TRUE(StepUntil([&] { return ball.demolish->IsActive(); }));
    // In 0.25 s the ball covers another 0.5 units, so the shell is out well before the pane is
    // reached.
    EXPECT_NEAR(Platform::Time::TimeSinceStart() - chosenAt, 0.25, 0.04);

    ASSERT_TRUE(StepUntil([&] { return demolished > 0; }));
    // Extra frames after the first signal give a repeated break time to show up in the counter.
    world.Step(30);
    EXPECT_EQ(demolished, 1);
    EXPECT_TRUE(glass->isReadyToDemolish);
    const auto fragments = glass->rigid->Fragments();
    ASSERT_FALSE(fragments.empty());
    for (Platform::SceneObject* fragment : fragments) {
        EXPECT_EQ(fragment->Tag(), "Untagged");
    }
    EXPECT_FALSE(glass->Object().ActiveSelf());  // the whole pane is gone
}

TEST_F(DemolishSkillTest, AnEarlyReleaseCancelsTheShell) {
    DestructableObstacle* glass = nullptr;
    Ball ball = BallTowardGlass(glass);
    Press();
    ASSERT_TRUE(StepUntil([&] { return &ball.activator->CurrentSkill() == ball.demolish; }));
    world.Step(6);  // 0.1 s
    Release();
    // Far longer than the 0.25 s the shell needs, so one that ignored the release would have come
    // out by now.
    world.StepSeconds(1.5f);
    EXPECT_FALSE(ball.demolish->IsActive());
    // The spikes retracted.
    EXPECT_NEAR(glm::length(ball.shell->GetChild(0).GetChild(1).LocalPosition()), 0.0f, 1e-4f);
}

TEST_F(DemolishSkillTest, AfterTouchingGlassTheShellStopsOneSecondLaterAndWaitsForANewPress) {
    DestructableObstacle* glass = nullptr;
    Ball ball = BallTowardGlass(glass);
    Press();
    ASSERT_TRUE(StepUntil([&] { return glass->isReadyToDemolish; }));
    const double touchedAt = Platform::Time::TimeSinceStart();
    ASSERT_TRUE(StepUntil([&] { return !ball.demolish->IsActive(); }));
    EXPECT_NEAR(Platform::Time::TimeSinceStart() - touchedAt, 1.0, 0.05);

    // A second pane ahead: still held, the shell does not come back.
    MakeGlass(ball.Position() + glm::vec3(2, 0, 0));
    // Twice the time the shell takes to come out, so its absence is not just a delay.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(ball.demolish->IsActive());

    // The frame between release and press gives the skill an update with the pointer up.
    Release();
    world.Step();
    Press();
    ASSERT_TRUE(StepUntil([&] { return ball.demolish->IsActive(); }, 30));
}

}  // namespace
