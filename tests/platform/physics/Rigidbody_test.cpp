/*
 * Builds small scenes through the fixture, steps them in increments of STEP and compares the
 * body's velocity, pose, flags and sleep state with values worked out by hand. Settings and forces
 * are given between steps and take hold when the next step runs, so a test sets up, steps, then
 * reads. Gravity belongs to the whole simulation rather than to one body, and a case that changes
 * it affects whatever is stepped afterwards. Loops that reuse one spot destroy their objects at
 * the end of a pass, so that the next pass starts in an empty place.
 */
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "support/Near.h"

namespace {

using Platform::ForceMode;
using Platform::RigidbodyConstraints;
using TestSupport::Near;
using TestSupport::PhysicsTest;

constexpr float EPS = 1e-5f;

class RigidbodyTest : public PhysicsTest {};

// Mass 2, sphere of radius 0.5 (inertia 2/5 · 2 · 0.25 = 0.2), push (4, 0, 0) or a
// torque (0, 0, 1), gravity and drag off, one step of 0.02 s.
struct ModeCase {
    ForceMode mode;
    float expectedLinear;   // Δv along x
    float expectedAngular;  // Δω about z
};

TEST_F(RigidbodyTest, EachForceModeChangesVelocityByItsExactAmountInOneStep) {
    // Expected pairs (linear, angular) are 0.04 and 0.1 for Force, 0.08 and 0.02 for Acceleration,
    // 2 and 5 for Impulse, 4 and 1 for VelocityChange. No value repeats within a column, so a mode
    // handled as another one fails on both checks.
    const ModeCase cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * STEP, 1.0f / 0.2f * STEP},
        {ForceMode::Acceleration, 4.0f * STEP, 1.0f * STEP},
        {ForceMode::Impulse, 4.0f / 2.0f, 1.0f / 0.2f},
        {ForceMode::VelocityChange, 4.0f, 1.0f},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Platform::Rigidbody& body = Ball({0.0f, 0.0f, 0.0f}, 0.5f, 2.0f);
        body.UseGravity(false);
        // Drag would shrink the spin during the step and again in the extra step, and the exact
        // amounts would no longer hold.
        body.AngularDrag(0.0f);
        StepPhysics();
        body.AddForce({4.0f, 0.0f, 0.0f}, c.mode);
        body.AddTorque({0.0f, 0.0f, 1.0f}, c.mode);
        StepPhysics();
        EXPECT_TRUE(Near(body.Velocity(), {c.expectedLinear, 0.0f, 0.0f}, EPS));
        EXPECT_TRUE(Near(body.AngularVelocity(), {0.0f, 0.0f, c.expectedAngular}, 1e-4f));
        // The next step adds nothing more: forces last one step.
        StepPhysics();
        EXPECT_TRUE(Near(body.Velocity(), {c.expectedLinear, 0.0f, 0.0f}, EPS));
        // The next case puts its ball at the same origin, where a leftover one would overlap it
        // and push it away.
        Platform::World::DestroyImmediate(body.Object());
    }
}

TEST_F(RigidbodyTest, GravityPullsOnlyBodiesThatUseIt) {
    Platform::Rigidbody& falling = Ball({0.0f, 10.0f, 0.0f});
    Platform::Rigidbody& floating = Ball({5.0f, 10.0f, 0.0f});
    floating.UseGravity(false);
    StepPhysics();
    EXPECT_TRUE(Near(falling.Velocity(), {0.0f, -9.81f * STEP, 0.0f}, EPS));
    EXPECT_TRUE(Near(floating.Velocity(), {0.0f, 0.0f, 0.0f}, EPS));
    EXPECT_FLOAT_EQ(floating.Position().y, 10.0f);

    // The floating body is still at rest here, so its whole velocity after one step must come from
    // the new gravity: 5 · 0.02 = 0.1 along z, with nothing left of the old downward pull.
    Platform::Physics::Gravity({0.0f, 0.0f, 5.0f});
    floating.UseGravity(true);
    StepPhysics();
    EXPECT_TRUE(Near(floating.Velocity(), {0.0f, 0.0f, 5.0f * STEP}, EPS));
}

