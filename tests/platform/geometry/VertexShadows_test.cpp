/*
 * Checks the baking of per-vertex shadow light against simple analytic blockers, so that the
 * expected light can be worked out by hand. A test builds a small mesh, passes it to
 * BakeVertexShadows with a placement, settings and a blocking function, and compares the one light
 * value returned per vertex. UnderRoof stands in for the scene in most of them. The last tests
 * cover the neighbouring steps: multiplying the light into vertex colours, and measuring the
 * longest edge after placement.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/geometry/MeshBuilders.h"
#include "platform/geometry/VertexShadows.h"

using namespace Platform;

namespace {

/// A roof at y = 5 over x < 0, open beyond: blocks the rays that cross it there.
bool UnderRoof(const glm::vec3& aFrom, const glm::vec3& aDirection, float aDistance) {
    // A level or falling ray cannot reach the roof from below, and one that starts at or above it
    // is already past. Returning here also keeps the division below away from zero.
    if (aDirection.y <= 0.0f || aFrom.y >= 5.0f) {
        return false;
    }
    // Distance along the ray to the roof's height, in world units when the direction has unit
    // length. Straight up from y = 0 gives t = 5.
    const float t = (5.0f - aFrom.y) / aDirection.y;
    return t <= aDistance && (aFrom + aDirection * t).x < 0.0f;
}

// Builds bare vertices that share one normal, with a single submesh that holds no triangles and no
// colours.
Mesh Points(std::vector<glm::vec3> aPositions, glm::vec3 aNormal) {
    Mesh mesh;
    // Must come before the move below, which leaves aPositions without a size to rely on.
    mesh.normals.assign(aPositions.size(), aNormal);
    mesh.positions = std::move(aPositions);
    mesh.submeshes.assign(1, {});
    return mesh;
}

TEST(VertexShadowsTest, LightRunsFromFullShadowUnderTheRoofToFullLightInTheOpen) {
    VertexShadowSettings settings;
    settings.rays = 8;
    settings.softness = 0.1f;  // the cone is 1 unit wide at the roof
    std::vector<glm::vec3> row;
    // 41 points from x = -2 to 2, with the roof's edge above the middle one.
    for (int i = -20; i <= 20; ++i) {
        row.push_back({static_cast<float>(i) * 0.1f, 0, 0});
    }
    const std::vector<float> light =
        BakeVertexShadows(Points(row, {0, 1, 0}), glm::mat4(1.0f), settings, &UnderRoof);
    ASSERT_EQ(light.size(), row.size());
    int between = 0;
    for (std::size_t v = 0; v < row.size(); ++v) {
        // The cone reaches 0.5 to either side at the roof, so beyond 0.6 every ray falls on one
        // side of the edge and the light is exactly one of the two extremes.
        if (row[v].x < -0.6f) {
            EXPECT_FLOAT_EQ(light[v], settings.shadowLight) << "x " << row[v].x;
        } else if (row[v].x > 0.6f) {
            EXPECT_FLOAT_EQ(light[v], 1.0f) << "x " << row[v].x;
        } else {
            // Strict on both ends, so only partly lit vertices count. A hard edge would yield
            // none.
            between += light[v] > settings.shadowLight && light[v] < 1.0f ? 1 : 0;
        }
    }
    EXPECT_GE(between, 3) << "the roof's edge is soft";
}

TEST(VertexShadowsTest, ThePlacementMovesTheVerticesAndTheLightItsDirection) {
    VertexShadowSettings settings;
    const Mesh mesh = Points({{0, 0, 0}}, {0, 1, 0});
    struct Case {
        glm::mat4 placement;
        glm::vec3 towardLight;
        float light;
    };
    const Case cases[] = {
        {glm::translate(glm::mat4(1.0f), {-3, 0, 0}), {0, 1, 0}, settings.shadowLight},
        {glm::translate(glm::mat4(1.0f), {3, 0, 0}), {0, 1, 0}, 1.0f},
        // Slanted light from the open side reaches under the roof's edge.
        {glm::translate(glm::mat4(1.0f), {-1, 0, 0}), glm::normalize(glm::vec3(1, 1, 0)), 1.0f},
        {glm::translate(glm::mat4(1.0f), {1, 0, 0}), glm::normalize(glm::vec3(-1, 1, 0)),
         settings.shadowLight},
    };
    for (const Case& c : cases) {
        // The slanted cases cross the roof's height 5 units along x from the vertex: from -1 the
        // ray arrives at x = 4, in the open, and from 1 it arrives at x = -4, under the roof.
        settings.towardLight = c.towardLight;
        const std::vector<float> light = BakeVertexShadows(mesh, c.placement, settings, &UnderRoof);
        // glm stores matrices by column, so column 3 holds the translation.
        EXPECT_FLOAT_EQ(light.at(0), c.light)
            << "vertex at x " << c.placement[3].x << ", light toward x " << c.towardLight.x;
    }
}

TEST(VertexShadowsTest, RaysLeaveFromTheSideOfTheSurfaceThatFacesTheLight) {
    // A sheet at y = 0 whose normals point down (the outside of a half tube's floor): rays
    // that start beneath it are taken as blocked by the sheet itself.
    const auto belowSheet = [](const glm::vec3& aFrom, const glm::vec3&, float) {
        return aFrom.y < 0.0f;
    };
    VertexShadowSettings settings;
    const Mesh mesh = Points({{0, 0, 0}}, {0, -1, 0});
    // A start point shifted along the downward normal would have y below 0 and be blocked, which
    // would give shadow in place of 1.
    EXPECT_FLOAT_EQ(BakeVertexShadows(mesh, glm::mat4(1.0f), settings, belowSheet).at(0), 1.0f);
}

TEST(VertexShadowsTest, TheSamePieceBakesTheSameEveryTime) {
    const MeshPtr floor = MeshBuilders::Plane(glm::vec2(4.0f), 8);
    VertexShadowSettings settings;
    settings.softness = 0.2f;
    const auto first = BakeVertexShadows(*floor, glm::mat4(1.0f), settings, &UnderRoof);
    // Compared for exact equality, so the spread of rays has to repeat from call to call; a fresh
    // random pattern would fail here.
    EXPECT_EQ(BakeVertexShadows(*floor, glm::mat4(1.0f), settings, &UnderRoof), first);
}

TEST(VertexShadowsTest, LightMultipliesTheColoursAndKeepsTheirAlpha) {
    Mesh plain = Points({{0, 0, 0}, {1, 0, 0}}, {0, 1, 0});
    // Copied while the mesh still has no colours, so the two differ only in the tint set next.
    Mesh tinted = plain;
    tinted.colors = {{1.0f, 0.5f, 0.2f, 0.4f}, {0.2f, 0.2f, 0.2f, 1.0f}};
    // Read before the light is applied, as the later comparison needs the old value.
    const std::uint64_t before = plain.Version();
    ApplyVertexLight(plain, {0.5f, 1.0f});
    ApplyVertexLight(tinted, {0.5f, 1.0f});
    // A mesh without colours is treated as white: 1 · 0.5 = 0.5, with alpha at 1.
    EXPECT_EQ(plain.colors, (std::vector<glm::vec4>{{0.5f, 0.5f, 0.5f, 1.0f}, glm::vec4(1.0f)}));
    // Exact comparison works because halving a float loses nothing: 0.5 becomes 0.25 and 0.2
    // becomes 0.1, while alpha stays at 0.4.
    EXPECT_EQ(tinted.colors,
              (std::vector<glm::vec4>{{0.5f, 0.25f, 0.1f, 0.4f}, {0.2f, 0.2f, 0.2f, 1.0f}}));
    EXPECT_NE(plain.Version(), before) << "renderers must upload the new colours";
}

TEST(VertexShadowsTest, LongestEdgeIsMeasuredInTheWorld) {
    const MeshPtr box = MeshBuilders::Box();
    EXPECT_NEAR(LongestEdge(*box, glm::mat4(1.0f)), std::sqrt(2.0f), 1e-5f);  // a face diagonal
    // The scaled box measures 30 × 1 × 0.1, so the diagonal of its 30 × 1 face is longest, about
    // 30.017. Measuring before placement would still give 1.414.
    EXPECT_NEAR(LongestEdge(*box, glm::scale(glm::mat4(1.0f), {30, 1, 0.1f})),
                std::hypot(30.0f, 1.0f), 1e-3f);
}

}  // namespace
