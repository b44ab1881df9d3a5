/*
 * Loads a scene file with physics components and checks that the authored values arrive in the
 * bodies, colliders and joint, and then that the scene simulates as written. The fixture points
 * the resource system at the test content before each test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include "platform/physics/FixedJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

class PhysicsContentTest : public TestSupport::WorldTest {
protected:
    void SetUp() override { Resources::SetAssetsRoot(KORVEL_PHYSICS_CONTENT); }
    // The root is set through a static call and would outlive the test, so it is reset for the
    // tests that follow.
    void TearDown() override { Resources::SetAssetsRoot({}); }
};

TEST_F(PhysicsContentTest, SceneFileAuthorsBodiesCollidersAndJoints) {
    ASSERT_NE(SceneManager::LoadScene("Bodies", LoadSceneMode::Additive), nullptr);
    SceneObject* ball = World::Find("Ball");
    ASSERT_NE(ball, nullptr);
    Rigidbody* body = ball->Get<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->Mass(), 3.0f);
    EXPECT_EQ(body->Constraints(), RigidbodyConstraints::FREEZE_POSITION_Z);
    EXPECT_FLOAT_EQ(ball->Get<SphereCollider>()->Radius(), 0.5f);
    auto* capsule = World::Find("Hanging")->Get<CapsuleCollider>();
    EXPECT_EQ(capsule->Direction(), 0);
    auto* zone = World::Find("Zone")->Get<MeshCollider>();
    EXPECT_TRUE(zone->IsTrigger());
    EXPECT_TRUE(zone->Convex());
    ASSERT_NE(zone->Mesh(), nullptr);
    // The joint refers to a body on another object, so loading has to resolve the reference to the
    // live component.
    EXPECT_EQ(World::Find("Anchor")->Get<FixedJoint>()->ConnectedBody(),
              World::Find("Hanging")->Get<Rigidbody>());

    // They simulate as authored: the ball lands on the floor, the joint holds.
    world.StepSeconds(2.0f);
    // A ball of radius 0.5 at rest on a floor at height 0 has its centre at 0.5. The hanging body
    // would have fallen about 19.6 m by now if the joint did not hold it.
    EXPECT_NEAR(ball->Transform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(World::Find("Hanging")->Transform().Position().y, 4.0f, 0.05f);
    EXPECT_FALSE(Physics::OverlapSphere({0, 1, 0}, 0.1f, Layers::MaskOf(Layers::GLASS)).empty());
}

}  // namespace
