/*
 * Checks what track detection writes into the clamber skill: the spline, the distance to it, the
 * fraction along it and the nearest point. Each test places a weightless ball near a half-tube
 * channel and steps three frames before reading the results.
 */
#include "gameplay/systems/CurveDetectionSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "platform/splines/Spline.h"
#include "platform/splines/TrackGenerators.h"

using namespace GameplayTesting;

namespace {

class CurveDetectionTest : public GameplayTest {
protected:
    /// A straight channel of radius 1 along the spline's own x from 0 to 10, its generator
    /// at `aAt` turned `aYaw` degrees about y.
    Platform::Spline& Channel(const glm::vec3& aAt, float aYaw = 0.0f) {
        // The spline is a child of the generator's object, so the position and yaw set here carry
        // over to it.
        Platform::SceneObject& track = Create("Track");
        track.Transform().Position(aAt);
        track.Transform().EulerAngles({0, aYaw, 0});
        track.AddComponent<Platform::HalfTubeGenerator>().radius = 1.0f;
        Platform::SceneObject& splineObject = Create("Spline", &track.Transform());
        auto& spline = splineObject.AddComponent<Platform::Spline>();
        spline.ControlPoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
        return spline;
    }
};

TEST_F(CurveDetectionTest, MeasuresTheNearestPointOfTheTrackNearTheBall) {
    Platform::Spline& spline = Channel({2, 0, 0});
    Ball ball = MakeBall({6, -0.3f, 0}, false);
    world.Step(3);
    EXPECT_EQ(ball.clamber->nearestSpline.Get(), &spline);
    EXPECT_NEAR(ball.clamber->distnacneToSpline, 0.3f, 1e-3f);
    // The track starts at x = 2 and is 10 long, so a ball at x = 6 is (6 - 2) / 10 = 0.4 of the
    // way along. The nearest point below is in world space, hence 6 and not 4.
    EXPECT_NEAR(ball.clamber->mTF, 0.4f, 1e-2f);
    EXPECT_NEAR(ball.clamber->nearestPoint.x, 6.0f, 1e-2f);
    EXPECT_NEAR(ball.clamber->nearestPoint.y, 0.0f, 1e-3f);
}

TEST_F(CurveDetectionTest, AwayFromAnyTrackTheDistanceReads999AndTheLastSplineIsKept) {
    Platform::Spline& spline = Channel({0, 0, 0});
    Ball ball = MakeBall({5, -0.3f, 0}, false);
    world.Step(3);
    ASSERT_EQ(ball.clamber->nearestSpline.Get(), &spline);

    ball.body->Position({5, 10, 0});
    world.Step(3);
    // The distance is what tells that no track is near; the kept spline pointer alone does not.
    EXPECT_EQ(ball.clamber->distnacneToSpline, 999.0f);
    EXPECT_EQ(ball.clamber->nearestSpline.Get(), &spline);
    EXPECT_FALSE(ball.clamber->IsCanUse());
}

TEST_F(CurveDetectionTest, OnlyAHalfTurnAboutYIsTakenIntoAccount) {
    struct Case {
        float yaw;
        glm::vec3 ball;  // beside the track's middle, 0.3 below its axis
        float distance;
    };
    // Turned by 90 degrees the track is measured as if unturned: from its start.
    const Case cases[] = {{180.0f, {-5, -0.3f, 0}, 0.3f},
                          {90.0f, {0, -0.3f, -5}, std::sqrt(25.0f + 0.09f)}};
    // At 180 degrees the track runs towards -x and the ball is 0.3 from its middle. At 90 degrees
    // honouring the turn would also give 0.3, but the expected value is about 5.01, measured to
    // the start point.
    for (const Case& c : cases) {
        Channel({0, 0, 0}, c.yaw);
        Ball ball = MakeBall(c.ball, false);
        world.Step(3);
        EXPECT_NEAR(ball.clamber->distnacneToSpline, c.distance, 2e-2f) << "yaw " << c.yaw;
        ball.object->SetActive(false);
        // Child 0 of the stage is the first case's track, created before its ball. Both are
        // switched off so the second case measures its own pair.
        level->Transform().GetChild(0).Object().SetActive(false);
    }
}

}  // namespace
