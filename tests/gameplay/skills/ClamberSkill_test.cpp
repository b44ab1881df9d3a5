/*
 * Drives the climbing skill through simulated presses and frames: a ball is set on a sloping
 * track, the pointer is held or let go, and the skill's state, the body's gravity and the spikes
 * are read back. A climb needs an escalator track, a held press and a TF short of the end. The
 * fixture builds the track first, because the ball's starting place is taken from its spline. The
 * remaining tests cover the spikes' layout and drawing, and the ball's motion with no press.
 */
#include "gameplay/skills/ClamberSkill.h"

#include <gtest/gtest.h>

#include "gameplay/skills/SkillActivator.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/splines/Spline.h"
#include "support/Near.h"

using namespace GameplayTesting;

namespace {

class ClamberSkillTest : public GameplayTest {
protected:
    /// A ball on the rails of a rising escalator, near TF `aTF`.
    Ball BallOn(Platform::Spline& aSpline, float aTF) {
        // Tests read mTF and press right after this returns, so the frames run here are what give
        // the skill its first updates beside the track.
        Ball ball = MakeBall(aSpline.InterpolateWorld(aTF) + glm::vec3(0, 0.05f, 0));
        world.Step(3);
        return ball;
    }
    // The four points lie on one straight line, 2.5 up for every 4 across, so height grows
    // steadily with TF and the ball's y can stand for its progress.
    Platform::Spline& Rising(bool aIsEscalator = true) {
        Platform::Spline& spline =
            MakeEscalator({{0, 0, 0}, {4, 2.5f, 0}, {8, 5, 0}, {12, 7.5f, 0}}, aIsEscalator);
        world.Step();
        return spline;
    }
};

TEST_F(ClamberSkillTest, EightSpikesStand45DegreesApart) {
    Ball ball = MakeBall({0, 5, 0}, false);
    ASSERT_EQ(ball.hagehog->ChildCount(), 8);
    for (int i = 1; i < 8; ++i) {
        // Spike 3, for example, is expected at 135 degrees about z. Rotations are compared whole,
        // since different Euler angles can describe the same one.
        const glm::quat expected = Platform::EulerToQuat({0, 90, i * 45.0f});
        EXPECT_TRUE(TestSupport::SameRotation(ball.hagehog->GetChild(i).Rotation(), expected))
            << "spike " << i;
    }
}

TEST_F(ClamberSkillTest, HoldingNearAnEscalatorClimbsItToTheEnd) {
    Platform::Spline& spline = Rising();
    Ball ball = BallOn(spline, 0.05f);
    const float startY = ball.Position().y;
    Press();
    world.Step();
    EXPECT_EQ(&ball.activator->CurrentSkill(), ball.clamber);
    EXPECT_TRUE(ball.clamber->IsActive());

    // Without a press the ball rolls down this slope, so a gain in height here must come from the
    // climb.
    world.Step(30);
    EXPECT_FALSE(ball.body->UseGravity());
    EXPECT_GT(ball.Position().y, startY + 0.1f);
    EXPECT_LT(ball.clamber->distnacneToSpline, 1.0f);

    // Past TF 0.99 the climb stops by itself and gravity comes back.
    ASSERT_TRUE(StepUntil([&] { return !ball.clamber->IsActive(); }, 900));
    EXPECT_GT(ball.clamber->mTF, 0.9f);
    EXPECT_TRUE(ball.body->UseGravity());
    // Still held: it does not start again within this press.
    ball.body->Position(spline.InterpolateWorld(0.5f));
    // TF 0.5 is far from the end limit, so that limit cannot be what keeps the climb from starting
    // again.
    world.Step(10);
    EXPECT_FALSE(ball.clamber->IsActive());
}

/// The spike segments' renderers, and how many of them are on.
int SpikesDrawn(const Ball& aBall) {
    int drawn = 0;
    for (const auto* renderer : aBall.hagehog->Object().GetAllInChildren<Platform::Renderer>(true)) {
        drawn += renderer->Enabled() ? 1 : 0;
    }
    return drawn;
}

TEST_F(ClamberSkillTest, SpikesAreDrawnOnlyWhileTheyStandOutOfTheBall) {
    Platform::Spline& spline = Rising();
    Ball ball = BallOn(spline, 0.05f);
    const int segments =
        static_cast<int>(ball.hagehog->Object().GetAllInChildren<Platform::Renderer>(true).size());
    // Eight spikes with two drawn segments apiece make 16; the later checks compare against this
    // count.
    ASSERT_EQ(segments, 8 * 2);
    EXPECT_EQ(SpikesDrawn(ball), 0) << "retracted inside the ball";

    Press();
    world.Step(2);
    ASSERT_TRUE(ball.clamber->IsActive());
    EXPECT_EQ(SpikesDrawn(ball), segments);

    // Let go mid-climb: the spikes draw back, drawn until they are in.
    Release();
    // One frame after the release the segments are still on their way in, so switching the
    // renderers off straight away would fail here.
    world.Step();
    EXPECT_EQ(SpikesDrawn(ball), segments);
    ASSERT_TRUE(StepUntil([&] { return SpikesDrawn(ball) == 0; }, 240));
    // Hidden renderers alone could mask spikes stuck halfway, so the segments must also be back at
    // exactly zero.
    for (int i = 0; i < ball.hagehog->ChildCount(); ++i) {
        const Platform::Transform& spike = ball.hagehog->GetChild(i);
        for (int j = 0; j < spike.ChildCount(); ++j) {
            EXPECT_EQ(spike.GetChild(j).LocalPosition(), glm::vec3(0.0f));
        }
    }

    // Held again: out and drawn again.
    ball.body->Position(spline.InterpolateWorld(0.2f));
    Press();
    world.Step(2);
    EXPECT_EQ(SpikesDrawn(ball), segments);
}

TEST_F(ClamberSkillTest, TheAuthoredEscalatorPieceIsClimbable) {
    // Loads the piece from resources instead of building a track from points, so its own spline
    // has to work with the skill.
    Platform::SceneObject* piece =
        Platform::Resources::Instantiate("Pieces/Escalator", &level->Transform());
    ASSERT_NE(piece, nullptr);
    world.Step();
    Platform::Spline& spline = *piece->GetInChildren<Platform::Spline>();
    Ball ball = BallOn(spline, 0.1f);
    Press();
    ASSERT_TRUE(StepUntil([&] { return ball.clamber->mTF > 0.6f; }, 600));
    EXPECT_TRUE(ball.clamber->IsActive());
}

// The counterpart of the climb: the escalator does not carry the ball up by itself.
TEST_F(ClamberSkillTest, WithoutHoldingTheBallRollsBackDown) {
    Platform::Spline& spline = Rising();
    Ball ball = BallOn(spline, 0.3f);
    const float startY = ball.Position().y;
    world.Step(60);
    EXPECT_LT(ball.Position().y, startY);
}

TEST_F(ClamberSkillTest, NoClimbNearTheEndOrOnAnOrdinaryTrack) {
    struct Case {
        bool isEscalator;
        float tf;
    };
    // The first case sits between two limits: a new climb is refused past TF 0.98, while a running
    // one goes on to 0.99. The second is well short of the end, so there the track's kind is what
    // refuses.
    for (const Case c : {Case{true, 0.986f}, Case{false, 0.3f}}) {
        Platform::Spline& spline = Rising(c.isEscalator);
        Ball ball = BallOn(spline, c.tf);
        // With gravity on, the ball could roll back below 0.98 during the held frames, where a
        // climb may start.
        ball.body->UseGravity(false);
        ball.body->Velocity(glm::vec3(0.0f));
        if (c.isEscalator) {
            ASSERT_GT(ball.clamber->mTF, 0.98f);  // refused although a climb would go on
            ASSERT_LT(ball.clamber->mTF, 0.99f);
        }
        Press();
        world.Step(5);
        EXPECT_FALSE(ball.clamber->IsActive()) << c.isEscalator << " " << c.tf;
        Release();
        world.Step();
        // Both cases build their track at the same coordinates, so an escalator left active would
        // lie under the second ball and could be climbed.
        ball.object->SetActive(false);
        spline.Transform().Parent()->Object().SetActive(false);
    }
}

}  // namespace
