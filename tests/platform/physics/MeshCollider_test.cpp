/*
 * Rolls, drops and lifts balls on mesh colliders to check that contact with many small triangles
 * behaves like contact with a smooth surface. Track() and RollThrough() serve the tube tests: the
 * first places a tilted tube, the second sends a ball down it and records the worst speed loss,
 * sideways speed and distance from the axis. The other tests cover a flat grid, a mesh moved by
 * code, a convex hull on a dynamic body and a mesh edited while in use.
 */
#include "platform/physics/MeshCollider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "TestMeshes.h"
#include "platform/scene/Transform.h"

namespace {

using TestSupport::PhysicsTest;

class MeshColliderTest : public PhysicsTest {
protected:
    /// A track piece along x, tilted `aSlopeDegrees` downhill, from a tube mesh.
    Platform::SceneObject& Track(Platform::MeshPtr aMesh, float aSlopeDegrees) {
        Platform::SceneObject& track = world.Create("Track");
        // A negative turn about z points the track's +x axis downwards, so gravity alone drives
        // the ball towards larger x.
        track.Transform().EulerAngles({0.0f, 0.0f, -aSlopeDegrees});
        track.AddComponent<Platform::MeshCollider>().Mesh(std::move(aMesh));
        return track;
    }

    struct Run {
        bool reachedEnd = false;
        float worstDrop = 0.0f;      // largest loss of speed in one step
        float worstSideways = 0.0f;  // largest speed across the track's floor (z)
        // Largest distance of the ball's centre from the track's x axis.
        float farthestFromAxis = 0.0f;
    };

