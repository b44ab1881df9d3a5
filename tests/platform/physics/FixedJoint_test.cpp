/*
 * Checks that a fixed joint keeps a connected body at the distance it had when connected, and that
 * the hold ends when the connection is cleared or given to another body. Anchor() makes the body
 * that carries the joint, and the fixture's Ball() makes the bodies hung on it. The tests connect,
 * step the world in 0.02 s frames and compare positions afterwards, so where a body is at the
 * moment of connecting decides what is expected later.
 */
#include "platform/physics/FixedJoint.h"

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/scene/Transform.h"

namespace {

using Platform::RigidbodyConstraints;
using TestSupport::PhysicsTest;

class FixedJointTest : public PhysicsTest {
protected:
    /// An anchor that cannot move: all position freezes, free to turn about z only.
    Platform::FixedJoint& Anchor(const glm::vec3& aPosition) {
        Platform::Rigidbody& body = Ball(aPosition, 0.1f, 1.0f, "Anchor");
        body.UseGravity(false);
        body.Constraints(RigidbodyConstraints::FREEZE_POSITION |
                         RigidbodyConstraints::FREEZE_ROTATION_X |
                         RigidbodyConstraints::FREEZE_ROTATION_Y);
        return body.Object().AddComponent<Platform::FixedJoint>();
    }
};

TEST_F(FixedJointTest, HoldsTheConnectedBodyAtItsDistanceAndLetsGoWhenCleared) {
    Platform::FixedJoint& joint = Anchor({0.0f, 5.0f, 0.0f});
    Platform::Rigidbody& ball = Ball({2.0f, 5.0f, 0.0f}, 0.25f);
    EXPECT_EQ(joint.ConnectedBody(), nullptr);
    joint.ConnectedBody(&ball);
    EXPECT_EQ(joint.ConnectedBody(), &ball);
    // Two seconds, in which an unheld ball would fall about 19.6 m (half of 9.81 · 2²). The anchor
    // can still turn about z, so the ball may swing and only its distance is fixed.
    world.Step(100, STEP);
    EXPECT_NEAR(glm::length(ball.Position() - glm::vec3(0.0f, 5.0f, 0.0f)), 2.0f, 0.05f);

    joint.ConnectedBody(nullptr);
    const float heldAt = ball.Position().y;
    // From rest, 0.6 s of free fall is about 1.8 m, well past the 1 m asked for below.
    world.Step(30, STEP);
    EXPECT_LT(ball.Position().y, heldAt - 1.0f);
}

TEST_F(FixedJointTest, WithoutAConnectedBodyHoldsNothing) {
    Anchor({0.0f, 5.0f, 0.0f});
    Platform::Rigidbody& ball = Ball({2.0f, 5.0f, 0.0f}, 0.25f);
    world.Step(30, STEP);
    EXPECT_LT(ball.Position().y, 4.0f);
}

TEST_F(FixedJointTest, ConnectedBodyCanChangeAtRunTime) {
    Platform::FixedJoint& joint = Anchor({0.0f, 5.0f, 0.0f});
    Platform::Rigidbody& first = Ball({2.0f, 5.0f, 0.0f}, 0.25f, 1.0f, "First");
    Platform::Rigidbody& second = Ball({-1.0f, 5.0f, 0.0f}, 0.25f, 1.0f, "Second");
    // Without gravity the second ball waits 1 m from the anchor. If it fell during the 0.4 s
    // before it is connected, the joint would have another distance to keep.
    second.UseGravity(false);
    joint.ConnectedBody(&first);
    world.Step(20, STEP);
    second.UseGravity(true);
    joint.ConnectedBody(&second);
    world.Step(50, STEP);
    EXPECT_LT(first.Position().y, 3.0f);
    EXPECT_NEAR(glm::length(second.Position() - glm::vec3(0.0f, 5.0f, 0.0f)), 1.0f, 0.05f);
}

TEST_F(FixedJointTest, SpinningAnchorSwingsTheBodyAroundItAtTheSameDistance) {
    Platform::FixedJoint& joint = Anchor({0.0f, 5.0f, 0.0f});
    Platform::Rigidbody& anchor = *joint.Object().Get<Platform::Rigidbody>();
    anchor.Mass(1e5f);  // turns the hanging ball rather than being held back by it
    Platform::Rigidbody& ball = Ball({0.0f, 3.0f, 0.0f}, 0.25f);
    joint.ConnectedBody(&ball);
    for (int i = 0; i < 25; ++i) {  // 2.5 rad/s for 0.5 s: 1.25 rad
        // Set again before each step, because the solver may change the anchor's speed while it
        // drags the ball along.
        anchor.AngularVelocity({0.0f, 0.0f, 2.5f});
        StepPhysics();
    }
    const glm::vec3 offset = ball.Position() - glm::vec3(0.0f, 5.0f, 0.0f);
    EXPECT_NEAR(glm::length(offset), 2.0f, 0.05f);
    // Turning the offset (0, -2) by 1.25 rad gives x = 2 · sin 1.25 ≈ 1.9, so the limit leaves
    // room for some lag.
    EXPECT_GT(offset.x, 1.0f);  // swung towards +x (counter-clockwise from below)
}

TEST_F(FixedJointTest, InstantiatedJointHoldsTheCopyOfItsConnectedBody) {
    auto original = Platform::World::CreateTemplate("Point");
    auto& anchor = original->AddComponent<Platform::Rigidbody>();
    anchor.Constraints(RigidbodyConstraints::FREEZE_ALL);
    original->AddComponent<Platform::SphereCollider>().Radius(0.1f);
    auto& joint = original->AddComponent<Platform::FixedJoint>();
    Platform::SceneObject& weight = world.Create("Weight", &original->Transform());
    weight.Transform().LocalPosition({1.5f, 0.0f, 0.0f});
    auto& hanging = weight.AddComponent<Platform::Rigidbody>();
    weight.AddComponent<Platform::SphereCollider>().Radius(0.25f);
    // Connects two bodies inside the template. The copy made below has to point at its own child,
    // not at this one.
    joint.ConnectedBody(&hanging);

    Platform::SceneObject& copy =
        Platform::World::Instantiate(*original, {0.0f, 5.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    auto* copiedJoint = copy.Get<Platform::FixedJoint>();
    Platform::Rigidbody* copiedWeight =
        copy.Transform().GetChild(0).Object().Get<Platform::Rigidbody>();
    EXPECT_EQ(copiedJoint->ConnectedBody(), copiedWeight);
    world.Step(50, STEP);
    // A fully frozen anchor holds the weight out level, not just at its distance.
    EXPECT_NEAR(copiedWeight->Position().x, 1.5f, 0.01f);
    EXPECT_NEAR(copiedWeight->Position().y, 5.0f, 0.02f);
}

TEST_F(FixedJointTest, DestroyedConnectedBodyReadsAsNone) {
    Platform::FixedJoint& joint = Anchor({0.0f, 5.0f, 0.0f});
    Platform::Rigidbody& ball = Ball({2.0f, 5.0f, 0.0f}, 0.25f);
    joint.ConnectedBody(&ball);
    StepPhysics();
    // The reference to the ball must not be used from here on. The joint is read after two more
    // frames, so the test says nothing about its value in between.
    Platform::World::Destroy(ball.Object());
    world.Step(2, STEP);
    EXPECT_EQ(joint.ConnectedBody(), nullptr);
}

}  // namespace
