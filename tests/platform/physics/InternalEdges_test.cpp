/*
 * Compares the edge information built by BuildInternalEdgeInfo with what Bullet generates for the
 * same triangles. Each mesh is flattened into one vertex and one index list, both builders fill a
 * map from those lists, and the maps are compared triangle by triangle. The meshes range from
 * plain tubes and grids to ones with flipped, repeated and zero-area triangles, where a different
 * choice of neighbour would show. A second test needs no reference: it checks how far apart two
 * corners may lie and still count as one.
 */
#include "platform/physics/InternalEdges.h"

#include <gtest/gtest.h>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>
#include <string>
#include <vector>

#include "TestMeshes.h"
#include "platform/physics/BulletMath.h"
#include "platform/splines/CrossSection.h"
#include "platform/splines/SplineCurve.h"
#include "platform/splines/TrackFrames.h"
#include "platform/splines/TrackMeshBuilder.h"

namespace {

using Platform::PhysicsDetail::BuildInternalEdgeInfo;
using Platform::PhysicsDetail::ToBt;

// Three indices make a triangle, so triangle t uses indices 3t to 3t + 2. The same number t is its
// key in the edge maps.
struct Triangles {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
};

Triangles TrianglesOf(const Platform::Mesh& aMesh) {
    Triangles triangles;
    for (const glm::vec3& position : aMesh.positions) {
        triangles.vertices.push_back(ToBt(position));
    }
    for (const auto& submesh : aMesh.submeshes) {
        // Submeshes are joined in order into a single list, so triangle numbers run on from one
        // submesh to the next.
        triangles.indices.insert(triangles.indices.end(), submesh.begin(), submesh.end());
    }
    return triangles;
}

/// Bullet's own edge information for the same triangles: the reference.
void BulletEdgeInfo(Triangles& aTriangles, btTriangleInfoMap& aMap) {
    // Bullet keeps only pointers to these arrays, so the triangles must stay unchanged and alive
    // as long as the shape does. The shape ends with this function, while the results stay in the
    // map.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(aTriangles.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(aTriangles.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(aTriangles.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(aTriangles.vertices.data());
    // A btVector3 holds four floats, so the step from one vertex to the next is wider than the
    // three coordinates Bullet reads.
    part.m_vertexStride = sizeof(btVector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    btTriangleIndexVertexArray array;
    array.addIndexedMesh(part, PHY_INTEGER);
    // The last argument builds the bounding volume tree, which is needed here: the generator
    // searches the shape for the neighbours of each triangle.
    btBvhTriangleMeshShape shape(&array, true, true);
    btGenerateInternalEdgeInfo(&shape, &aMap);
}

Platform::Mesh SweptTrack(bool aRails) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < 12; ++i) {
        const float x = 2.0f * static_cast<float>(i);
        points.emplace_back(x, 2.0f * std::sin(x * 0.4f), std::cos(x * 0.3f));
    }
    const auto frames = Platform::SampleFramesAdaptive(Platform::SplineCurve(points), 1.0f, 8.0f);
    Platform::Mesh mesh;
    const auto section = aRails ? Platform::CrossSection::Circle(0.08f, 12)
                                : Platform::CrossSection::Circle(1.0f, 12);
    // A failed sweep is reported here, but the mesh is still returned and the comparison goes on
    // with whatever it holds.
    EXPECT_TRUE(Platform::TrackMeshBuilder::Sweep(
        frames, section, aRails ? glm::vec2(0.35f, -0.45f) : glm::vec2(0.0f), aRails,
        glm::mat4(1.0f), 0, mesh));
    return mesh;
}

/// A tube whose every other triangle faces the other way: neighbours' windings disagree.
Platform::Mesh TubeOfMixedWindings() {
    Platform::Mesh mesh = *TestSupport::MakeTube(1.0f, 4.0f, 10, 4);
    auto& indices = mesh.submeshes.front();
    // A step of six indices is two triangles, so triangles 0, 2, 4 and so on are changed. Swapping
    // two corners turns (a, b, c) into (a, c, b), which reverses the facing and leaves the shape
    // alone.
    for (std::size_t t = 0; t < indices.size(); t += 6) {
        std::swap(indices[t + 1], indices[t + 2]);
    }
    return mesh;
}

/// A grid with a triangle repeated (a non-manifold edge on each side of it) and a
/// sliver of zero area along one of its edges.
Platform::Mesh GridWithFlaws() {
    Platform::Mesh mesh = *TestSupport::MakeGrid(4.0f, 3);
    auto& indices = mesh.submeshes.front();
    // Repeats triangle 2. An edge it shared with one neighbour now belongs to three triangles.
    indices.insert(indices.end(), {indices[6], indices[7], indices[8]});
    // Using corner 1 twice squeezes the triangle onto the edge between the first two corners of
    // triangle 0, so it has no usable normal.
    indices.insert(indices.end(), {indices[0], indices[1], indices[1]});
    return mesh;
}