TEST_F(RigidbodyTest, DynamicBodyWritesItsPoseToTheTransformAfterEachStep) {
    Platform::Rigidbody& body = Ball({0.0f, 10.0f, 0.0f});
    // Fifty steps are one second, in which a free fall covers about 5 units; the bound of 4 leaves
    // room for the way the steps are integrated.
    world.Step(50, STEP);
    EXPECT_LT(body.Transform().Position().y, 10.0f - 4.0f);
    EXPECT_EQ(body.Transform().Position(), body.Position());
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsADynamicBodyAndKeepsItsVelocity) {
    Platform::Rigidbody& body = Ball({0.0f, 0.0f, 0.0f});
    body.UseGravity(false);
    body.Velocity({1.0f, 0.0f, 0.0f});
    StepPhysics();
    // The body stands at x = 0.02 by now. The next step must start from the new pose and add 1 ·
    // 0.02, giving 10.02. Reading the jump as motion would give a speed near 500 instead of the 1
    // that is kept.
    body.Transform().Position({10.0f, 3.0f, 0.0f});
    StepPhysics();
    EXPECT_TRUE(Near(body.Position(), {10.0f + STEP, 3.0f, 0.0f}, EPS));
    EXPECT_TRUE(Near(body.Velocity(), {1.0f, 0.0f, 0.0f}, EPS));
}

TEST_F(RigidbodyTest, DragShrinksVelocityByOnePlusDragTimesStep) {
    Platform::Rigidbody& body = Ball({0.0f, 0.0f, 0.0f});
    body.UseGravity(false);
    body.Drag(5.0f);
    body.Velocity({2.0f, 0.0f, 0.0f});
    StepPhysics();
    // The divisor is 1 + 5 · 0.02 = 1.1, giving about 1.818. Multiplying by 1 - 0.1 would give 1.8
    // and an exponential decay about 1.810, both outside the tolerance.
    EXPECT_NEAR(body.Velocity().x, 2.0f / (1.0f + 5.0f * STEP), 1e-4f);
}

