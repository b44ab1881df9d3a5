/*
 * Checks the path from a curve to track geometry: frames are sampled along a spline curve, then
 * the builder either sweeps a cross section through them or repeats an input mesh along them. The
 * frame tests cover end points, spacing, turning angle and absence of twist, on which the mesh
 * shapes depend. The mesh tests measure the result against the curve itself, look for holes, and
 * check that oversized requests are refused with the output left empty.
 */
#include "platform/splines/TrackMeshBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/splines/SplineCurve.h"
#include "platform/splines/TrackFrames.h"

using namespace Platform;

namespace {

// Built on the first call and then shared by the tests. Every point has z = 0, and the no-twist
// checks rely on that: on a flat curve the side axis should be the same in each frame.
const SplineCurve& Hill() {
    static const SplineCurve curve(
        std::vector<glm::vec3>{{0, 0, 0}, {4, 2, 0}, {8, 0, 0}, {12, -3, 0}, {16, 0, 0}});
    return curve;
}

TEST(TrackFrames, OrthonormalAndUntwistedOnAPlanarCurve) {
    const auto frames = SampleFrames(Hill(), 0.25f);
    // front() and back() below need a non-empty list, and a track needs a frame at both ends.
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames.front().tf, 0.0f);
    EXPECT_EQ(frames.back().tf, 1.0f);
    EXPECT_NEAR(frames.back().distance, Hill().Length(), 1e-4f);
    for (const TrackFrame& frame : frames) {
        EXPECT_NEAR(glm::length(frame.forward), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::length(frame.up), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(frame.forward, frame.up), 0.0f, 1e-4f);
        // In the x-y plane the side axis never turns: no twist along the track.
        EXPECT_LT(glm::distance(frame.right, frames.front().right), 1e-3f);
        EXPECT_GT(glm::dot(frame.up, glm::vec3(0, 1, 0)), 0.0f);  // up stays on top
    }
    // A curve without points gives no frames rather than a single degenerate one.
    EXPECT_TRUE(SampleFrames(SplineCurve(), 0.25f).empty());
}

TEST(TrackFrames, AdaptiveFramesKeepTheirLimitsAndSpareStraights) {
    const auto frames = SampleFramesAdaptive(Hill(), 1.5f, 5.0f);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames.front().tf, 0.0f);
    EXPECT_EQ(frames.back().tf, 1.0f);
    // The dot product of two unit directions is the cosine of the angle between them, so a larger
    // value means a smaller turn. The 5 degree limit plus slack gives cos(5.5 degrees), about
    // 0.9954, as the lowest value allowed.
    const float minCos = std::cos(glm::radians(5.0f + 0.5f));  // one fine step of slack
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_LE(frames[i].distance - frames[i - 1].distance, 1.5f + 1e-3f);
        EXPECT_GT(frames[i].distance, frames[i - 1].distance);
        EXPECT_GE(glm::dot(frames[i].forward, frames[i - 1].forward), minCos) << "frame " << i;
        EXPECT_LT(glm::distance(frames[i].right, frames.front().right), 1e-3f);  // no twist
    }
    // A straight line needs only its spacing limit.
    const SplineCurve line(std::vector<glm::vec3>{{0, 0, 0}, {10, 0, 0}});
    // 10 units at no more than 2 apart make 5 steps, which need 6 frames counting both ends.
    EXPECT_EQ(SampleFramesAdaptive(line, 2.0f, 5.0f).size(), 6u);
}

TEST(TrackMeshBuilder, SweptTubeLiesAtItsRadiusWithOutwardNormals) {
    const auto frames = SampleFrames(Hill(), 0.2f);
    Mesh mesh;
    ASSERT_TRUE(TrackMeshBuilder::Sweep(frames, CrossSection::Circle(0.75f, 12), glm::vec2(0.0f),
                                        false, glm::mat4(1.0f), 0, mesh));
    ASSERT_TRUE(mesh.IsValid());
    // One ring per frame and no caps. Each ring has 13 vertices, one more than the 12 segments
    // asked for.
    EXPECT_EQ(mesh.VertexCount(), static_cast<int>(frames.size()) * 13);
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        // The nearest point on the curve stands in for the centre of the vertex's ring, so the
        // test needs no knowledge of which frame made the vertex.
        const auto nearest = Hill().NearestPoint(mesh.positions[v]);
        const glm::vec3 radial = mesh.positions[v] - nearest.point;
        ASSERT_NEAR(glm::length(radial), 0.75f, 0.01f);
        ASSERT_GT(glm::dot(mesh.normals[v], radial), 0.0f);
    }
    // Every triangle faces the way its vertices' normals do.
    const auto& indices = mesh.submeshes[0];
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        const glm::vec3 a = mesh.positions[indices[t]];
        // The cross product of two edges gives the direction the winding faces. A negative dot
        // product with the vertex normal would mean a triangle wound inside out; zero is let
        // through, so a triangle without area does not fail.
        const glm::vec3 face =
            glm::cross(mesh.positions[indices[t + 1]] - a, mesh.positions[indices[t + 2]] - a);
        ASSERT_GE(glm::dot(face, mesh.normals[indices[t]]), 0.0f);
    }
}

