/*
 * Builds small scenes with a sun straight above and checks which meshes get shadows baked into
 * their vertex colours. The usual path is to place floors and casters, run a frame, call the bake
 * and then compare the renderer's mesh pointer with the one it was given: a different pointer
 * means a baked copy is drawn, the same one means the mesh was left alone. Red channels of the
 * copy tell shade from open floor. Further tests cover clones, things that move or break, floors
 * that move after the bake, and meshes too coarse to show a shadow.
 */
#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "platform/app/StaticShadows.h"
#include "platform/fx/BreakableBody.h"
#include "platform/geometry/MeshBuilders.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

/// A sun straight above.
void AddSun(TestSupport::TestWorld& aWorld) {
    SceneObject& sun = aWorld.Create("Sun");
    sun.Transform().Rotation(LookRotation({0, -1, 0}, {0, 0, 1}));
    sun.AddComponent<Light>();
}

/// A 10 × 10 floor mesh of 1-unit squares.
MeshPtr FloorMesh() {
    return MeshBuilders::Plane(glm::vec2(10.0f), 10);
}

/// A 10 × 10 floor of 1-unit squares at y = 0 with a sun straight above, and a slab
/// 3 units up over the floor's x < 0 half.
class StaticShadowsTest : public TestSupport::WorldTest {
protected:
    StaticShadowsTest() {
        AddSun(world);
        slab = &Solid("Slab", {-2.5f, 3, 0}, {5, 0.2f, 10});
    }

    /// A box with its collider, drawn with its own box mesh.
    SceneObject& Solid(const std::string& aName, const glm::vec3& aAt, const glm::vec3& aSize) {
        SceneObject& object = world.Create(aName);
        object.Transform().Position(aAt);
        object.Transform().LocalScale(aSize);
        object.AddComponent<BoxCollider>();
        object.AddComponent<MeshRenderer>().Mesh(MeshBuilders::Box());
        return object;
    }

    /// A floor drawn with `aMesh`, standing on its own thin collider.
    MeshRenderer& Floor(const std::string& aName, const MeshPtr& aMesh, glm::vec3 aAt = {}) {
        SceneObject& object = world.Create(aName);
        object.Transform().Position(aAt);
        // The box reaches 0.01 above the drawn plane, so the readings of 1.0 in the open also
        // require that a floor is not shaded by its own collider.
        object.AddComponent<BoxCollider>().Size({10, 0.02f, 10});
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.Mesh(aMesh);
        return renderer;
    }

    /// The drawn light of the vertex of `aRenderer` nearest `aLocal` (its red channel).
    static float LightAt(const MeshRenderer& aRenderer, const glm::vec3& aLocal) {
        const Mesh& mesh = *aRenderer.Mesh();
        std::size_t nearest = 0;
        for (std::size_t v = 1; v < mesh.positions.size(); ++v) {
            // The comparison is strict, so of several equally near vertices the one with the
            // lowest index is read.
            if (glm::distance(mesh.positions[v], aLocal) <
                glm::distance(mesh.positions[nearest], aLocal)) {
                nearest = v;
            }
        }
        // A mesh without colours has not been baked and counts as fully lit, so a floor that keeps
        // its own mesh can be read the same way as a baked one.
        return mesh.colors.empty() ? 1.0f : mesh.colors[nearest].r;
    }

    void Bake() {
        // The frame runs first so that the scene is up to date; it does not bake by itself in
        // these tests, hence the direct call after it.
        world.Step();
        StaticShadows::BakeNew();
    }

    SceneObject* slab = nullptr;
};

TEST_F(StaticShadowsTest, TheFloorUnderTheSlabIsDarkerThanTheFloorInTheOpen) {
    const MeshPtr mesh = FloorMesh();
    MeshRenderer& floor = Floor("Floor", mesh);
    Bake();
    // The expected shade is read from the settings, so these checks hold when that value is tuned.
    // The points lie at least 2 units from the slab's edge at x = 0, well clear of the squares
    // that the edge touches.
    const float shade = StaticShadows::Settings().shadowLight;
    EXPECT_FLOAT_EQ(LightAt(floor, {-3, 0, 0}), shade);
    EXPECT_FLOAT_EQ(LightAt(floor, {-2, 0, 3}), shade);
    EXPECT_FLOAT_EQ(LightAt(floor, {3, 0, 0}), 1.0f);
    EXPECT_FLOAT_EQ(LightAt(floor, {4, 0, -4}), 1.0f);
    EXPECT_TRUE(mesh->colors.empty()) << "the floor's own mesh (the collider's too) is kept";
}

