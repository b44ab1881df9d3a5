/*
 * Checks two force calculations on small worlds of gravity-free bodies, each driven by a table of
 * cases. The explosion test compares velocities with those of a twin body that is given the
 * expected force directly, so it needs no formula for how the engine turns force into speed. The
 * collision test reads the returned force itself, from masses and velocities set just before the
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/extensions/KorPhysic.h"
#include "platform/physics/PrimitiveColliders.h"
#include "support/TestWorld.h"

namespace {

using Korvel::Extensions::KorPhysic;

constexpr float STEP = 0.02f;  // one physics step per frame

// Gravity is off so that velocity changes come from the force under test. The body belongs to the
// scene object in the world, so the reference must not be kept beyond it.
Platform::Rigidbody& Ball(TestSupport::TestWorld& aWorld, glm::vec3 aPosition, float aMass = 1) {
    Platform::SceneObject& object = aWorld.Create("Ball");
    object.Transform().Position(aPosition);
    auto& body = object.AddComponent<Platform::Rigidbody>();
    body.Mass(aMass);
    body.UseGravity(false);
    object.AddComponent<Platform::SphereCollider>().Radius(0.25f);
    return body;
}

struct ExplosionCase {
    const char* name;
    glm::vec3 body;
    glm::vec2 point;
    float force, radius;
    // The force fades linearly to zero at the radius and points away from the point. For Diagonal
    // the distance is 5 of 10, so 20 * 0.5 = 10 along (0.6, 0.8) gives (6, 8).
    glm::vec2 push;  // the force the body must receive
};

class ExplosionForce : public TestSupport::WorldTest,
                       public ::testing::WithParamInterface<ExplosionCase> {};

// The exploded body must move exactly like a twin (far off in z) given the expected force.
TEST_P(ExplosionForce, PushesLikeTheScaledForceAwayFromThePoint) {
    const ExplosionCase& c = GetParam();
    Platform::Rigidbody& body = Ball(world, c.body, 2);
    // The mass must be the same as the body's, or equal forces would give different velocities.
    // The 100 units in z keep the two spheres from touching.
    Platform::Rigidbody& twin = Ball(world, c.body + glm::vec3(0, 0, 100), 2);
    world.Step(1, STEP);

    KorPhysic::AddExplosionForce(body, c.point, c.force, c.radius);
    twin.AddForce({c.push.x, c.push.y, 0});
    world.Step(1, STEP);

    const glm::vec3 moved = body.Velocity();
    const glm::vec3 expected = twin.Velocity();
    // AtThePoint has zero distance and NoRadius a zero radius, either of which could end in a
    // division by zero and a velocity that is not finite.
    ASSERT_TRUE(std::isfinite(moved.x) && std::isfinite(moved.y) && std::isfinite(moved.z));
    EXPECT_NEAR(moved.x, expected.x, 1e-5);
    EXPECT_NEAR(moved.y, expected.y, 1e-5);
    EXPECT_NEAR(moved.z, 0, 1e-6);
    if (c.push != glm::vec2(0)) {
        EXPECT_GT(glm::length(glm::vec2(moved)), 0.0f);  // the twin really moved too
    }
}

// DepthIgnored has a body at z 2, yet the distance counts as 3 of 6, so half of 10 remains.
// BeyondRadius must give zero and not a pull: 1 - 7/6 would be negative.
INSTANTIATE_TEST_SUITE_P(
    Distances, ExplosionForce,
    ::testing::Values(ExplosionCase{"HalfwayOut", {3, 0, 0}, {0, 0}, 10, 6, {5, 0}},
                      ExplosionCase{"Diagonal", {3, 4, 0}, {0, 0}, 20, 10, {6, 8}},
                      ExplosionCase{"PointAboveBody", {1, 1, 0}, {1, 3}, 8, 4, {0, -4}},
                      ExplosionCase{"DepthIgnored", {0, 3, 2}, {0, 0}, 10, 6, {0, 5}},
                      ExplosionCase{"BeyondRadius", {7, 0, 0}, {0, 0}, 10, 6, {0, 0}},
                      ExplosionCase{"OnTheRim", {6, 0, 0}, {0, 0}, 10, 6, {0, 0}},
                      ExplosionCase{"AtThePoint", {2, 2, 0}, {2, 2}, 10, 6, {0, 0}},
                      ExplosionCase{"NoRadius", {1, 0, 0}, {0, 0}, 10, 0, {0, 0}}),
    [](const auto& aInfo) { return aInfo.param.name; });

struct CollisionCase {
    const char* name;
    glm::vec3 velocity;
    float mass;
    bool otherHasBody;
    glm::vec3 otherVelocity;
    float otherMass;
    // Each axis is mass * other mass * absolute relative speed. For MovingBodyGivesRelativeSpeed
    // the difference is (-3, 4) and the masses give 6, hence (18, 24) with the sign dropped.
    glm::vec2 force;
};

class CollisionForce : public TestSupport::WorldTest,
                       public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(CollisionForce, MultipliesTheMassesAndTheRelativeSpeedPerAxis) {
    const CollisionCase& c = GetParam();
    Platform::Rigidbody& body = Ball(world, {0, 0, 0}, c.mass);
    Platform::SceneObject& other = world.Create("Other");
    // The distance in z keeps contact between the spheres from disturbing the case.
    other.Transform().Position({0, 0, 50});
    auto& collider = other.AddComponent<Platform::SphereCollider>();
    if (c.otherHasBody) {
        auto& otherBody = other.AddComponent<Platform::Rigidbody>();
        otherBody.Mass(c.otherMass);
        otherBody.UseGravity(false);
    }
    world.Step(1, STEP);
    // Velocities are set after the step, so no simulation changes them before the force is read.
    body.Velocity(c.velocity);
    if (Platform::Rigidbody* otherBody = collider.AttachedRigidbody()) {
        otherBody->Velocity(c.otherVelocity);
    }
    // Confirms that the collider found its body, or has none, before the result is judged by that
    // case.
    ASSERT_EQ(collider.AttachedRigidbody() != nullptr, c.otherHasBody);

    const glm::vec2 force = KorPhysic::GetCollisionForce(body, collider);
    EXPECT_NEAR(force.x, c.force.x, 1e-4);
    EXPECT_NEAR(force.y, c.force.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, CollisionForce,
    ::testing::Values(
        CollisionCase{"StaticColliderCountsAsUnitMassAtRest", {3, -4, 0}, 2, false, {}, 0, {6, 8}},
        CollisionCase{"MovingBodyGivesRelativeSpeed", {1, 2, 0}, 2, true, {4, -2, 0}, 3, {18, 24}},
        CollisionCase{"SameVelocityMeetsWithNoForce", {5, 5, 0}, 4, true, {5, 5, 0}, 9, {0, 0}},
        CollisionCase{"DepthSpeedIgnored", {0, 0, 7}, 3, false, {}, 0, {0, 0}}),
    [](const auto& aInfo) { return aInfo.param.name; });

}  // namespace