TEST(InternalEdgesTest, MatchBulletsOwnEdgeInformation) {
    struct Case {
        std::string what;
        Platform::Mesh mesh;
    };
    const Case cases[] = {
        {"tube, faces inwards", *TestSupport::MakeTube(1.0f, 6.0f, 12, 8)},
        {"tube, faces outwards", *TestSupport::MakeTube(1.0f, 6.0f, 12, 8, false, true)},
        {"half tube (open edges)", *TestSupport::MakeTube(1.0f, 6.0f, 8, 6, true)},
        {"flat grid", *TestSupport::MakeGrid(6.0f, 5)},
        {"closed box (convex edges)", *TestSupport::MakeBoxCorners({1.0f, 2.0f, 3.0f})},
        {"swept tube (seam vertices repeated)", SweptTrack(false)},
        {"swept rail with capped ends", SweptTrack(true)},
        {"tube of mixed windings", TubeOfMixedWindings()},
        {"grid with a repeated and a zero-area triangle", GridWithFlaws()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Triangles triangles = TrianglesOf(c.mesh);
        btTriangleInfoMap expected;
        BulletEdgeInfo(triangles, expected);
        btTriangleInfoMap built;
        BuildInternalEdgeInfo(triangles.vertices, triangles.indices, built);
        // A triangle without any connected edge gets no entry, so the sizes can be smaller than
        // the triangle count but must agree.
        ASSERT_EQ(built.size(), expected.size());
        const int count = static_cast<int>(triangles.indices.size() / 3);
        for (int t = 0; t < count; ++t) {
            SCOPED_TRACE("triangle " + std::to_string(t));
            const btTriangleInfo* want = expected.find(t);
            const btTriangleInfo* got = built.find(t);
            // Both maps must hold the triangle or both must lack it. This has to stop the test,
            // since the fields of both entries are read below.
            ASSERT_EQ(got == nullptr, want == nullptr);
            if (want == nullptr) {
                continue;
            }
            // The flags say which edges are convex and which need a flipped normal, so they must
            // match exactly. The angles are computed along another path and may differ by
            // rounding.
            EXPECT_EQ(got->m_flags, want->m_flags);
            EXPECT_NEAR(got->m_edgeV0V1Angle, want->m_edgeV0V1Angle, 1e-4f);
            EXPECT_NEAR(got->m_edgeV1V2Angle, want->m_edgeV1V2Angle, 1e-4f);
            EXPECT_NEAR(got->m_edgeV2V0Angle, want->m_edgeV2V0Angle, 1e-4f);
        }
    }
}

TEST(InternalEdgesTest, NearlyEqualCornersCountAsOne) {
    // Two triangles folded 90° along x, the second with its own copies of the shared
    // corners a hair (1e-5) away, on the other side of the welding grid's cell bounds
    // (0 and 2 lie on them): still one edge. A gap of 1e-3 makes two open edges.
    for (const float gap : {1e-5f, 1e-3f}) {
        SCOPED_TRACE(gap);
        // Corners 3 and 4 stand in for 0 and 1. Each lies √2 · gap from its partner, which is
        // about 1.4e-5 in the first round and 1.4e-3 in the second.
        const std::vector<btVector3> vertices = {{0, 0, 0},       {2, 0, 0},          {1, 0, 1},
                                                 {-gap, -gap, 0}, {2 - gap, 0, -gap}, {1, 1, 0}};
        const std::vector<int> indices = {0, 1, 2, 3, 5, 4};
        btTriangleInfoMap built;
        BuildInternalEdgeInfo(vertices, indices, built);
        const btTriangleInfo* first = built.find(0);
        // With the wide gap neither triangle has a neighbour, so the map holds no entry for the
        // first one at all.
        if (gap > 1e-4f) {
            EXPECT_EQ(first, nullptr);
            continue;
        }
        ASSERT_NE(first, nullptr);
        // The shared edge runs between corners 0 and 1 of the first triangle. Only the size of the
        // fold is checked; the sign, which depends on convexity, is left open.
        EXPECT_NEAR(std::abs(first->m_edgeV0V1Angle), SIMD_HALF_PI, 1e-3f);
        EXPECT_EQ(first->m_edgeV1V2Angle, SIMD_2_PI);  // open edges keep Bullet's "none"
    }
}

}  // namespace
