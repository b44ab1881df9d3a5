/*
 * Drops a ball onto a floor and checks the brief squash that LandingSquash gives its picture. The
 * squash goes only into the renderers' drawn transforms, while the collider and the scene
 * transforms keep their values. Drop() builds the scene and must come first in each test, as it
 * sets every pointer the checks use.
 */
#include "gameplay/visuals/LandingSquash.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "gameplay/support/GameplayTest.h"
#include "platform/geometry/MeshBuilders.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

using namespace GameplayTesting;

namespace {

/// A drawn ball with a face, dropped onto a floor from `aHeight` (its lowest point).
class LandingSquashTest : public GameplayTest {
protected:
    void Drop(float aHeight) {
        auto& floor = Create("Floor");
        // The box is 1 high, so its top lies at y = 0 and the ball of radius 0.5 starts with its
        // lowest point at aHeight.
        floor.Transform().Position({0, -0.5f, 0});
        floor.AddComponent<Platform::BoxCollider>().Size({20, 1, 20});
        ball = &Create("Ball");
        ball->Transform().Position({0, 0.5f + aHeight, 0});
        ball->AddComponent<Platform::Rigidbody>();
        collider = &ball->AddComponent<Platform::SphereCollider>();
        collider->Radius(0.5f);
        ballRenderer = &ball->AddComponent<Platform::MeshRenderer>(Platform::MeshBuilders::Sphere());
        auto& face = Create("Face", &ball->Transform());
        auto& eye = Create("Eye", &face.Transform());
        eye.Transform().LocalPosition({0, 0.1f, -0.45f});
        eyeRenderer = &eye.AddComponent<Platform::MeshRenderer>(Platform::MeshBuilders::Box());
        squash = &ball->AddComponent<LandingSquash>();
        // Only the face is listed; the eye below it must be squashed as well, so renderers under a
        // listed part are included.
        squash->parts.emplace_back(&face);
    }

    Platform::SceneObject* ball = nullptr;
    Platform::SphereCollider* collider = nullptr;
    Platform::MeshRenderer* ballRenderer = nullptr;
    Platform::MeshRenderer* eyeRenderer = nullptr;
    LandingSquash* squash = nullptr;
};

TEST_F(LandingSquashTest, AHardLandingFlattensThePictureAlongTheNormalThenItSpringsBack) {
    Drop(2.0f);
    ASSERT_TRUE(StepUntil([&] { return squash->Flattening() > 0.0f; }, 120));
    EXPECT_NEAR(squash->Normal().y, 1.0f, 0.05f);
    world.Step();
    const glm::mat4 drawn = ballRenderer->DrawnTransform();
    // With w = 0 the vector is a direction, so the matrix's translation drops out and its length
    // is the scale along that axis.
    const float tall = glm::length(glm::vec3(drawn * glm::vec4(0, 1, 0, 0)));
    const float wide = glm::length(glm::vec3(drawn * glm::vec4(1, 0, 0, 0)));
    EXPECT_LT(tall, 0.97f);
    EXPECT_GT(wide, 1.01f);
    // One axis shrinks and two grow, so wide is 1 / sqrt(tall): a tall of 0.9 goes with a wide of
    // about 1.054.
    EXPECT_NEAR(tall * wide * wide, 1.0f, 1e-3f);  // the volume stays
    // About the ball's centre, and the face along with it.
    const glm::vec3 centre = ball->Transform().Position();
    // With w = 1 the centre is a point in world space, and the squash must map it onto itself or
    // the picture would shift.
    EXPECT_LT(glm::distance(glm::vec3(drawn * glm::vec4(centre, 1)), centre), 1e-4f);
    // The eye gets the very same matrix as the ball, so it moves with the ball's surface instead
    // of shrinking about its own centre.
    EXPECT_EQ(eyeRenderer->DrawnTransform(), drawn);
    // Only the picture: the collider and the transforms are as they were.
    EXPECT_EQ(collider->Radius(), 0.5f);
    EXPECT_EQ(ball->Transform().LocalScale(), glm::vec3(1.0f));

    // Part of the duration has already passed, so this runs beyond the end, where the override is
    // removed and not just left as an identity.
    world.StepSeconds(squash->duration);
    EXPECT_EQ(squash->Flattening(), 0.0f);
    EXPECT_FALSE(ballRenderer->HasDrawnTransform());
    EXPECT_FALSE(eyeRenderer->HasDrawnTransform());
}

TEST_F(LandingSquashTest, ASoftLandingLeavesTheBallRound) {
    Drop(0.05f);
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        ASSERT_EQ(squash->Flattening(), 0.0f) << "frame " << frame;
        ASSERT_FALSE(ballRenderer->HasDrawnTransform());
    }
    // At rest the centre is near 0.5, so this shows that the ball did reach the floor and the
    // checks above did not pass in mid-air.
    EXPECT_LT(ball->Transform().Position().y, 0.52f) << "it has landed";
}

}  // namespace
