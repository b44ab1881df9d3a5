/*
 * Checks how colliders give bodies their shape, by letting things fall and reading where they come
 * to rest. A test sets up a floor and some bodies through the fixture, steps the physics long
 * enough to settle, and compares heights, so a wrong size, offset or attachment appears as a wrong
 * resting position. Further tests change a live collider (its body, switch, size, material or
 * mesh) and step again to see that the simulation follows. Cases that share one world destroy
 * their objects at the end of each pass.
 */
#include "platform/physics/Collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "TestMeshes.h"
#include "platform/base/Diagnostics.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/Transform.h"

namespace {

using TestSupport::PhysicsTest;

class ColliderTest : public PhysicsTest {
protected:
    /// A body at `aPosition` whose only collider is `Shape` on the body's object.
    template <class Shape>
    std::pair<Platform::Rigidbody*, Shape*> Body(const glm::vec3& aPosition) {
        Platform::SceneObject& object = world.Create("Body");
        object.Transform().Position(aPosition);
        auto& body = object.AddComponent<Platform::Rigidbody>();
        // Both components belong to the scene object; the pointers are for use while it lives. The
        // shape keeps its default size until the test changes it.
        return {&body, &object.AddComponent<Shape>()};
    }
};

TEST_F(ColliderTest, EachPrimitiveRestsOnTheGroundAtItsOwnExtent) {
    Ground();
    // The four bodies stand 4 units apart on x, so that they do not touch and each height depends
    // on its own shape alone.
    auto [sphereBody, sphere] = Body<Platform::SphereCollider>({-6.0f, 2.0f, 0.0f});
    sphere->Radius(0.75f);
    auto [boxBody, box] = Body<Platform::BoxCollider>({-2.0f, 2.0f, 0.0f});
    box->Size({1.0f, 0.6f, 1.0f});
    auto [capsuleBody, capsule] = Body<Platform::CapsuleCollider>({2.0f, 3.0f, 0.0f});
    capsule->Radius(0.25f);
    // The height includes both caps: the centre comes to rest at 2 / 2 = 1, as checked below. Were
    // the caps extra, it would be 1.25.
    capsule->Height(2.0f);  // standing on a cap, held upright
    // A capsule balanced on its round end would otherwise tip over and rest at its radius.
    capsuleBody->Constraints(Platform::RigidbodyConstraints::FREEZE_ROTATION);
    auto [scaledBody, scaled] = Body<Platform::BoxCollider>({6.0f, 2.0f, 0.0f});
    // Set after the collider was added, so the shape has to pick up the object's scale. The
    // default unit box becomes 2 high and rests at 1.
    scaledBody->Transform().LocalScale({1.0f, 2.0f, 1.0f});  // 1 × 2 × 1
    world.Step(150, STEP);
    EXPECT_NEAR(sphereBody->Position().y, 0.75f, 0.02f);
    EXPECT_NEAR(boxBody->Position().y, 0.3f, 0.02f);
    EXPECT_NEAR(capsuleBody->Position().y, 1.0f, 0.02f);
    EXPECT_NEAR(scaledBody->Position().y, 1.0f, 0.02f);
}

TEST_F(ColliderTest, CollidersOnChildrenShapeTheBodyAboveThem) {
    Ground();
    Platform::SceneObject& body = world.Create("Body");
    body.Transform().Position({0.0f, 4.0f, 0.0f});
    auto& rigidbody = body.AddComponent<Platform::Rigidbody>();
    // Kept upright because it stands on a single sphere; if it toppled, its height would no longer
    // measure the foot's offset.
    rigidbody.Constraints(Platform::RigidbodyConstraints::FREEZE_ROTATION);
    Platform::SceneObject& foot = world.Create("Foot", &body.Transform());
    foot.Transform().LocalPosition({0.0f, -1.5f, 0.0f});
    foot.AddComponent<Platform::SphereCollider>().Radius(0.5f);
    Platform::SceneObject& head = world.Create("Head", &body.Transform());
    // The head box lies wholly above the body's origin, from 0.5 to 1.5, so it takes part in the
    // shape without changing the resting height.
    head.Transform().LocalPosition({0.0f, 1.0f, 0.0f});
    head.AddComponent<Platform::BoxCollider>();
    world.Step(150, STEP);
    // The foot's bottom is 2 below the body's origin.
    EXPECT_NEAR(rigidbody.Position().y, 2.0f, 0.02f);
    EXPECT_EQ(foot.Get<Platform::Collider>()->AttachedRigidbody(), &rigidbody);
    // The children follow through the transform hierarchy.
    EXPECT_NEAR(foot.Transform().Position().y, 0.5f, 0.02f);
}

TEST_F(ColliderTest, ColliderBelongsToTheNearestBodyAboveIt) {
    Platform::SceneObject& outer = world.Create("Outer");
    auto& outerBody = outer.AddComponent<Platform::Rigidbody>();
    outer.AddComponent<Platform::SphereCollider>();
    Platform::SceneObject& inner = world.Create("Inner", &outer.Transform());
    inner.Transform().LocalPosition({3.0f, 0.0f, 0.0f});
    auto& innerBody = inner.AddComponent<Platform::Rigidbody>();
    Platform::SceneObject& shell = world.Create("Shell", &inner.Transform());
    auto& shellCollider = shell.AddComponent<Platform::BoxCollider>();
    // Asked without a single physics step, so the owner has to be known as soon as the components
    // are in place.
    EXPECT_EQ(outer.Get<Platform::Collider>()->AttachedRigidbody(), &outerBody);
    EXPECT_EQ(shellCollider.AttachedRigidbody(), &innerBody);
}

TEST_F(ColliderTest, BodyAddedLaterTakesOverTheStaticColliderBelowIt) {
    Ground();
    Platform::SceneObject& rock = world.Create("Rock");
    rock.Transform().Position({0.0f, 3.0f, 0.0f});
    auto& collider = rock.AddComponent<Platform::SphereCollider>();
    // Lets the collider enter the simulation as a static one first; the body added next then has
    // to take it over rather than find it new.
    world.Step(20, STEP);
    EXPECT_FLOAT_EQ(rock.Transform().Position().y, 3.0f);  // static: hangs in the air
    rock.AddComponent<Platform::Rigidbody>();
    world.Step(100, STEP);
    // The default radius of 0.5 above the ground.
    EXPECT_NEAR(rock.Transform().Position().y, 0.5f, 0.02f);
    EXPECT_EQ(collider.AttachedRigidbody(), rock.Get<Platform::Rigidbody>());
}

TEST_F(ColliderTest, ColliderWithoutABodyIsStaticAndItsSwitchRemovesIt) {
    Platform::BoxCollider& floor = Ground();
    EXPECT_EQ(floor.AttachedRigidbody(), nullptr);
    Platform::Rigidbody& ball = Ball({0.0f, 2.0f, 0.0f});
    world.Step(100, STEP);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    // The ball is at rest by now, so this also shows that removing its support sets a resting body
    // moving again.
    floor.Enabled(false);
    world.Step(60, STEP);
    EXPECT_LT(ball.Position().y, 0.0f);
    floor.Enabled(true);  // back, but the ball is already through
    world.Step(5, STEP);
    // Below -0.5 the whole ball, radius 0.5, is under the floor's top; switching the floor back on
    // does not lift it out.
    EXPECT_LT(ball.Position().y, -0.5f);
}

TEST_F(ColliderTest, ColliderOnADeactivatedObjectLeavesTheSimulation) {
    Platform::BoxCollider& floor = Ground();
    Platform::Rigidbody& ball = Ball({0.0f, 2.0f, 0.0f});
    world.Step(100, STEP);
    // Deactivating the object has the same effect as switching off the collider itself.
    floor.Object().SetActive(false);
    world.Step(20, STEP);
    EXPECT_LT(ball.Position().y, 0.0f);
}

TEST_F(ColliderTest, RemovingTheBodyLeavesItsCollidersStatic) {
    Platform::Rigidbody& holder = Ball({0.0f, 0.0f, 0.0f}, 1.0f);
    // There is no ground in this test, so the holder would fall away before its body is removed.
    holder.UseGravity(false);
    Platform::Rigidbody& ball = Ball({0.0f, 3.0f, 0.0f});
    // Puts the holder into the simulation as a moving body, so that the removal below has
    // something to undo.
    StepPhysics();
    // Taken before the destroy, because holder must not be used after it while the object lives
    // on.
    Platform::SceneObject& holderObject = holder.Object();
    Platform::World::Destroy(holder);
    world.Step(100, STEP);
    EXPECT_EQ(holderObject.Get<Platform::Rigidbody>(), nullptr);
    EXPECT_EQ(holderObject.Get<Platform::Collider>()->AttachedRigidbody(), nullptr);
    // Holder radius 1 plus ball radius 0.5.
    EXPECT_NEAR(ball.Position().y, 1.5f, 0.02f);  // resting on the now static sphere
    // The holder did not give way under the ball, as a body without gravity would have.
    EXPECT_NEAR(holderObject.Transform().Position().y, 0.0f, 1e-6f);
}

// The range allowed for the highest point after landing, when the ball is dropped from y = 3.
struct BounceCase {
    float bounciness;
    float minHeight;
    float maxHeight;
};

TEST_F(ColliderTest, BouncinessDecidesHowHighABallComesBack) {
    const BounceCase cases[] = {{0.0f, 0.0f, 0.6f}, {1.0f, 2.5f, 3.1f}};
    for (const BounceCase& c : cases) {
        SCOPED_TRACE(c.bounciness);
        auto bouncy = std::make_shared<Platform::PhysicsMaterial>();
        bouncy->bounciness = c.bounciness;
        Platform::BoxCollider& floor = Ground();
        // Floor and ball get the same material, so the result does not hang on how two different
        // values are combined.
        floor.Material(bouncy);
        Platform::Rigidbody& ball = Ball({0.0f, 3.0f, 0.0f});
        ball.Object().Get<Platform::Collider>()->Material(bouncy);
        float highest = 0.0f;
        bool landed = false;
        for (int i = 0; i < 150; ++i) {
            StepPhysics();
            // Two signs of a landing, since a hard bounce may happen inside one step: the ball may
            // already be rising when it is first seen, without having been sampled close to the
            // floor.
            landed = landed || ball.Velocity().y > 0.5f || ball.Position().y < 0.6f;
            if (landed) {
                // Tracked only after landing; otherwise the drop height of 3 would be the maximum
                // in both cases.
                highest = std::max(highest, ball.Position().y);
            }
        }
        EXPECT_GE(highest, c.minHeight);
        EXPECT_LE(highest, c.maxHeight);
        // Removed at once, so that the next pass does not start with a second floor and ball in
        // the same place.
        Platform::World::DestroyImmediate(floor.Object());
        Platform::World::DestroyImmediate(ball.Object());
    }
}

TEST_F(ColliderTest, AnInstantiatedColliderSharesItsTemplatesMaterial) {
    auto slippery = std::make_shared<Platform::PhysicsMaterial>();
    // The template is owned by this pointer and has to outlive the Instantiate call that reads it.
    std::unique_ptr<Platform::SceneObject> crate = Platform::World::CreateTemplate("Crate");
    auto& box = crate->AddComponent<Platform::BoxCollider>();
    box.Material(slippery);
    box.IsTrigger(true);

    Platform::SceneObject& copy = Platform::World::Instantiate(*crate);

    const auto* copied = copy.Get<Platform::BoxCollider>();
    ASSERT_NE(copied, nullptr);
    // Compares pointers: the copy must hold the very same material object, not one with equal
    // values.
    EXPECT_EQ(copied->Material(), slippery);
    EXPECT_TRUE(copied->IsTrigger());
}

TEST_F(ColliderTest, FrictionDecidesWhetherASlidingBoxStops) {
    for (const float friction : {0.0f, 1.0f}) {
        SCOPED_TRACE(friction);
        auto material = std::make_shared<Platform::PhysicsMaterial>();
        material->friction = friction;
        Platform::BoxCollider& floor = Ground();
        floor.Material(material);
        // Starts with its underside on the floor, so the sliding begins without a drop.
        auto [body, box] = Body<Platform::BoxCollider>({0.0f, 0.5f, 0.0f});
        box->Material(material);
        body->Velocity({4.0f, 0.0f, 0.0f});
        world.Step(100, STEP);
        if (friction == 0.0f) {
            // Without friction nothing slows the box, so it keeps its starting speed.
            EXPECT_NEAR(body->Velocity().x, 4.0f, 0.05f);
        } else {
            EXPECT_NEAR(body->Velocity().x, 0.0f, 0.05f);
        }
        Platform::World::DestroyImmediate(floor.Object());
        Platform::World::DestroyImmediate(body->Object());
    }
}

TEST_F(ColliderTest, ChangingTheSizeOfALiveColliderRebuildsIt) {
    Ground();
    Platform::Rigidbody& ball = Ball({0.0f, 2.0f, 0.0f});
    world.Step(100, STEP);
    // The ball rests at 0.5 when its radius doubles, so the new shape begins half a unit into the
    // ground and has to be pushed up to 1.
    ball.Object().Get<Platform::SphereCollider>()->Radius(1.0f);
    world.Step(100, STEP);
    EXPECT_NEAR(ball.Position().y, 1.0f, 0.02f);
}

TEST_F(ColliderTest, MeshColliderWithoutAMeshIsReportedAndTakesNoPart) {
    std::vector<std::string> messages;
    Platform::Diagnostics::SetSink([&](Platform::Diagnostics::Level, std::string_view aMessage) {
        // Makes an owned string, as the view may not outlive the call.
        messages.emplace_back(aMessage);
    });
    Platform::SceneObject& floor = world.Create("Floor");
    floor.AddComponent<Platform::MeshCollider>();
    Platform::Rigidbody& ball = Ball({0.0f, 1.0f, 0.0f});
    world.Step(50, STEP);
    // Put back before the first assertion, which could leave the test early with the sink still
    // pointing at the local list.
    Platform::Diagnostics::SetSink({});
    // One message over 50 steps: the missing mesh is reported once, not on each step.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("`Floor`"), std::string::npos) << messages[0];
    EXPECT_LT(ball.Position().y, 0.0f);

    // Given a mesh, it collides from the next step.
    floor.Get<Platform::MeshCollider>()->Mesh(TestSupport::MakeGrid(10.0f, 4));
    // The ball has fallen past the floor by now and has to be lifted back above it.
    ball.Position({0.0f, 1.0f, 0.0f});
    world.Step(100, STEP);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
}

}  // namespace
