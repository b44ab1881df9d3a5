/*
 * Rolls a ball with a child object and checks that KeepUpright cancels the parent's rotation for
 * that child.
 */
#include "gameplay/visuals/KeepUpright.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/support/GameplayTest.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

using namespace GameplayTesting;

namespace {

using KeepUprightTest = GameplayTest;

TEST_F(KeepUprightTest, TheFaceStaysUprightWhileTheBallRolls) {
    Ball ball = MakeBall({0, 0, 0}, false);
    Platform::SceneObject& face = Create("Face", &ball.object->Transform());
    face.AddComponent<KeepUpright>();
    ball.body->AngularVelocity({0, 0, -6});  // rolling toward +x
    world.Step(30);
    // The dot product with the identity is the cosine of half the angle: below 0.99 means more
    // than about 16 degrees. The absolute value is needed because q and -q are the same rotation.
    EXPECT_LT(std::abs(glm::dot(ball.body->Rotation(), glm::quat(1, 0, 0, 0))), 0.99f)
        << "the ball has turned";
    EXPECT_GT(std::abs(glm::dot(face.Transform().Rotation(), glm::quat(1, 0, 0, 0))), 0.99999f);
}

}  // namespace
