#include "platform/splines/SplineMeshGenerator.h"

#include <gtest/gtest.h>

#include "platform/base/Diagnostics.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/Layers.h"
#include "platform/splines/Spline.h"
#include "platform/splines/SplineTypes.h"
#include "platform/splines/TrackGenerators.h"
#include "platform/splines/TrackMarkers.h"
#include "platform/splines/TrackPiece.h"
#include "tests/support/TestWorld.h"

using namespace Platform;

namespace {

class GeneratorTest : public TestSupport::WorldTest {
protected:
    /// A track piece carries a renderer and a collider: their kinds are registered too.
    GeneratorTest() {
        Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
        Platform::RegisterSplineTypes(registry);
        Platform::RegisterRenderTypes(registry);
        Platform::RegisterPhysicsTypes(registry);
    }

    // Generator object at `aPosition`, its spline on a child shifted by (0, 1, 0).
    template <class Generator>
    Generator& MakeTrack(const glm::vec3& aPosition = glm::vec3(0.0f)) {
        SceneObject& root = world.Create("Track");
        root.Transform().Position(aPosition);
        auto& generator = root.AddComponent<Generator>();
        SceneObject& splineObject = world.Create("Spline", &root.Transform());
        splineObject.Transform().LocalPosition({0, 1, 0});
        splineObject.AddComponent<Spline>().ControlPoints({{0, 0, 0}, {5, -1, 0}, {10, 0, 0}});
        return generator;
    }
};

TEST_F(GeneratorTest, PieceSitsBelowTheGeneratorOnTheCurveLayer) {
    auto& generator = MakeTrack<TubeGenerator>({3, 2, 1});
    world.Step();
    SceneObject* piece = generator.Piece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Parent(), &generator.Object());
    EXPECT_EQ(piece->Layer(), Layers::CURVE);
    EXPECT_TRUE(piece->Has<Platform::Tube>());
    // The way the game walks it: from a piece up to its generator, then down to a spline.
    auto* found = piece->GetInParent<SplineMeshGenerator>();
    ASSERT_EQ(found, &generator);
    Spline* spline = found->Object().GetInChildren<Spline>();
    ASSERT_NE(spline, nullptr);

    // Vertices, placed in the world through the piece, ring the spline in the world.
    const auto mesh = piece->Get<TrackPiece>()->mesh;
    ASSERT_TRUE(mesh && mesh->IsValid());
    ASSERT_GT(mesh->VertexCount(), 0);
    for (int v = 0; v < mesh->VertexCount(); v += 7) {
        const glm::vec3 vertex = piece->Transform().TransformPoint(mesh->positions[v]);
        const auto hit = spline->GetNearestPointWorld(vertex);
        ASSERT_NEAR(glm::distance(hit.point, vertex), generator.radius, 0.01f);
    }
}

TEST_F(GeneratorTest, ATrackPastTheTriangleLimitBuildsNothingAndSaysWhich) {
    // A million metres of tube: a hundred thousand rings of 24 sides.
    auto& generator = MakeTrack<TubeGenerator>();
    generator.sides = 24;
    generator.Object().GetInChildren<Spline>()->ControlPoints({{0, 0, 0}, {1000000, 0, 0}});
    std::vector<std::string> errors;
    Diagnostics::SetSink(
        [&](Diagnostics::Level, std::string_view aText) { errors.emplace_back(aText); });
    world.Step();
    Diagnostics::SetSink({});
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0],
              "track generator on `Track`: the Tube would have more than 1000000 triangles; it "
              "builds nothing (fewer sides, a larger maxSpacing or a shorter spline)");
    ASSERT_NE(generator.GeneratedMesh(), nullptr);
    EXPECT_EQ(generator.GeneratedMesh()->TriangleCount(), 0);

    // Back in scale, it builds again.
    generator.Object().GetInChildren<Spline>()->ControlPoints({{0, 0, 0}, {10, 0, 0}});
    world.Step();
    EXPECT_GT(generator.GeneratedMesh()->TriangleCount(), 0);
}

