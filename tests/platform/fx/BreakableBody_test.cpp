/*
 * Breaks a thin pane into pieces and follows them from the demolition to their removal. The
 * fixture prepares a body without initialising it, so a test can still change its settings before
 * calling Initialize and then Demolish. A listener in the fixture records the demolished event,
 * and the world is stepped by hand to let physics, fading and tumbling advance. DebrisTest builds
 * on the same fixture but breaks the pane in its constructor, directly above a floor.
 */
#include "platform/fx/BreakableBody.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/Diagnostics.h"
#include "platform/fx/Debris.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestWorld.h"

using namespace Platform;

namespace {

// Builds a pane of 2 by 2 by 0.1 units around the origin. The bits of i choose the corner: bit 0
// the side in x, bit 1 in y, bit 2 in z, so i = 5 gives (1, -1, 0.05). The triangles cover the two
// large faces only, corners 0 to 3 at the back in z and 4 to 7 at the front.
MeshPtr Pane() {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i) {
        mesh->positions.emplace_back(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f,
                                     i & 4 ? 0.05f : -0.05f);
    }
    mesh->submeshes = {{0, 1, 3, 0, 3, 2, 4, 7, 5, 4, 6, 7}};
    return mesh;
}

class BreakableBodyTest : public TestSupport::WorldTest {
protected:
    BreakableBodyTest() {
        parent = &world.Create("Glass");
        // The pane hangs under a parent and carries a tag because the fragments are expected to
        // take over both.
        SceneObject& object = world.Create("Pane", &parent->Transform());
        object.Transform().LocalPosition({0, 3, 0});
        object.Tag("Glass");
        body = &object.AddComponent<BreakableBody>();
        body->mesh = Pane();
        body->fragmentCount = 6;
        body->depthLimit = 0;
        // The fragment count is taken inside the callback, since reading it after Demolish could
        // not tell whether the list was filled before or after the event.
        body->demolished.Subscribe([this](BreakableBody& aBody) {
            raised.push_back(&aBody);
            fragmentsWhenRaised = aBody.Fragments().size();
        });
    }
    SceneObject* parent;
    BreakableBody* body;
    std::vector<BreakableBody*> raised;
    std::size_t fragmentsWhenRaised = 0;
};

TEST_F(BreakableBodyTest, DemolishingGivesFragmentsWithBodiesAndRaisesOnce) {
    body->SimulationType(BreakableBody::DYNAMIC);
    body->Initialize();
    // The type changes after Initialize, so the rigidbody that already exists has to follow and
    // become kinematic.
    body->SimulationType(BreakableBody::STATIC);
    ASSERT_NE(body->Object().Get<Rigidbody>(), nullptr);
    EXPECT_TRUE(body->Object().Get<Rigidbody>()->IsKinematic());
    world.Step(10);
    // Static: it stays where it is until broken.
    EXPECT_NEAR(body->Transform().Position().y, 3.0f, 1e-4f);

    body->Demolish();
    body->Demolish();  // a second call changes nothing
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], body);
    const auto fragments = body->Fragments();
    EXPECT_EQ(fragmentsWhenRaised, fragments.size());  // the list is ready for listeners
    // Six fragments were asked for, but the test accepts four or more and does not rely on an
    // exact count.
    ASSERT_GE(fragments.size(), 4u);
    EXPECT_FALSE(body->Object().ActiveSelf());
    float mass = 0.0f;
    for (SceneObject* fragment : fragments) {
        EXPECT_EQ(fragment->Parent(), parent);
        EXPECT_EQ(fragment->Tag(), "Glass");
        auto* rigidbody = fragment->Get<Rigidbody>();
        ASSERT_NE(rigidbody, nullptr);
        EXPECT_FALSE(rigidbody->IsKinematic());
        mass += rigidbody->Mass();
        EXPECT_NE(fragment->Get<Collider>(), nullptr);
        EXPECT_NE(fragment->Get<Debris>(), nullptr);
        EXPECT_EQ(fragment->Get<BreakableBody>(), nullptr);  // depth limit 0
        // The pane spans y from 2 to 4, so the centre of a piece cannot be more than 1 away from
        // 3.
        EXPECT_NEAR(fragment->Transform().Position().y, 3.0f, 1.0f);
    }
    // The mass of the body is shared out among the pieces, so their sum must give it back.
    EXPECT_NEAR(mass, body->mass, 1e-3f);
    // The fragments fall under gravity.
    world.StepSeconds(0.5f);
    for (SceneObject* fragment : body->Fragments()) {
        EXPECT_LT(fragment->Transform().Position().y, 2.5f);
    }
}