TEST_F(StaticShadowsTest, AMeshSharedByTwoRenderersIsBakedForEachPlace) {
    // The same mesh under the slab and out in the open, beside it.
    const MeshPtr shared = FloorMesh();
    MeshRenderer& under = Floor("Under", shared);
    // This floor spans x = 7 to 17 and the slab ends at x = 0. The same local point (-3, 0, 0) is
    // therefore at x = -3 in the shade for one renderer and at x = 9 in the light for the other,
    // which one shared set of colours could not show.
    MeshRenderer& open = Floor("Open", shared, {12, 0, 0});
    Bake();
    EXPECT_NE(under.Mesh(), shared);
    EXPECT_FLOAT_EQ(LightAt(under, {-3, 0, 0}), StaticShadows::Settings().shadowLight);
    EXPECT_FLOAT_EQ(LightAt(open, {-3, 0, 0}), 1.0f);
    EXPECT_TRUE(shared->colors.empty());
}

TEST_F(StaticShadowsTest, ACloneOfABakedFloorBakesFromTheOriginalMesh) {
    MeshRenderer& floor = Floor("Floor", FloorMesh());
    Bake();
    // The clone is made from a renderer that already draws a baked copy, and it stands in the same
    // place under the slab. Its bake has to find the way back to the original mesh: multiplying
    // into colours that are already dark would give the shade squared.
    SceneObject& clone = World::Instantiate(floor.Object(), floor.Object().Transform().Parent());
    Bake();
    const auto& copy = *clone.Get<MeshRenderer>();
    EXPECT_NE(copy.Mesh(), floor.Mesh());
    EXPECT_FLOAT_EQ(LightAt(copy, {-3, 0, 0}), StaticShadows::Settings().shadowLight)
        << "baked once, not darkened twice";
}

TEST_F(StaticShadowsTest, ACloneOfABakedFloorCarriedByABodyDrawsTheUnbakedMesh) {
    const MeshPtr mesh = FloorMesh();
    MeshRenderer& floor = Floor("Floor", mesh);
    Bake();
    SceneObject& clone = World::Instantiate(floor.Object(), floor.Object().Transform().Parent());
    // The body arrives after cloning but before the next bake, so the clone starts out from a
    // baked floor and must be put back on the original mesh, or it would carry the slab's shadow
    // around with it.
    clone.AddComponent<Rigidbody>().IsKinematic(true);
    Bake();
    EXPECT_EQ(clone.Get<MeshRenderer>()->Mesh(), mesh);
}