TEST_F(GeneratorTest, RebuildsWhenTheSplineChanges) {
    auto& generator = MakeTrack<HalfTubeGenerator>();
    world.Step();
    const auto mesh = generator.GeneratedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(generator.Piece()->Has<Platform::HalfTube>());
    const auto version = mesh->Version();
    world.Step();
    EXPECT_EQ(mesh->Version(), version);  // nothing changed, nothing rebuilt

    Spline* spline = generator.GetSpline();
    spline->ControlPoints({{0, 0, 0}, {20, 0, 0}});
    world.Step();
    EXPECT_GT(mesh->Version(), version);
    EXPECT_EQ(generator.GeneratedMesh(), mesh);  // rebuilt in place, shared stays shared
    EXPECT_GT(mesh->GetBounds().max.x, 19.0f);
    // Channel open to the top: no vertex above the (straight, y = 1) spline.
    EXPECT_LE(mesh->GetBounds().max.y, 1.0f + 1e-4f);
    EXPECT_NEAR(mesh->GetBounds().min.y, 1.0f - generator.radius, 1e-4f);
    // Moving the spline relative to the generator rebuilds too.
    spline->Transform().LocalPosition({0, 3, 0});
    world.Step();
    EXPECT_NEAR(mesh->GetBounds().max.y, 3.0f, 1e-4f);
    // Exactly one piece however often it rebuilt.
    EXPECT_EQ(generator.Object().Transform().ChildCount(), 2);
}

TEST_F(GeneratorTest, RailsAndInputMeshesShareAGeneratorEachWithItsPiece) {
    auto& rails = MakeTrack<RailGenerator>();
    auto& gears = rails.Object().AddComponent<InputMeshGenerator>();
    auto tooth = std::make_shared<Mesh>();
    tooth->positions = {{0, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0}};
    tooth->submeshes = {{0, 1, 2}};
    auto steel = std::make_shared<Material>();
    auto brass = std::make_shared<Material>();
    auto copper = std::make_shared<Material>();
    gears.meshes = {{tooth, {brass}}, {tooth, {copper}}};
    gears.spacing = 0.5f;
    rails.materials = {steel};
    world.Step();
    ASSERT_NE(rails.Piece(), nullptr);
    ASSERT_NE(gears.Piece(), nullptr);
    EXPECT_NE(rails.Piece(), gears.Piece());
    EXPECT_EQ(rails.Piece()->Name(), "Rails");
    EXPECT_EQ(gears.Piece()->Layer(), Layers::CURVE);
    // Rails: everything in slot 0.
    EXPECT_EQ(rails.GeneratedMesh()->submeshes.size(), 1u);
    EXPECT_GT(rails.GeneratedMesh()->TriangleCount(), 0);
    const int copies = gears.GeneratedMesh()->VertexCount() / 3;
    const float length = rails.GetSpline()->Length();
    EXPECT_EQ(copies, static_cast<int>((length - 0.25f) / 0.5f) + 1);

    // Each piece is drawn with its generator's materials: the rails' slot 0, and one
    // slot per input entry in order.
    auto* railRenderer = rails.Piece()->Get<MeshRenderer>();
    ASSERT_NE(railRenderer, nullptr);
    EXPECT_EQ(railRenderer->Mesh(), rails.GeneratedMesh());
    EXPECT_EQ(railRenderer->Material(), steel);
    auto* gearRenderer = gears.Piece()->Get<MeshRenderer>();
    ASSERT_EQ(gearRenderer->Materials().size(), 2u);
    EXPECT_EQ(gearRenderer->Materials()[0], brass);
    EXPECT_EQ(gearRenderer->Materials()[1], copper);
    EXPECT_EQ(gears.GeneratedMesh()->submeshes.size(), 2u);
    // A palette swapping materials later reaches the renderers by the next frame.
    rails.materials[0] = copper;
    gears.meshes[1].materials = {brass};
    world.Step();
    EXPECT_EQ(railRenderer->Material(), copper);
    EXPECT_EQ(gearRenderer->Materials()[1], brass);
}

