/*
 * Checks the overlap and ray queries of the physics world, that a simulation repeats exactly, and
 * that each runtime starts with its own world and gravity. The query tests place colliders at
 * known spots and mostly ask without stepping first, so the expected answers follow from plain
 * geometry. StaticSphere() and NamesOf() keep those tests short by building targets and turning
 * results into comparable names. The last two tests build their own TestWorld, because they need
 * to create and drop whole worlds within one test.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <vector>

#include "PhysicsFixture.h"
#include "TestMeshes.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/Runtime.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace {

using Platform::Layers;
using TestSupport::PhysicsTest;

class PhysicsQueryTest : public PhysicsTest {
protected:
    // There is no rigidbody, so the sphere stays where it is put. The collider is returned so that
    // a test can make it a trigger or compare it with a hit.
    Platform::SphereCollider& StaticSphere(const char* aName, const glm::vec3& aPosition,
                                           int aLayer, float aRadius = 0.5f) {
        Platform::SceneObject& object = world.Create(aName);
        object.Transform().Position(aPosition);
        object.Layer(aLayer);
        auto& sphere = object.AddComponent<Platform::SphereCollider>();
        sphere.Radius(aRadius);
        return sphere;
    }

    // The order of the colliders is kept, so comparing the names also checks the order of the
    // results.
    static std::vector<std::string> NamesOf(const std::vector<Platform::Collider*>& aColliders) {
        std::vector<std::string> names;
        for (const Platform::Collider* collider : aColliders) {
            names.push_back(collider->Object().Name());
        }
        return names;
    }
};

TEST_F(PhysicsQueryTest, OverlapSphereKeepsTheMaskedLayersInTheOrderTheyJoined) {
    StaticSphere("GlassB", {1.0f, 0.0f, 0.0f}, Layers::GLASS);
    StaticSphere("Curve", {0.0f, 1.0f, 0.0f}, Layers::CURVE);
    StaticSphere("GlassA", {-1.0f, 0.0f, 0.0f}, Layers::GLASS);
    StaticSphere("FarGlass", {5.0f, 0.0f, 0.0f}, Layers::GLASS);
    // Four spheres lie 1 m from the origin, so their surfaces begin at 0.5. A query of radius 1
    // reaches them and one of 0.4 does not; FarGlass begins at 4.5.
    auto& trigger = StaticSphere("GlassTrigger", {0.0f, -1.0f, 0.0f}, Layers::GLASS);
    trigger.IsTrigger(true);

    using Names = std::vector<std::string>;
    const std::uint32_t glass = Layers::GetMask({"Glass"});
    // The expected order is that of creation, not of distance or name, and the trigger is found
    // like a solid collider.
    EXPECT_EQ(NamesOf(Platform::Physics::OverlapSphere({0, 0, 0}, 1.0f, glass)),
              (Names{"GlassB", "GlassA", "GlassTrigger"}));
    EXPECT_EQ(
        NamesOf(Platform::Physics::OverlapSphere({0, 0, 0}, 1.0f, Layers::MaskOf(Layers::CURVE))),
        (Names{"Curve"}));
    // With no mask given, the sphere on Curve is counted along with the three on Glass.
    EXPECT_EQ(NamesOf(Platform::Physics::OverlapSphere({0, 0, 0}, 1.0f)).size(), 4u);
    EXPECT_TRUE(Platform::Physics::OverlapSphere({0, 0, 0}, 0.4f, glass).empty());
    // A negative radius finds nothing, rather than failing or being read as its absolute value.
    EXPECT_TRUE(Platform::Physics::OverlapSphere({0, 0, 0}, -1.0f).empty());
}

TEST_F(PhysicsQueryTest, OverlapSphereTellsChildCollidersOfOneBodyApart) {
    Platform::SceneObject& body = world.Create("Body");
    // Both child colliders below belong to this one body, yet a query must report the child that
    // was touched and judge it by its own layer.
    body.AddComponent<Platform::Rigidbody>().UseGravity(false);
    Platform::SceneObject& left = world.Create("Left", &body.Transform());
    left.Transform().LocalPosition({-2.0f, 0.0f, 0.0f});
    left.Layer(Layers::ENEMY);
    left.AddComponent<Platform::SphereCollider>();
    Platform::SceneObject& right = world.Create("Right", &body.Transform());
    right.Transform().LocalPosition({2.0f, 0.0f, 0.0f});
    right.AddComponent<Platform::SphereCollider>();
    using Names = std::vector<std::string>;
    EXPECT_EQ(NamesOf(Platform::Physics::OverlapSphere({2.5f, 0, 0}, 0.5f)), (Names{"Right"}));
    // The children begin 1.5 from the origin on either side, so a radius of 1.6 touches both and
    // the mask alone leaves Left.
    EXPECT_EQ(
        NamesOf(Platform::Physics::OverlapSphere({0, 0, 0}, 1.6f, Layers::MaskOf(Layers::ENEMY))),
        (Names{"Left"}));
}

TEST_F(PhysicsQueryTest, OverlapSphereMeetsTriangleMeshSurfacesOnly) {
    // A closed 12-sided tube of radius 1 turned upright: its axis runs from (5, 0, 0) to
    // (5, 4, 0); its flat facets lie cos(15°) ≈ 0.966 from the axis.
    Platform::SceneObject& tube = world.Create("Tube");
    tube.Layer(Layers::CURVE);
    tube.Transform().Position({5.0f, 0.0f, 0.0f});
    tube.Transform().EulerAngles({0.0f, 0.0f, 90.0f});
    tube.AddComponent<Platform::MeshCollider>().Mesh(TestSupport::MakeTube(1.0f, 4.0f, 12, 4));
    Platform::SceneObject& floor = world.Create("Floor");
    floor.Transform().Position({-5.0f, 0.0f, 0.0f});
    // The floor reaches from x = -7 to x = -3 at height 0. From (-2.4, 0, 0) its edge is 0.6 away,
    // beyond the radius of 0.55; from (-2.6, 0.3, 0) it is √(0.4² + 0.3²) = 0.5 away, within it.
    floor.AddComponent<Platform::MeshCollider>().Mesh(TestSupport::MakeGrid(4.0f, 4));

    struct Case {
        const char* what;
        glm::vec3 center;
        float radius;
        bool touches;
    };
    // Inside the tube, 0.9 stays short of the facets at 0.966 and 0.99 passes them, so the hollow
    // does not count as solid. The points outside are 1.5 from the axis, which leaves about 0.5 to
    // the wall. Past the open end the rim is 0.5 down and 0.97 to 1 across, about 1.09 to 1.12
    // away, so 1.05 misses and 1.2 touches.
    const Case cases[] = {
        {"inside, clear of the walls", {5.0f, 2.0f, 0.0f}, 0.9f, false},
        {"inside, reaching the facets", {5.0f, 2.0f, 0.0f}, 0.99f, true},
        {"outside, short of the wall", {6.5f, 2.0f, 0.0f}, 0.45f, false},
        {"outside, reaching the wall", {6.5f, 2.0f, 0.0f}, 0.6f, true},
        {"past the open end, short of its rim", {5.0f, 4.5f, 0.0f}, 1.05f, false},
        {"past the open end, over its rim", {5.0f, 4.5f, 0.0f}, 1.2f, true},
        {"above the floor, short of it", {-5.0f, 0.51f, 1.0f}, 0.5f, false},
        {"above the floor, in it", {-5.0f, 0.49f, 1.0f}, 0.5f, true},
        {"beside the floor's edge, short of it", {-2.4f, 0.0f, 0.0f}, 0.55f, false},
        {"beside the floor's edge, over it", {-2.6f, 0.3f, 0.0f}, 0.55f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(!Platform::Physics::OverlapSphere(c.center, c.radius).empty(), c.touches);
    }
    // The mask still picks: the tube is on Curve, the floor on Default.
    EXPECT_TRUE(
        Platform::Physics::OverlapSphere({6.5f, 2.0f, 0.0f}, 0.6f, Layers::MaskOf(Layers::DEFAULT))
            .empty());
    // The tube's wall is about 4 away and the floor's near edge √(3² + 2²) ≈ 3.6, so both are met.
    // The floor is nearer but comes second, since the tube was created first.
    EXPECT_EQ(NamesOf(Platform::Physics::OverlapSphere({0.0f, 2.0f, 0.0f}, 4.1f)),
              (std::vector<std::string>{"Tube", "Floor"}));
}

TEST_F(PhysicsQueryTest, RaycastHitsTheNearestColliderOnTheMaskedLayers) {
    StaticSphere("Near", {3.0f, 0.0f, 0.0f}, Layers::DEFAULT);
    auto& plane = StaticSphere("Plane", {6.0f, 0.0f, 0.0f}, Layers::BALL_PLANE, 1.0f);
    const std::uint32_t ballPlane = Layers::GetMask({"BallPlane"});

    // The direction has length 2, but the distance is still in world units: the sphere at x = 6
    // with radius 1 is met after 5. Near lies in the way and is skipped by the mask.
    auto hit = Platform::Physics::Raycast({0, 0, 0}, {2, 0, 0}, 200.0f, ballPlane);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &plane);
    EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 5.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);

    hit = Platform::Physics::Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->Object().Name(), "Near");

    // Three ways to miss: the range ends before the surface at 5, nothing lies behind the origin,
    // and a zero direction gives no hit.
    EXPECT_FALSE(Platform::Physics::Raycast({0, 0, 0}, {1, 0, 0}, 4.5f, ballPlane).has_value());
    EXPECT_FALSE(Platform::Physics::Raycast({0, 0, 0}, {-1, 0, 0}).has_value());
    EXPECT_FALSE(Platform::Physics::Raycast({0, 0, 0}, {0, 0, 0}).has_value());
}

TEST_F(PhysicsQueryTest, RaycastMeetsTriangleMeshesAndBodyChildren) {
    Platform::SceneObject& floor = world.Create("Floor");
    floor.Layer(Layers::CURVE);
    floor.AddComponent<Platform::MeshCollider>().Mesh(TestSupport::MakeGrid(10.0f, 8));
    Platform::SceneObject& body = world.Create("Body");
    body.Transform().Position({3.0f, 2.0f, 0.0f});
    body.AddComponent<Platform::Rigidbody>().UseGravity(false);
    Platform::SceneObject& part = world.Create("Part", &body.Transform());
    part.Transform().LocalPosition({0.0f, 1.0f, 0.0f});
    part.Layer(Layers::ENEMY);
    part.AddComponent<Platform::BoxCollider>();
    // The body's own sphere reaches up to y = 2.5. The part's box sits above it around y = 3, so a
    // ray from above meets the box first unless its layer is masked out.
    body.AddComponent<Platform::SphereCollider>();

    // At x = 1 the ray passes beside the body and its part and meets only the floor. The normal
    // points up, towards the ray's start.
    auto hit = Platform::Physics::Raycast({1.0f, 5.0f, 0.3f}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->Object(), &floor);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);

    // The two colliders share a body but not a layer, so the mask has to be applied to each
    // collider and not to the body as a whole.
    hit = Platform::Physics::Raycast({3.0f, 5.0f, 0.0f}, {0, -1, 0}, 10.0f,
                                     Layers::MaskOf(Layers::DEFAULT));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->Object(), &body);  // the enemy box above it is skipped
    EXPECT_NEAR(hit->point.y, 2.5f, 1e-3f);
    hit = Platform::Physics::Raycast({3.0f, 5.0f, 0.0f}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->Object(), &part);
}

TEST_F(PhysicsQueryTest, RaycastFilterPassesTriggersAndTheIgnoredBodyThrough) {
    Ground(0.0f);
    Platform::Rigidbody& ball = Ball({0.0f, 3.0f, 0.0f});
    ball.UseGravity(false);
    Platform::SceneObject& shell = world.Create("Shell", &ball.Transform());
    // A child collider of the ball's body, centred at 2.2. Ignoring the ball has to leave it out
    // as well, or it would be met before the zone.
    shell.Transform().LocalPosition({0.0f, -0.8f, 0.0f});
    shell.AddComponent<Platform::BoxCollider>().Size({0.4f, 0.4f, 0.4f});  // top at 2.4
    Platform::SceneObject& zone = world.Create("Zone");
    zone.Transform().Position({0.0f, 1.0f, 0.0f});
    auto& trigger = zone.AddComponent<Platform::BoxCollider>();  // top at 1.5
    trigger.IsTrigger(true);

    struct Case {
        const char* what;
        glm::vec3 from;
        // In order: the layer mask, whether triggers are met, and the body to ignore, if any.
        Platform::RaycastFilter filter;
        // Name of the object expected to be hit; empty when the ray should meet nothing, and y is
        // then not read.
        const char* met;
        float y;
    };
    // From above, the tops are met in the order ball 3.5, shell 2.4, zone 1.5, ground 0. The case
    // without triggers starts at 1.9, just under the shell's lower face at 2.0, so only the zone
    // lies between it and the ground.
    const Case cases[] = {
        {"everything", {0, 5, 0}, {}, "Ball", 3.5f},
        {"not the ball's body (its child included)", {0, 5, 0}, {Layers::ALL, true, &ball},
         "Zone", 1.5f},
        {"no triggers", {0, 1.9f, 0}, {Layers::ALL, false, nullptr}, "Ground", 0.0f},
        {"from inside the ball, solid ground only", {0, 3, 0}, {Layers::ALL, false, &ball},
         "Ground", 0.0f},
        {"the mask still picks", {0, 5, 0}, {Layers::MaskOf(Layers::CURVE), false, &ball}, "",
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = Platform::Physics::Raycast(c.from, {0, -1, 0}, 10.0f, c.filter);
        if (*c.met == '\0') {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->Object().Name(), c.met);
        EXPECT_NEAR(hit->point.y, c.y, 1e-3f);
    }
}

// No frame is run between creating the sphere and asking, so the query cannot rely on a step to
// bring new colliders in.
TEST_F(PhysicsQueryTest, QueriesSeeCollidersCreatedThisFrame) {
    StaticSphere("New", {0.0f, 0.0f, 0.0f}, Layers::DEFAULT);
    EXPECT_EQ(Platform::Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 1u);
}

// Determinism -----------------------------------------------------------------------

/// A small pile: boxes dropped at angles onto a ball on a mesh floor, stepped 3 s.
std::vector<float> RunPile() {
    TestSupport::TestWorld world;
    Platform::SceneObject& floor = world.Create("Floor");
    floor.AddComponent<Platform::MeshCollider>().Mesh(TestSupport::MakeGrid(20.0f, 10));
    std::vector<Platform::Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        Platform::SceneObject& box = world.Create("Box");
        // The boxes start from 1.0 up to 13.1, each turned further than the one before, so they
        // land one after another at different angles.
        box.Transform().Position({0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)});
        box.Transform().EulerAngles({7.0f * i, 13.0f * i, 3.0f * i});
        bodies.push_back(&box.AddComponent<Platform::Rigidbody>());
        box.AddComponent<Platform::BoxCollider>();
    }
    Platform::SceneObject& ball = world.Create("Ball");
    ball.Transform().Position({-3.0f, 0.5f, 0.0f});
    bodies.push_back(&ball.AddComponent<Platform::Rigidbody>());
    ball.AddComponent<Platform::SphereCollider>();
    // Sends the ball from x = -3 towards the falling boxes, so the run also has sideways impacts.
    bodies.back()->Velocity({6.0f, 0.0f, 0.0f});
    // No frame time is passed, so the world's default applies and not the fixture's 0.02 s.
    world.Step(180);
    std::vector<float> state;
    for (const Platform::Rigidbody* body : bodies) {
        const glm::vec3 p = body->Position();
        const glm::quat q = body->Rotation();
        // Seven values per body, position first and then rotation. With 12 boxes and the ball that
        // makes 91, and value 1 is the height of the first box, which started at 1.0.
        state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return state;
}

TEST(PhysicsDeterminismTest, TwoRunsOfTheSameSceneEndBitIdentical) {
    // Each call builds and drops its own world, so the second run would also show anything the
    // first one left behind.
    const std::vector<float> first = RunPile();
    const std::vector<float> second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Exact comparison, with no tolerance: in a pile of contacts a tiny difference grows
        // quickly, so close is not enough to call two runs the same.
        EXPECT_EQ(first[i], second[i]) << "value " << i;
    }
    EXPECT_NE(first[1], 1.0f);  // the pile did move
}

TEST(PhysicsRuntimeTest, EachRuntimeHasItsOwnWorldAndGravity) {
    // Two rounds are needed: the first changes gravity at its end, and the second must find -9.81
    // again in its fresh world.
    for (int run = 0; run < 2; ++run) {
        TestSupport::TestWorld world;
        Platform::SceneObject& ball = world.Create("Ball");
        ball.Transform().Position({0.0f, 10.0f, 0.0f});
        auto& body = ball.AddComponent<Platform::Rigidbody>();
        world.Step(30);
        EXPECT_LT(body.Position().y, 9.0f) << "run " << run;
        EXPECT_FLOAT_EQ(Platform::Physics::Gravity().y, -9.81f);
        Platform::Physics::Gravity({0.0f, -1.0f, 0.0f});  // gone with the runtime
    }
}

}  // namespace