TEST_F(BreakableBodyTest, AnUninitialisedBodyDoesNotBreak) {
    // Initialize is left out on purpose. Demolish must then do nothing: no event, no pieces, and
    // the object stays active.
    body->Demolish();
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(body->Fragments().empty());
    EXPECT_TRUE(body->Object().ActiveSelf());
}

TEST_F(BreakableBodyTest, FragmentsBreakAgainWithinTheDepthLimit) {
    // With a limit of 1, the pieces of the first break have depth 1 and can break again, while
    // their own pieces would have depth 2 and get no BreakableBody.
    body->depthLimit = 1;
    body->Initialize();
    body->Demolish();
    const auto fragments = body->Fragments();
    ASSERT_FALSE(fragments.empty());
    auto* again = fragments[0]->Get<BreakableBody>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Depth(), 1);
    // A breakable piece arrives initialised, so it can be demolished without a call to Initialize.
    EXPECT_TRUE(again->IsInitialized());
    again->Demolish();
    ASSERT_FALSE(again->Fragments().empty());
    EXPECT_EQ(again->Fragments()[0]->Get<BreakableBody>(), nullptr);  // depth 2 > limit
}

TEST_F(BreakableBodyTest, BadSimulationTypeAndMissingMeshAreReported) {
    std::vector<std::string> errors;
    Diagnostics::SetSink(
        [&](Diagnostics::Level, std::string_view aText) { errors.emplace_back(aText); });
    // The value 2 is refused with a message, and the type still reads DYNAMIC afterwards.
    body->SimulationType(2);
    EXPECT_EQ(body->SimulationType(), BreakableBody::DYNAMIC);
    auto& bare = world.Create("Bare").AddComponent<BreakableBody>();
    bare.Initialize();
    // The sink refers to the local errors vector, so it is taken out before the first ASSERT,
    // which could leave the test early and let the sink outlive the vector.
    Diagnostics::SetSink({});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("simulation type 2"), std::string::npos);
    // The second message comes from initialising a body without a mesh and must name its object.
    EXPECT_NE(errors[1].find("Bare"), std::string::npos);
    EXPECT_FALSE(bare.IsInitialized());
}

TEST_F(BreakableBodyTest, UnsubscribedListenersAreNotCalled) {
    int calls = 0;
    const auto id = body->demolished.Subscribe([&](BreakableBody&) { ++calls; });
    EXPECT_TRUE(body->demolished.Unsubscribe(id));
    // An id works once: the second removal finds nothing and returns false.
    EXPECT_FALSE(body->demolished.Unsubscribe(id));
    body->Initialize();
    body->Demolish();
    EXPECT_EQ(calls, 0);
    // The listener of the fixture is still called, so removing one subscription leaves the other
    // in place.
    EXPECT_EQ(raised.size(), 1u);
}