TEST(StaticShadowsKindsTest, WhatMovesOrBreaksNeitherTakesNorCastsBakedShadows) {
    struct Case {
        const char* what;
        void (*make)(TestSupport::TestWorld& aWorld, SceneObject& aObject);
    };
    // Each entry turns a plain object into one kind that is left out. The lambdas capture nothing,
    // as they are stored as plain function pointers, so they get the world and the object as
    // arguments.
    const Case cases[] = {
        {"a body",
         [](TestSupport::TestWorld&, SceneObject& aObject) {
             aObject.AddComponent<Rigidbody>().IsKinematic(true);
         }},
        {"a body above",
         [](TestSupport::TestWorld& aWorld, SceneObject& aObject) {
             SceneObject& carrier = aWorld.Create("Carrier");
             carrier.AddComponent<Rigidbody>().IsKinematic(true);
             aObject.Transform().SetParent(&carrier.Transform());
         }},
        {"an animator",
         [](TestSupport::TestWorld&, SceneObject& aObject) { aObject.AddComponent<Animator>(); }},
        {"a breakable", [](TestSupport::TestWorld&,
                           SceneObject& aObject) { aObject.AddComponent<BreakableBody>(); }},
    };
    for (const Case& c : cases) {
        TestSupport::TestWorld fresh;
        AddSun(fresh);
        // Under a static slab, a floor that moves; under a slab that moves, a static floor.
        SceneObject& roof = fresh.Create("Roof");
        roof.Transform().Position({0, 3, 0});
        roof.Transform().LocalScale({20, 0.2f, 20});
        roof.AddComponent<BoxCollider>();
        SceneObject& mover = fresh.Create("Mover");
        const MeshPtr moverMesh = FloorMesh();
        mover.AddComponent<MeshRenderer>().Mesh(moverMesh);
        // The same change is applied once to a receiver here and once to a caster below, so each
        // kind is tested in both roles.
        c.make(fresh, mover);
        SceneObject& under = fresh.Create("Under");
        // With the light coming straight down, 30 units keep the pairs apart: the roof covers x =
        // -10 to 10 and the lid x = 20 to 40, so neither can shade the other pair's floor.
        under.Transform().Position({30, 0, 0});
        const MeshPtr underMesh = FloorMesh();
        under.AddComponent<MeshRenderer>().Mesh(underMesh);
        SceneObject& lid = fresh.Create("Lid");
        lid.Transform().Position({30, 3, 0});
        lid.Transform().LocalScale({20, 0.2f, 20});
        lid.AddComponent<BoxCollider>();
        c.make(fresh, lid);
        fresh.Step();
        StaticShadows::BakeNew();
        EXPECT_EQ(mover.Get<MeshRenderer>()->Mesh(), moverMesh) << c.what << " takes none";
        // This floor is static and could take a shadow, so its unchanged mesh shows that nothing
        // above it cast one.
        EXPECT_EQ(under.Get<MeshRenderer>()->Mesh(), underMesh) << c.what << " casts none";
    }
}

TEST_F(StaticShadowsTest, ABakedFloorThatMovesDrawsItsOwnMeshAgain) {
    struct Case {
        const char* how;
        void (*move)(MeshRenderer& aFloor);
    };
    const Case cases[] = {
        {"moved",
         [](MeshRenderer& aFloor) {
             aFloor.Object().Transform().Position({0, 0, 1});
         }},
        {"drawn moved",
         [](MeshRenderer& aFloor) {
             // Only the drawn matrix changes here while the object's transform stays put, so a
             // check of the transform alone would miss this case.
             aFloor.DrawnTransform(glm::translate(glm::mat4(1.0f), {0, 0.5f, 0}));
         }},
    };
    int made = 0;
    for (const Case& c : cases) {
        const MeshPtr mesh = FloorMesh();
        MeshRenderer& floor = Floor("Floor" + std::to_string(made++), mesh);
        Bake();
        // Without a baked copy to begin with, the later checks for the floor's own mesh would pass
        // without proving anything.
        ASSERT_NE(floor.Mesh(), mesh);
        StaticShadows::DropMoved();
        EXPECT_NE(floor.Mesh(), mesh) << c.how << ": still in place";
        c.move(floor);
        StaticShadows::DropMoved();
        EXPECT_EQ(floor.Mesh(), mesh) << c.how;
        Bake();
        EXPECT_EQ(floor.Mesh(), mesh) << c.how << ": looked at once, as it may move again";
    }
}

TEST_F(StaticShadowsTest, CoarseMeshesAndRunsThatDrawNothingAreLeftAsTheyAre) {
    // A floor of two triangles 10 units long cannot show the slab's edge.
    const MeshPtr coarse = MeshBuilders::Plane(glm::vec2(10.0f), 1);
    auto& plain = world.Create("Plain").AddComponent<MeshRenderer>();
    plain.Mesh(coarse);
    const MeshPtr fine = FloorMesh();
    MeshRenderer& floor = Floor("Floor", fine);
    world.Step(3);  // no GL here: the frames bake nothing
    EXPECT_EQ(floor.Mesh(), fine);
    StaticShadows::BakeNew();
    EXPECT_EQ(plain.Mesh(), coarse);
    EXPECT_NE(floor.Mesh(), fine);
}

}  // namespace