TEST_F(RigidbodyTest, InstantiatedBodyKeepsItsAuthoredValuesAndSimulates) {
    Ground();
    auto original = Platform::World::CreateTemplate("Ball");
    auto& body = original->AddComponent<Platform::Rigidbody>();
    body.Mass(3.0f);
    body.Drag(0.5f);
    body.Constraints(RigidbodyConstraints::FREEZE_POSITION_Z);
    body.CanSleep(true);
    original->AddComponent<Platform::SphereCollider>().Radius(0.7f);
    Platform::SceneObject& copy =
        Platform::World::Instantiate(*original, {0.0f, 3.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    auto* copied = copy.Get<Platform::Rigidbody>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->Mass(), 3.0f);
    EXPECT_FLOAT_EQ(copied->Drag(), 0.5f);
    EXPECT_EQ(copied->Constraints(), RigidbodyConstraints::FREEZE_POSITION_Z);
    EXPECT_TRUE(copied->CanSleep());
    world.Step(150, STEP);
    // After three seconds the copy has landed, and its centre rests one radius above the ground.
    // The height of 0.7 therefore shows that the collider's radius was copied along with the
    // body's values.
    EXPECT_NEAR(copied->Position().y, 0.7f, 0.02f);
    EXPECT_FLOAT_EQ(body.Position().y, 0.0f);  // the template takes no part
}

TEST_F(RigidbodyTest, BadValuesAreRefusedAndTheOldOnesKept) {
    Platform::Rigidbody& body = Ball({0.0f, 0.0f, 0.0f}, 0.5f, 3.0f);
    // Zero is tried as well as a negative mass because Bullet takes a mass of zero to mean a
    // static body. A refused value leaves the setter without effect, so the 3 given at creation
    // must still be read back.
    body.Mass(-1.0f);
    body.Mass(0.0f);
    body.Drag(-2.0f);
    EXPECT_FLOAT_EQ(body.Mass(), 3.0f);
    EXPECT_FLOAT_EQ(body.Drag(), 0.0f);
}

// Constraint flags ------------------------------------------------------------------

struct FreezeCase {
    // A bit mask: the combined flags freeze several axes at once, and the two vectors below say
    // which axes the mask must hold.
    int flags;
    glm::bvec3 positionFrozen;
    glm::bvec3 rotationFrozen;
};

TEST_F(RigidbodyTest, ConstraintFlagsFreezeTheirAxesFromTheNextStep) {
    const FreezeCase cases[] = {
        {RigidbodyConstraints::FREEZE_POSITION_X, {true, false, false}, {false, false, false}},
        {RigidbodyConstraints::FREEZE_POSITION_Y, {false, true, false}, {false, false, false}},
        {RigidbodyConstraints::FREEZE_POSITION_Z, {false, false, true}, {false, false, false}},
        {RigidbodyConstraints::FREEZE_ROTATION_X, {false, false, false}, {true, false, false}},
        {RigidbodyConstraints::FREEZE_ROTATION_Y, {false, false, false}, {false, true, false}},
        {RigidbodyConstraints::FREEZE_ROTATION_Z, {false, false, false}, {false, false, true}},
        {RigidbodyConstraints::FREEZE_POSITION, {true, true, true}, {false, false, false}},
        {RigidbodyConstraints::FREEZE_ALL, {true, true, true}, {true, true, true}},
    };
    for (const FreezeCase& c : cases) {
        SCOPED_TRACE(c.flags);
        Platform::Rigidbody& body = Ball({0.0f, 5.0f, 0.0f});
        body.AngularDrag(0.0f);
        body.Velocity({1.0f, 1.0f, 1.0f});
        body.AngularVelocity({1.0f, 1.0f, 1.0f});
        // The flags come after the velocities on purpose: the body is already moving and spinning
        // on all three axes, so a freeze has to remove existing motion and not just block new
        // motion.
        body.Constraints(c.flags);
        EXPECT_EQ(body.Constraints(), c.flags);
        const glm::vec3 start = body.Position();
        // On a free y axis the starting speed lifts the body 0.2 in ten steps while gravity takes
        // about 0.216, leaving it some 0.016 below its start. Another step count can bring the two
        // closer together and weaken the check that a free axis moved.
        world.Step(10, STEP);
        const glm::vec3 moved = body.Position() - start;
        for (int axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE(axis);
            if (c.positionFrozen[axis]) {
                // Compared exactly, since a held axis may not drift even by a rounding error.
                EXPECT_EQ(moved[axis], 0.0f);
                EXPECT_EQ(body.Velocity()[axis], 0.0f);
            } else {
                EXPECT_NE(moved[axis], 0.0f);
            }
            // Comparing two booleans tests both directions: a frozen axis must have exactly zero
            // spin, and a free one must have kept some, which it does because angular drag is off.
            EXPECT_EQ(body.AngularVelocity()[axis] == 0.0f, c.rotationFrozen[axis]);
        }
        Platform::World::DestroyImmediate(body.Object());
    }
}

/// Keeps only the rotation freezes and adds the depth freeze, every step (a depth lock).
class DepthLock : public Platform::Component {
public:
    // Runs inside the physics step, before the bodies are moved, so what it writes already governs
    // that step. The mask drops any x or y freeze: FREEZE_ALL becomes the rotation freezes plus z.
    // It needs a Rigidbody on the same object, as the pointer is used directly.
    void FixedUpdate() override {
        auto* body = Get<Platform::Rigidbody>();
        body->Constraints((body->Constraints() & RigidbodyConstraints::FREEZE_ROTATION) |
                          RigidbodyConstraints::FREEZE_POSITION_Z);
    }
};

TEST_F(RigidbodyTest, FlagsRewrittenEveryStepWinOverAFreezeSetBetweenSteps) {
    Platform::Rigidbody& body = Ball({0.0f, 5.0f, 0.0f});
    body.Object().AddComponent<DepthLock>();
    body.Velocity({1.0f, 0.0f, 1.0f});
    // Lets the component run once, so z is already locked and its speed of 1 gone before the
    // outside freeze arrives.
    StepPhysics();
    body.Constraints(RigidbodyConstraints::FREEZE_ALL);  // e.g. a trigger's freeze
    const glm::vec3 start = body.Position();
    // Setting FREEZE_ALL must not clear the velocity at once. The x speed of 1 has to survive
    // until FixedUpdate lifts that freeze within this step, or x would stay where it was.
    StepPhysics();
    EXPECT_EQ(body.Constraints(),
              RigidbodyConstraints::FREEZE_ROTATION | RigidbodyConstraints::FREEZE_POSITION_Z);
    EXPECT_GT(body.Position().x, start.x);  // x and y free again
    EXPECT_LT(body.Position().y, start.y);
    EXPECT_EQ(body.Position().z, start.z);  // z held
}

TEST_F(RigidbodyTest, UnfreezingLetsTheBodyMoveFromWhereItWasHeld) {
    Platform::Rigidbody& body = Ball({0.0f, 5.0f, 0.0f});
    body.Constraints(RigidbodyConstraints::FREEZE_POSITION_Y);
    world.Step(20, STEP);
    EXPECT_FLOAT_EQ(body.Position().y, 5.0f);
    body.Constraints(RigidbodyConstraints::NONE);
    StepPhysics();
    // Only one step of gravity may show, about -0.196. Had the pull piled up during the twenty
    // held steps, the speed would be near -4.1.
    EXPECT_NEAR(body.Velocity().y, -9.81f * STEP, EPS);
}

// Kinematic bodies ------------------------------------------------------------------

TEST_F(RigidbodyTest, KinematicBodyMovesOnlyByCode) {
    Ground();
    Platform::Rigidbody& platform = Ball({0.0f, 2.0f, 0.0f}, 1.0f);
    platform.IsKinematic(true);
    // Placed 0.2 off centre with radii of 1 and 0.5, it touches the kinematic ball after roughly
    // 36 of the 100 steps, so the heavy contact does happen within the run.
    Platform::Rigidbody& dropped = Ball({0.2f, 6.0f, 0.0f}, 0.5f, 50.0f);
    platform.AddForce({100.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    platform.Velocity({0.0f, 50.0f, 0.0f});
    world.Step(100, STEP);  // gravity, a force, a velocity and a heavy ball landing on it
    EXPECT_EQ(platform.Position(), glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_LT(dropped.Position().y, 6.0f);

    // A move through the transform reaches the body at the next step, whereas setting the body's
    // own position, further down, must show in the transform with no step between.
    platform.Transform().Position({0.0f, 2.0f, 3.0f});
    StepPhysics();
    EXPECT_EQ(platform.Position(), glm::vec3(0.0f, 2.0f, 3.0f));
    platform.Position({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(platform.Transform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(RigidbodyTest, SwitchingKinematicOffStartsFromRestAndTakesAVelocityChange) {
    Platform::Rigidbody& body = Ball({0.0f, 0.0f, 0.0f});
    body.UseGravity(false);
    body.IsKinematic(true);
    StepPhysics();
    // One unit within a step of 0.02 s amounts to a speed of 50, none of which may carry over when
    // the body turns dynamic.
    body.Transform().Position({1.0f, 0.0f, 0.0f});  // dragged by code
    StepPhysics();
    body.IsKinematic(false);
    body.AddForce({9.45f, 10.4f, 0.0f}, ForceMode::VelocityChange);
    // Read without stepping: a velocity change shows in the velocity immediately, and the exact
    // match proves that it was added to zero.
    EXPECT_TRUE(Near(body.Velocity(), {9.45f, 10.4f, 0.0f}, EPS));
}

TEST_F(RigidbodyTest, BodiesDoNotFallAsleep) {
    Ground();
    Platform::Rigidbody& body = Ball({0.0f, 0.5f, 0.0f});
    world.Step(300, STEP);  // long enough for Bullet's own sleeping to kick in
    // A sleeping body would ignore the new gravity.
    Platform::Physics::Gravity({5.0f, -9.81f, 0.0f});
    world.Step(5, STEP);
    EXPECT_GT(body.Velocity().x, 0.0f);
}

// Debris allowed to sleep: a small box resting on the ground for long enough.
class SleepingBodyTest : public RigidbodyTest {
protected:
    static constexpr int REST_STEPS = 200;  // 4 s: resting two seconds puts a body to sleep

    // The box is 0.5 high and centred at 0.25, so it starts with its underside on the ground at y
    // = 0 and rests from the first step instead of dropping. The offset along x keeps two boxes
    // apart. The world owns the object; the caller gets a reference that ends with it.
    Platform::Rigidbody& RestingBox(float aX = 0.0f) {
        Platform::SceneObject& object = world.Create("Fragment");
        object.Transform().Position({aX, 0.25f, 0.0f});
        object.AddComponent<Platform::BoxCollider>().Size({0.5f, 0.5f, 0.5f});
        auto& body = object.AddComponent<Platform::Rigidbody>();
        body.CanSleep(true);
        return body;
    }
};

TEST_F(SleepingBodyTest, OnlyABodyAllowedToSleepFallsAsleepAtRest) {
    Ground();
    Platform::Rigidbody& debris = RestingBox();
    Platform::Rigidbody& other = RestingBox(3.0f);
    other.CanSleep(false);
    StepPhysics(REST_STEPS);
    EXPECT_TRUE(debris.IsSleeping());
    EXPECT_FALSE(other.IsSleeping());
    // Allowed again, a body starts counting its rest from then.
    other.CanSleep(true);
    // Ten steps are 0.2 s, far short of the two seconds needed, so the four seconds it lay still
    // while not allowed to sleep must not count.
    StepPhysics(10);
    EXPECT_FALSE(other.IsSleeping());
}

TEST_F(SleepingBodyTest, ASleeperWakesWhenCodeChangesItsMotionOrPose) {
    struct Case {
        const char* what;
        std::function<void(Platform::Rigidbody&)> change;
        bool moves;  // whether the woken body should then leave its place
    };
    // The entries marked false turn the box about its vertical axis or only change its flags, so
    // its centre need not move and waking is all that is checked.
    const Case cases[] = {
        {"velocity", [](Platform::Rigidbody& b) { b.Velocity({0.0f, 3.0f, 0.0f}); }, true},
        {"angular velocity", [](Platform::Rigidbody& b) { b.AngularVelocity({0, 5, 0}); }, false},
        {"force", [](Platform::Rigidbody& b) { b.AddForce({0, 6, 0}, ForceMode::Impulse); }, true},
        {"torque", [](Platform::Rigidbody& b) { b.AddTorque({0, 3, 0}, ForceMode::Impulse); }, false},
        {"transform", [](Platform::Rigidbody& b) { b.Transform().Position({0, 2, 0}); }, true},
        {"position", [](Platform::Rigidbody& b) { b.Position({0.0f, 2.0f, 0.0f}); }, true},
        {"gravity", [](Platform::Rigidbody&) { Platform::Physics::Gravity({9.0f, 0, 0}); }, true},
        {"constraints",
         [](Platform::Rigidbody& b) { b.Constraints(RigidbodyConstraints::FREEZE_ROTATION); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The gravity case leaves a sideways pull behind, under which the box of the following
        // case would never come to rest on the ground.
        Platform::Physics::Gravity({0.0f, -9.81f, 0.0f});
        Platform::BoxCollider& ground = Ground();
        Platform::Rigidbody& debris = RestingBox();
        StepPhysics(REST_STEPS);
        ASSERT_TRUE(debris.IsSleeping());
        // Taken after settling, so the distance below measures what the change did and not how the
        // box settled.
        const glm::vec3 rest = debris.Position();
        c.change(debris);
        StepPhysics();
        EXPECT_FALSE(debris.IsSleeping());
        StepPhysics(10);
        if (c.moves) {
            EXPECT_GT(glm::distance(debris.Position(), rest), 0.05f);
        }
        Platform::World::DestroyImmediate(debris.Object());
        Platform::World::DestroyImmediate(ground.Object());
    }
    Platform::Physics::Gravity({0.0f, -9.81f, 0.0f});
}

TEST_F(SleepingBodyTest, ASleeperWakesWhenHitOrWhenWhatHeldItGoesAway) {
    // Hit: a ball dropped onto it.
    {
        Platform::BoxCollider& ground = Ground();
        Platform::Rigidbody& debris = RestingBox();
        StepPhysics(REST_STEPS);
        ASSERT_TRUE(debris.IsSleeping());
        // The ball's centre lies just outside the box's edge at 0.25, so it strikes the edge and
        // shoves the box aside. It lands after about 19 steps, and the 40 steps are too short for
        // the box to fall asleep again before it is read.
        Platform::Rigidbody& ball = Ball({0.3f, 1.5f, 0.0f}, 0.3f, 5.0f);
        StepPhysics(40);
        EXPECT_FALSE(debris.IsSleeping());
        EXPECT_GT(glm::length(debris.Position() - glm::vec3(0.0f, 0.25f, 0.0f)), 0.01f);
        Platform::World::DestroyImmediate(ball.Object());
        Platform::World::DestroyImmediate(debris.Object());
        Platform::World::DestroyImmediate(ground.Object());
    }
    // Its support destroyed, or moved away.
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "moved");
        // A slab one unit thick with its top at 0, so its centre is at y = -0.5. Moving it to x =
        // 10 leaves it spanning 8 to 12, clear of the box.
        Platform::BoxCollider& ground = Ground(0.0f, {4.0f, 1.0f, 4.0f});
        Platform::Rigidbody& debris = RestingBox();
        StepPhysics(REST_STEPS);
        ASSERT_TRUE(debris.IsSleeping());
        if (destroy) {
            Platform::World::DestroyImmediate(ground.Object());
        } else {
            ground.Transform().Position({10.0f, -0.5f, 0.0f});
        }
        // Nothing touches the box itself in either case, so it has to be woken by the loss of its
        // support. Thirty steps of free fall cover about 1.8 units, well past the slab's old
        // underside margin of -0.5.
        StepPhysics(30);
        EXPECT_LT(debris.Position().y, -0.5f);
        Platform::World::DestroyImmediate(debris.Object());
        // When the slab was destroyed above, its reference is already dead and must not be used
        // again.
        if (!destroy) {
            Platform::World::DestroyImmediate(ground.Object());
        }
    }
}

}  // namespace