TEST(TrackMeshBuilder, CappedSweepIsAClosedVolume) {
    const auto frames = SampleFrames(Hill(), 0.5f);
    Mesh mesh;
    // The offset moves the section off the spline, so the caps have to follow the shifted rings
    // for the volume to close.
    ASSERT_TRUE(TrackMeshBuilder::Sweep(frames, CrossSection::Circle(0.1f, 6), {0.3f, -0.4f}, true,
                                        glm::mat4(1.0f), 0, mesh));
    ASSERT_TRUE(mesh.IsValid());
    // Weld coincident vertices, then each edge must border exactly two triangles.
    auto key = [&](std::uint32_t aIndex) {
        // Snaps positions to a grid of 0.0001 units, so vertices that differ only by rounding
        // share a key: 0.30004 and 0.29998 both become 3000. Without this, vertices duplicated at
        // the same place would make joined edges look open.
        const glm::ivec3 cell = glm::ivec3(glm::round(mesh.positions[aIndex] * 1e4f));
        return std::make_tuple(cell.x, cell.y, cell.z);
    };
    std::map<std::pair<std::tuple<int, int, int>, std::tuple<int, int, int>>, int> edges;
    const auto& indices = mesh.submeshes[0];
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            auto from = key(indices[t + e]);
            auto to = key(indices[t + (e + 1) % 3]);
            // Two neighbouring triangles normally run along their shared edge in opposite
            // directions. Ordering the ends makes both count towards the same entry.
            if (to < from) {
                std::swap(from, to);
            }
            ++edges[{from, to}];
        }
    }
    for (const auto& [edge, count] : edges) {
        // A count of 1 is the rim of a hole; 3 or more means surfaces meet where they should not.
        ASSERT_EQ(count, 2);
    }
}

TEST(TrackMeshBuilder, GeometryPastTheTriangleLimitIsRefusedBeforeItIsBuilt) {
    const SplineCurve line(std::vector<glm::vec3>{{0, 0, 0}, {10, 0, 0}});
    const auto frames = SampleFrames(line, 0.25f);
    Mesh tooth;
    tooth.positions = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    tooth.submeshes = {{0, 1, 2}};
    Mesh mesh;
    // A spacing too small to move a float along the spline: counted, not walked.
    EXPECT_FALSE(TrackMeshBuilder::Repeat(frames, tooth, 0.0f, 1e-30f, glm::vec3(0.0f),
                                          glm::mat4(1.0f), 0, mesh));
    // A section of a million points around forty rings.
    CrossSection wide = CrossSection::Circle(1.0f, 3);
    wide.points.resize(1000000, glm::vec2(1.0f, 0.0f));
    // At two triangles per section side and step, a million points over 40 steps would come to
    // about 80 million triangles.
    EXPECT_FALSE(
        TrackMeshBuilder::Sweep(frames, wide, glm::vec2(0.0f), true, glm::mat4(1.0f), 0, mesh));
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.TriangleCount(), 0);
}

TEST(TrackMeshBuilder, RepeatPlacesCopiesAlongTheSpline) {
    const SplineCurve line(std::vector<glm::vec3>{{0, 0, 0}, {10, 0, 0}});
    const auto frames = SampleFrames(line, 0.25f);
    Mesh tooth;
    // The second and third vertices lie on +z and +y, so the positions below reveal how each copy
    // was turned, not just where it was put.
    tooth.positions = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    tooth.submeshes = {{}, {0, 1, 2}};  // slot 1 stays slot 1
    Mesh mesh;
    ASSERT_TRUE(TrackMeshBuilder::Repeat(frames, tooth, 1.0f, 2.0f, {0, 0.5f, 0}, glm::mat4(1.0f),
                                         0, mesh));
    ASSERT_TRUE(mesh.IsValid());
    // The first copy sits at 1 and the spacing is 2; the next one after 9 would be at 11, past the
    // end of the 10 unit line.
    ASSERT_EQ(mesh.VertexCount(), 5 * 3);  // at 1, 3, 5, 7, 9
    ASSERT_EQ(mesh.submeshes.size(), 2u);
    EXPECT_TRUE(mesh.submeshes[0].empty());
    for (int copy = 0; copy < 5; ++copy) {
        const float x = 1.0f + 2.0f * static_cast<float>(copy);
        EXPECT_LT(glm::distance(mesh.positions[copy * 3], glm::vec3(x, 0.5f, 0)), 1e-4f);
        // The input's +z runs along the spline (+x here), its +y stays up.
        EXPECT_LT(glm::distance(mesh.positions[copy * 3 + 1], glm::vec3(x + 1, 0.5f, 0)), 1e-4f);
        EXPECT_LT(glm::distance(mesh.positions[copy * 3 + 2], glm::vec3(x, 1.5f, 0)), 1e-4f);
    }
}

}  // namespace