    /// Rolls a ball from the start of the track to x = `aEnd` (track space).
    Run RollThrough(const Platform::SceneObject& aTrack, float aTubeRadius, float aEnd) {
        const float radius = 0.4f;
        // The ball starts 0.01 above the nominal floor. In a 24-sided tube of radius 1 a flat
        // facet can lie 1 - cos 7.5° ≈ 0.009 nearer the axis, so a smaller gap could start the
        // ball inside the wall.
        const glm::vec3 start =
            aTrack.Transform().TransformPoint({0.5f, -aTubeRadius + radius + 0.01f, 0.0f});
        Platform::Rigidbody& ball = Ball(start, radius);
        Run run;
        float previousSpeed = 0.0f;
        // The cap is 30 s of simulated time, so a ball that gets stuck ends the loop with
        // reachedEnd still false.
        for (int step = 0; step < 1500 && !run.reachedEnd; ++step) {
            StepPhysics();
            // Position and velocity are both turned into track space, where y and z measure the
            // way off the axis whatever the slope.
            const glm::vec3 local = aTrack.Transform().InverseTransformPoint(ball.Position());
            const glm::vec3 velocity =
                aTrack.Transform().InverseTransformDirection(ball.Velocity());
            const float speed = glm::length(velocity);
            // The first eleven steps are left out because the ball is still dropping onto the
            // floor, and landing costs speed without any edge being hit.
            if (step > 10) {
                run.worstDrop = std::max(run.worstDrop, previousSpeed - speed);
            }
            previousSpeed = speed;
            run.worstSideways = std::max(run.worstSideways, std::abs(velocity.z));
            run.farthestFromAxis = std::max(run.farthestFromAxis, std::hypot(local.y, local.z));
            run.reachedEnd = local.x > aEnd;
        }
        return run;
    }
};

TEST_F(MeshColliderTest, BallRollsThroughATubeWithoutSnaggingOnTriangleEdges) {
    // 24 sides × 120 rings: 5,760 triangles, edges every 0.25 m along the way.
    const float radius = 1.0f;
    Platform::SceneObject& track = Track(TestSupport::MakeTube(radius, 30.0f, 24, 120), 8.0f);
    const Run run = RollThrough(track, radius, 29.0f);
    EXPECT_TRUE(run.reachedEnd);
    // Gravity along an 8° slope adds at most 9.81 · sin 8° · 0.02 ≈ 0.027 m/s per step. The limit
    // is below that, so even a small snag fails.
    EXPECT_LT(run.worstDrop, 0.02f);
    EXPECT_LT(run.worstSideways, 0.15f);
    EXPECT_LT(run.farthestFromAxis, radius - 0.4f + 0.02f);  // never sinks into the wall
}

// The ball now touches the backs of the faces. The limits are those of the inward-facing tube, so
// contact must not depend on the winding.
TEST_F(MeshColliderTest, BallRollsThroughATubeWhoseFacesPointOutwards) {
    const float radius = 1.0f;
    Platform::SceneObject& track = Track(
        TestSupport::MakeTube(radius, 30.0f, 24, 120, /*aHalf=*/false, /*aOutward=*/true), 8.0f);
    const Run run = RollThrough(track, radius, 29.0f);
    EXPECT_TRUE(run.reachedEnd);
    EXPECT_LT(run.worstDrop, 0.02f);
    EXPECT_LT(run.worstSideways, 0.15f);
    EXPECT_LT(run.farthestFromAxis, radius - 0.4f + 0.02f);
}

TEST_F(MeshColliderTest, BallRollsAlongAHalfTube) {
    const float radius = 1.0f;
    Platform::SceneObject& track =
        Track(TestSupport::MakeTube(radius, 30.0f, 12, 120, /*aHalf=*/true), 8.0f);
    const Run run = RollThrough(track, radius, 29.0f);
    EXPECT_TRUE(run.reachedEnd);
    EXPECT_LT(run.worstDrop, 0.02f);
    EXPECT_LT(run.worstSideways, 0.15f);
}

TEST_F(MeshColliderTest, FastBallCrossesAFinelySplitFloorWithoutHopping) {
    Platform::SceneObject& floor = world.Create("Floor");
    floor.AddComponent<Platform::MeshCollider>().Mesh(TestSupport::MakeGrid(40.0f, 60));
    Platform::Rigidbody& ball = Ball({-18.0f, 0.4f, 0.1f}, 0.4f);
    // The ball starts without spin, so friction slows it until it rolls, at about 5/7 of this
    // speed for a solid ball, or 7.1 m/s. Over 3 s that still takes it past x = 0.
    ball.Velocity({10.0f, 0.0f, 0.0f});
    float highest = 0.0f;
    for (int step = 0; step < 150; ++step) {
        StepPhysics();
        highest = std::max(highest, ball.Position().y);
    }
    EXPECT_LT(highest, 0.41f);  // every edge hit would throw it up
    EXPECT_GT(ball.Position().x, 0.0f);
}

TEST_F(MeshColliderTest, KinematicMeshMovedByCodeLiftsABall) {
    Platform::SceneObject& lift = world.Create("Lift");
    auto& body = lift.AddComponent<Platform::Rigidbody>();
    body.IsKinematic(true);
    lift.AddComponent<Platform::MeshCollider>().Mesh(TestSupport::MakeGrid(6.0f, 6));
    Platform::Rigidbody& ball = Ball({0.2f, 0.5f, 0.1f});
    world.Step(20, STEP);
    for (int i = 0; i < 50; ++i) {
        // Moves the transform, not the body: 0.02 m per step is 1 m/s, and 50 steps raise the lift
        // by 1 m. The checks below expect the body to have followed.
        lift.Transform().Translate({0.0f, 0.02f, 0.0f});
        StepPhysics();
    }
    // The ball is still moving up at about 1 m/s when the lift stops, so it gets 0.4 s to settle
    // before its height is read.
    world.Step(20, STEP);
    EXPECT_NEAR(body.Position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(ball.Position().y, 1.5f, 0.03f);
}

TEST_F(MeshColliderTest, ConvexHullCarriesADynamicBody) {
    Ground();
    Platform::SceneObject& crate = world.Create("Crate");
    crate.Transform().Position({0.0f, 3.0f, 0.0f});
    auto& body = crate.AddComponent<Platform::Rigidbody>();
    auto& hull = crate.AddComponent<Platform::MeshCollider>();
    // Bullet's triangle mesh shape is meant for bodies that are not moved by forces. A hull has a
    // volume and can be given mass, so the crate can fall and come to rest on its 1 m high box,
    // with its centre at 0.5.
    hull.Convex(true);
    hull.Mesh(TestSupport::MakeBoxCorners({2.0f, 1.0f, 2.0f}));
    world.Step(150, STEP);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.03f);
}

TEST_F(MeshColliderTest, EditedMeshIsPickedUpAfterMarkChanged) {
    auto mesh = TestSupport::MakeGrid(10.0f, 2);
    Platform::SceneObject& floor = world.Create("Floor");
    floor.AddComponent<Platform::MeshCollider>().Mesh(mesh);
    Platform::Rigidbody& ball = Ball({0.0f, 1.0f, 0.0f});
    world.Step(60, STEP);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    for (glm::vec3& position : mesh->positions) {
        // The collider was given this same mesh object, so the edit reaches the data it uses.
        // MarkChanged() has to follow the edit to announce it.
        position.y = 2.0f;
    }
    mesh->MarkChanged();
    // The ball rested at 0.5, which is now below the floor. It is put above the new surface so
    // that it lands at 2.0 + 0.5.
    ball.Position({0.0f, 4.0f, 0.0f});
    world.Step(100, STEP);
    EXPECT_NEAR(ball.Position().y, 2.5f, 0.02f);
}

}  // namespace