// Fragments below the box size collide as the box around their hull, the others as the hull.
TEST_F(BreakableBodyTest, SmallFragmentsCollideAsTheirBoundingBox) {
    struct Case {
        float boxFragmentSize;
        bool boxes;
    };
    // A size of 0 turns no piece into a box, 0.5 is still below the size of these pieces, and 100
    // is far above the whole pane, so there every piece gets a box.
    for (const Case& c : {Case{0.0f, false}, Case{0.5f, false}, Case{100.0f, true}}) {
        SCOPED_TRACE(c.boxFragmentSize);
        SceneObject& object = world.Create("Pane");
        // The scale makes the pane 4 units wide in the world while its mesh stays 2 wide, so the
        // check also covers a stretched body.
        object.Transform().LocalScale({2.0f, 1.0f, 1.0f});
        auto& pane = object.AddComponent<BreakableBody>();
        pane.mesh = Pane();
        pane.depthLimit = 0;
        pane.boxFragmentSize = c.boxFragmentSize;
        pane.Initialize();
        pane.Demolish();
        ASSERT_FALSE(pane.Fragments().empty());
        for (SceneObject* fragment : pane.Fragments()) {
            auto* box = fragment->Get<BoxCollider>();
            auto* hull = fragment->Get<MeshCollider>();
            // Exactly one of the two colliders may be present, whichever the case calls for.
            ASSERT_EQ(box != nullptr, c.boxes);
            ASSERT_EQ(hull != nullptr, !c.boxes);
            if (hull != nullptr) {
                EXPECT_TRUE(hull->Convex());
                continue;
            }
            // The box is the hull's bounds: every corner inside, each face touching one.
            const auto& positions = fragment->Get<MeshRenderer>()->Mesh()->positions;
            // Starting from a real vertex keeps the bounds correct wherever the piece lies;
            // starting from zero would wrongly include the origin.
            glm::vec3 low = positions.front();
            glm::vec3 high = positions.front();
            for (const glm::vec3& p : positions) {
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
            for (int axis = 0; axis < 3; ++axis) {
                // The collider stores centre and size, so its faces lie half a size to either
                // side. Bounds of -0.3 and 0.5 need centre 0.1 and size 0.8: 0.1 - 0.4 = -0.3 and
                // 0.1 + 0.4 = 0.5.
                EXPECT_NEAR(box->Center()[axis] - box->Size()[axis] * 0.5f, low[axis], 1e-4f);
                EXPECT_NEAR(box->Center()[axis] + box->Size()[axis] * 0.5f, high[axis], 1e-4f);
            }
        }
    }
}

// Debris on a floor: kept with its physics through its lifetime, then out of the physics,
// fading, and gone.
class DebrisTest : public BreakableBodyTest {
protected:
    // The floor is 1 thick and centred at y -0.5, so its top is at 0. A quarter turn about x lays
    // the pane flat, which puts its underside at 0.1 - 0.05 = 0.05. The lifetime is set before the
    // break that creates the debris.
    DebrisTest() {
        SceneObject& floor = world.Create("Floor");
        floor.Transform().Position({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().Size({40, 1, 40});
        // Lying flat just above the floor, so the fragments settle at once.
        body->Object().Transform().LocalPosition({0, 0.1f, 0});
        body->Object().Transform().LocalRotation(
            glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        body->fragmentLifetime = 1.0f;
        body->Initialize();
        body->Demolish();
        // This is a copy from the moment of the break. It keeps the starting count, but its
        // pointers must not be followed once pieces have been destroyed; body->Fragments() gives
        // those that remain.
        fragments = body->Fragments();
    }
    std::vector<SceneObject*> fragments;
};

TEST_F(DebrisTest, RestingFragmentsFadeAwayAfterTheirLifetime) {
    ASSERT_FALSE(fragments.empty());
    // Just short of the lifetime of 1 second, so nothing may have begun to fade.
    world.StepSeconds(0.9f);
    ASSERT_EQ(body->Fragments().size(), fragments.size());
    for (SceneObject* fragment : fragments) {
        EXPECT_NE(fragment->Get<Rigidbody>(), nullptr);
        EXPECT_FALSE(fragment->Get<Debris>()->IsFading());
    }
    for (SceneObject* fragment : fragments) {
        EXPECT_EQ(fragment->Get<MeshRenderer>()->DrawnAlpha(), 1.0f);
    }
    // Past the lifetime, at rest on the floor: out of the physics and drawn fainter, at
    // their full size.
    world.StepSeconds(0.4f);
    // At 1.3 seconds the fade has begun but not ended, so the pieces are still listed.
    ASSERT_EQ(body->Fragments().size(), fragments.size());
    for (SceneObject* fragment : body->Fragments()) {
        EXPECT_TRUE(fragment->Get<Debris>()->IsFading());
        EXPECT_EQ(fragment->Get<Rigidbody>(), nullptr);
        EXPECT_EQ(fragment->Get<Collider>(), nullptr);
        EXPECT_LT(fragment->Get<MeshRenderer>()->DrawnAlpha(), 1.0f);
        EXPECT_GT(fragment->Get<MeshRenderer>()->DrawnAlpha(), 0.0f);
        EXPECT_EQ(fragment->Transform().LocalScale(), glm::vec3(1.0f));
    }
    // The fade was already running, so one more full fade time must carry it past its end.
    world.StepSeconds(Debris::FADE_SECONDS);
    EXPECT_TRUE(body->Fragments().empty());
}

TEST_F(DebrisTest, FragmentsThatNeverRestLeaveAtTwiceTheirLifetime) {
    // Kept spinning in the air: never resting, they still go.
    for (SceneObject* fragment : fragments) {
        // Without gravity the pieces do not settle on the floor, and the spin keeps them from
        // counting as at rest.
        fragment->Get<Rigidbody>()->UseGravity(false);
        fragment->Get<Rigidbody>()->AngularVelocity({0, 20, 0});
    }
    // 1.5 seconds lies between the lifetime of 1 and its double, the span in which a moving piece
    // is still kept.
    world.StepSeconds(1.5f);
    for (SceneObject* fragment : fragments) {
        fragment->Get<Rigidbody>()->AngularVelocity({0, 20, 0});
    }
    EXPECT_EQ(body->Fragments().size(), fragments.size());
    for (SceneObject* fragment : body->Fragments()) {
        EXPECT_FALSE(fragment->Get<Debris>()->IsFading());
    }
    // 1.5 + 0.6 = 2.1 seconds passes twice the lifetime, and the added fade time lets the pieces
    // disappear.
    world.StepSeconds(0.6f + Debris::FADE_SECONDS);
    EXPECT_TRUE(body->Fragments().empty());
}

// Gives the angle of a rotation in radians, from 0 to pi. The w of a unit quaternion is the cosine
// of half the angle, so w = 0.7071 gives about pi / 2. The absolute value is needed because q and
// -q are the same rotation, and the cap at 1 because rounding above it would make acos return NaN.
float TurnAngle(const glm::quat& aTurn) {
    return 2.0f * std::acos(std::min(std::abs(aTurn.w), 1.0f));
}

TEST_F(BreakableBodyTest, FlyingFragmentsTumbleInThePictureAndSettleOnLanding) {
    SceneObject& floor = world.Create("Floor");
    floor.Transform().Position({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().Size({40, 1, 40});
    body->Initialize();
    body->Demolish();
    const auto fragments = body->Fragments();
    ASSERT_FALSE(fragments.empty());
    // Falling from 3 units up, not there yet: every picture is turned about its centre.
    world.StepSeconds(0.3f);
    for (SceneObject* fragment : fragments) {
        const auto* renderer = fragment->Get<MeshRenderer>();
        EXPECT_GT(TurnAngle(fragment->Get<Debris>()->DrawnTurn()), 0.3f);
        ASSERT_TRUE(renderer->HasDrawnTransform());
        const glm::vec3 centre = fragment->Transform().Position();
        // The drawn transform acts on world positions. If it maps the centre onto itself, the
        // picture turns in place and does not drift from its body.
        EXPECT_LT(glm::distance(glm::vec3(renderer->DrawnTransform() * glm::vec4(centre, 1.0f)),
                                centre),
                  1e-4f);
    }
    // Landed: drawn where the bodies lie.
    world.StepSeconds(1.2f);
    for (SceneObject* fragment : fragments) {
        EXPECT_LT(fragment->Transform().Position().y, 1.0f);
        // Exactly zero is expected, not merely a small angle: after landing the extra turn is gone
        // and the renderer holds no drawn transform.
        EXPECT_EQ(TurnAngle(fragment->Get<Debris>()->DrawnTurn()), 0.0f);
        EXPECT_FALSE(fragment->Get<MeshRenderer>()->HasDrawnTransform());
    }
}

TEST_F(BreakableBodyTest, TheTumbleLeavesTheBodiesAlone) {
    body->Initialize();
    body->Demolish();
    const auto fragments = body->Fragments();
    ASSERT_FALSE(fragments.empty());
    std::vector<glm::quat> rotations;
    for (SceneObject* fragment : fragments) {
        // Without gravity the bodies have no fall or landing to turn them, so a change in rotation
        // would have to come from the tumble.
        fragment->Get<Rigidbody>()->UseGravity(false);
        rotations.push_back(fragment->Transform().Rotation());
    }
    world.StepSeconds(0.2f);
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        // Still bodies keep their rotation while their pictures spin.
        const glm::quat moved = glm::inverse(rotations[i]) * fragments[i]->Transform().Rotation();
        // The inverse of the starting rotation times the present one is the turn made since, which
        // is the identity for a body that has not moved.
        EXPECT_LT(TurnAngle(moved), 0.05f);
        EXPECT_GT(TurnAngle(fragments[i]->Get<Debris>()->DrawnTurn()), 0.5f);
    }
}

TEST_F(BreakableBodyTest, ALifetimeOfZeroKeepsTheFragments) {
    body->fragmentLifetime = 0.0f;
    body->Initialize();
    body->Demolish();
    const std::size_t count = body->Fragments().size();
    ASSERT_GT(count, 0u);
    world.StepSeconds(10.0f);
    EXPECT_EQ(body->Fragments().size(), count);
    // Zero means no time limit: the pieces get no Debris component at all, so nothing counts down
    // or fades them.
    EXPECT_EQ(body->Fragments()[0]->Get<Debris>(), nullptr);
}

}  // namespace
