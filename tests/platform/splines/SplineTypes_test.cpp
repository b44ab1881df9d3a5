/*
 * Loads a scene and checks that the spline and track generators it describes arrive as working
 * components. The fixture points resources at the test content and collects diagnostic reports, so
 * a loading problem shows up as text. The test runs one frame, finds the escalator by its path,
 * and from there reaches the child spline and three generators, checking their settings and that
 * each generated mesh has geometry.
 */
#include "platform/splines/SplineTypes.h"

#include <gtest/gtest.h>

#include "platform/base/Diagnostics.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Layers.h"
#include "platform/scene/World.h"
#include "platform/splines/Spline.h"
#include "platform/splines/TrackGenerators.h"
#include "platform/splines/TrackMarkers.h"
#include "tests/support/TestWorld.h"

using namespace Platform;

namespace {

class SplineContentTest : public TestSupport::WorldTest {
protected:
    void SetUp() override {
        Resources::SetAssetsRoot(KORVEL_TEST_CONTENT);
        // The sink captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed; a later report would otherwise write into a dead vector.
        Diagnostics::SetSink(
            [this](Diagnostics::Level, std::string_view aText) { reports.emplace_back(aText); });
    }
    void TearDown() override { Diagnostics::SetSink({}); }
    std::vector<std::string> reports;
};

TEST_F(SplineContentTest, ALevelFileDescribesATrackThatBuildsItself) {
    ASSERT_NE(SceneManager::LoadScene("Track", LoadSceneMode::Additive), nullptr);
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty vector.
    ASSERT_TRUE(reports.empty()) << reports.front();
    world.Step();
    SceneObject* escalator = World::Find("Stage/Escalator");
    ASSERT_NE(escalator, nullptr);
    EXPECT_TRUE(escalator->Has<EscalatorCurve>());
    auto* spline = escalator->GetInChildren<Spline>();
    ASSERT_NE(spline, nullptr);
    EXPECT_TRUE(spline->Object().Has<RoundedSpline>());
    EXPECT_EQ(spline->ControlPoints().size(), 3u);
    EXPECT_GT(spline->Length(), 10.0f);  // the curve was built from the file's points

    auto* channel = escalator->Get<HalfTubeGenerator>();
    ASSERT_NE(channel, nullptr);
    EXPECT_FLOAT_EQ(channel->radius, 0.8f);
    ASSERT_NE(channel->Piece(), nullptr);
    EXPECT_EQ(channel->Piece()->Layer(), Layers::CURVE);
    EXPECT_GT(channel->GeneratedMesh()->TriangleCount(), 0);

    auto* rails = escalator->Get<RailGenerator>();
    ASSERT_NE(rails, nullptr);
    EXPECT_EQ(rails->crossSection.points.size(), 4u);
    ASSERT_EQ(rails->offsets.size(), 1u);
    EXPECT_GT(rails->GeneratedMesh()->TriangleCount(), 0);

    auto* gears = escalator->Get<InputMeshGenerator>();
    ASSERT_NE(gears, nullptr);
    ASSERT_EQ(gears->meshes.size(), 1u);
    ASSERT_NE(gears->meshes[0].mesh, nullptr);
    EXPECT_GT(gears->GeneratedMesh()->VertexCount(), 0);
}

}  // namespace
