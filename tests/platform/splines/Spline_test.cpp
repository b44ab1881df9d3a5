/*
 * Checks how a spline component reacts to new control points and how it answers queries. Setting
 * points either succeeds and moves the change count on, or is refused and leaves count, points and
 * length alone. Other tests compare local queries with the world variants that go through the
 * object's transform, and check that an instantiated object carries the same curve.
 */
#include "platform/splines/Spline.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/base/Diagnostics.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/splines/SplineTypes.h"
#include "tests/support/TestWorld.h"

using Platform::Spline;

namespace {

class SplineTest : public TestSupport::WorldTest {
protected:
    // Runs for each test against the shared registry, so registering the same types repeatedly has
    // to be harmless.
    SplineTest() { Platform::RegisterSplineTypes(Platform::ComponentRegistry::Instance()); }
};

TEST_F(SplineTest, ChangeCountBumpsOnEveryNewShape) {
    auto& spline = world.Create("Spline").AddComponent<Spline>();
    const auto before = spline.ChangeCount();
    ASSERT_TRUE(spline.ControlPoints({{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(spline.ChangeCount(), before + 1);
    ASSERT_TRUE(spline.ControlPoints({{0, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(spline.ChangeCount(), before + 2);
    EXPECT_NEAR(spline.Length(), 2.0f, 1e-4f);
}

TEST_F(SplineTest, NonFinitePointsAreRefusedAndTheShapeIsKept) {
    std::vector<std::string> errors;
    Platform::Diagnostics::SetSink(
        [&](Platform::Diagnostics::Level, std::string_view aText) { errors.emplace_back(aText); });
    auto& spline = world.Create("Spline").AddComponent<Spline>();
    ASSERT_TRUE(spline.ControlPoints({{0, 0, 0}, {3, 0, 0}}));
    const auto count = spline.ChangeCount();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(spline.ControlPoints({{0, 0, 0}, {nan, 1, 0}}));
    // The sink writes into the local vector, so it must be gone before that vector is.
    Platform::Diagnostics::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("control point 1"), std::string::npos);
    // Code that compares change counts must see no new shape after a refusal, so the count stays
    // put along with the points.
    EXPECT_EQ(spline.ChangeCount(), count);
    EXPECT_EQ(spline.ControlPoints().size(), 2u);
    EXPECT_NEAR(spline.Length(), 3.0f, 1e-4f);
}

TEST_F(SplineTest, QueriesWorkInTheSplinesOwnSpace) {
    auto& object = world.Create("Spline");
    object.Transform().Position({10, 5, 0});
    object.Transform().EulerAngles({0, 90, 0});
    auto& spline = object.AddComponent<Spline>();
    spline.ControlPoints({{0, 0, 0}, {4, 0, 0}});

    // Own space: the placement of the object plays no part.
    const auto local = spline.GetNearestPoint({1, 1, 0});
    // (1, 1, 0) drops straight onto (1, 0, 0), which is 1 of 4 units along, hence 0.25.
    EXPECT_NEAR(local.tf, 0.25f, 1e-4f);
    EXPECT_LT(glm::distance(local.point, glm::vec3(1, 0, 0)), 1e-4f);

    // The world helpers go through the transform: local +x is world -z after 90 about y.
    const glm::vec3 worldEnd = spline.InterpolateWorld(1.0f);
    EXPECT_LT(glm::distance(worldEnd, glm::vec3(10, 5, -4)), 1e-4f);
    // From the object's position this point is 2 along world -z, the spline's direction, and 2
    // along world x, which is sideways and drops out. So the hit is 2 of 4 units along, TF 0.5, at
    // (10, 5, -2).
    const auto worldHit = spline.GetNearestPointWorld({12, 5, -2});
    EXPECT_NEAR(worldHit.tf, 0.5f, 1e-4f);
    EXPECT_LT(glm::distance(worldHit.point, glm::vec3(10, 5, -2)), 1e-4f);
}

TEST_F(SplineTest, InstantiateCopiesTheShape) {
    auto& original = world.Create("Spline").AddComponent<Spline>();
    original.ControlPoints({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    auto& copy = Platform::World::Instantiate(original.Object());
    auto* copied = copy.Get<Spline>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->ControlPoints().size(), 3u);
    EXPECT_FLOAT_EQ(copied->Length(), original.Length());
}

}  // namespace