TEST_F(GeneratorTest, AMaterialGivenToThePieceStaysUntilTheGeneratorsOwnChange) {
    auto& tube = MakeTrack<HalfTubeGenerator>();
    auto authored = std::make_shared<Material>();
    auto palette = std::make_shared<Material>();
    auto edited = std::make_shared<Material>();
    tube.materials = {authored};
    world.Step();
    ASSERT_NE(tube.Piece(), nullptr);
    auto* renderer = tube.Piece()->Get<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Material(), authored);
    // The level's palette colours the piece itself (through its marker): frames go by
    // and it stays.
    renderer->Material(palette);
    world.Step();
    world.Step();
    EXPECT_EQ(renderer->Material(), palette);
    // A change of the generator's own materials still wins.
    tube.materials = {edited};
    world.Step();
    EXPECT_EQ(renderer->Material(), edited);
}

TEST_F(GeneratorTest, MissingSplineIsReportedAndBuildsNothing) {
    std::vector<std::string> errors;
    Diagnostics::SetSink(
        [&](Diagnostics::Level, std::string_view aText) { errors.emplace_back(aText); });
    auto& generator = world.Create("Lonely").AddComponent<TubeGenerator>();
    world.Step(2);
    Diagnostics::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Lonely"), std::string::npos);
    EXPECT_EQ(generator.GeneratedMesh(), nullptr);
}

TEST_F(GeneratorTest, AnInstantiatedTrackBuildsItsOwnMesh) {
    auto& generator = MakeTrack<TubeGenerator>();
    world.Step();
    SceneObject& copy = World::Instantiate(generator.Object());
    world.Step();
    auto* copied = copy.Get<TubeGenerator>();
    ASSERT_NE(copied->Piece(), nullptr);
    EXPECT_EQ(copied->Piece()->Parent(), &copy);
    EXPECT_EQ(copy.Transform().ChildCount(), 2);  // the copied piece is reused
    ASSERT_TRUE(copied->GeneratedMesh());
    EXPECT_NE(copied->GeneratedMesh(), generator.GeneratedMesh());
    EXPECT_EQ(copied->Piece()->Get<TrackPiece>()->mesh, copied->GeneratedMesh());
}

TEST_F(GeneratorTest, ATrackCarriedWholeKeepsItsMesh) {
    auto& generator = MakeTrack<TubeGenerator>({1, 2, 3});
    SceneObject& carrier = world.Create("Carrier");
    generator.Object().Transform().SetParent(&carrier.Transform());
    world.Step();
    const auto mesh = generator.GeneratedMesh();
    ASSERT_TRUE(mesh);
    const auto version = mesh->Version();

    // Moved, turned and scaled from above: the spline sits where it did in the generator.
    for (int i = 1; i <= 5; ++i) {
        const float f = static_cast<float>(i);
        carrier.Transform().SetPositionAndRotation({0.37f * f, -1.3f * f, 2.1f * f},
                                                   glm::angleAxis(0.41f * f, glm::vec3(0, 1, 0)));
        carrier.Transform().LocalScale(glm::vec3(1.0f + 0.1f * f));
        world.Step();
    }
    EXPECT_EQ(mesh->Version(), version);
}

TEST_F(GeneratorTest, ASplineThatLeavesTheGeneratorHandsOverToTheNextBelowIt) {
    auto& generator = MakeTrack<TubeGenerator>();
    SceneObject& second = world.Create("Second", &generator.Object().Transform());
    second.AddComponent<Spline>().ControlPoints({{0, 0, 0}, {0, 0, 30}});
    world.Step();
    Spline* first = generator.GetSpline();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first, second.Get<Spline>());
    EXPECT_LT(generator.GeneratedMesh()->GetBounds().max.z, 5.0f);

    // Moved out from under the generator: the next spline below it is followed.
    SceneObject& elsewhere = world.Create("Elsewhere");
    first->Transform().SetParent(&elsewhere.Transform());
    world.Step();
    EXPECT_EQ(generator.GetSpline(), second.Get<Spline>());
    EXPECT_GT(generator.GeneratedMesh()->GetBounds().max.z, 29.0f);

    // And with none left below it, the track goes.
    World::Destroy(second);
    world.Step(2);
    EXPECT_EQ(generator.GeneratedMesh()->TriangleCount(), 0);
}

}  // namespace
