// Balls on generated track under real physics, through the frame loop.
#include <gtest/gtest.h>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/splines/Spline.h"
#include "platform/splines/TrackGenerators.h"
#include "tests/support/TestWorld.h"

using namespace Platform;

namespace {

constexpr float BALL_RADIUS = 0.3f;

class TrackRollingTest : public TestSupport::WorldTest {
protected:
    // A track falling 6 over 30 with a dip, on a generator placed away from the origin.
    template <class Generator>
    Generator& MakeTrack() {
        SceneObject& root = world.Create("Track");
        root.Transform().Position({-4, 2, 1});
        auto& generator = root.AddComponent<Generator>();
        SceneObject& splineObject = world.Create("Spline", &root.Transform());
        spline = &splineObject.AddComponent<Spline>();
        spline->ControlPoints(
            {{0, 0, 0}, {8, -2.5f, 0}, {16, -3.5f, 0}, {24, -4.5f, 0}, {30, -6, 0}});
        return generator;
    }

    Rigidbody& Ball(const glm::vec3& aPosition) {
        SceneObject& ball = world.Create("Ball");
        ball.Transform().Position(aPosition);
        ball.AddComponent<SphereCollider>().Radius(BALL_RADIUS);
        auto& body = ball.AddComponent<Rigidbody>();
        body.Mass(1.0f);
        return body;
    }

    // Rolls until the ball passes the end of the spline or the time runs out; returns
    // the largest distance from the spline seen on the way.
    float Roll(Rigidbody& aBall, float aSeconds, float& aLastTF) {
        float farthest = 0.0f;
        aLastTF = 0.0f;
        for (float t = 0.0f; t < aSeconds; t += TestSupport::TestWorld::FRAME) {
            world.Step();
            const glm::vec3 at = aBall.Transform().Position();
            const auto hit = spline->GetNearestPointWorld(at);
            aLastTF = hit.tf;
            if (hit.tf >= 0.999f) {
                break;
            }
            farthest = std::max(farthest, glm::distance(hit.point, at));
        }
        return farthest;
    }

    Spline* spline = nullptr;
};

TEST_F(TrackRollingTest, ABallRollsThroughAClosedTubeToItsEnd) {
    auto& tube = MakeTrack<TubeGenerator>();
    tube.radius = 1.0f;
    world.Step();
    ASSERT_NE(tube.Piece()->Get<MeshCollider>(), nullptr);
    // Resting on the tube's floor at its start.
    const glm::vec3 start = spline->InterpolateWorld(0.02f);
    auto& ball = Ball(start - glm::vec3(0, tube.radius - BALL_RADIUS - 0.05f, 0));
    float lastTF = 0.0f;
    const float farthest = Roll(ball, 12.0f, lastTF);
    EXPECT_GE(lastTF, 0.999f) << "stuck at TF " << lastTF;
    // Inside the tube all the way (centre at most radius - ball radius from the axis).
    EXPECT_LT(farthest, tube.radius - BALL_RADIUS + 0.05f);
}

TEST_F(TrackRollingTest, AHalfTubeCarriesTheBall) {
    auto& channel = MakeTrack<HalfTubeGenerator>();
    channel.radius = 0.8f;
    world.Step();
    const glm::vec3 start = spline->InterpolateWorld(0.02f);
    auto& ball = Ball(start - glm::vec3(0, channel.radius - BALL_RADIUS - 0.05f, 0));
    float lastTF = 0.0f;
    const float farthest = Roll(ball, 12.0f, lastTF);
    EXPECT_GE(lastTF, 0.999f) << "stuck at TF " << lastTF;
    EXPECT_LT(farthest, channel.radius - BALL_RADIUS + 0.05f);
}

TEST_F(TrackRollingTest, RailsCarryTheBall) {
    auto& rails = MakeTrack<RailGenerator>();
    rails.offsets = {{-0.25f, -0.5f}, {0.25f, -0.5f}};  // 0.5 apart, below the spline
    world.Step();
    // Dropped just above the rails at the start.
    const glm::vec3 start = spline->InterpolateWorld(0.02f);
    auto& ball = Ball(start + glm::vec3(0, -0.1f, 0));
    float lastTF = 0.0f;
    const float farthest = Roll(ball, 12.0f, lastTF);
    EXPECT_GE(lastTF, 0.999f) << "stuck at TF " << lastTF;
    // It stays on the rails: never falls between or off them.
    EXPECT_LT(farthest, 0.5f);
}

}  // namespace
