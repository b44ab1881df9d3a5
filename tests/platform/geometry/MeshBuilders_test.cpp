/*
 * Puts each mesh builder through one shared set of geometric checks, then covers awkward counts
 * and icosphere growth. The parameterised test takes a case from the table at the end, builds its
 * mesh inside the test body, and checks validity, matching array sizes, unit normals, bounds and
 * triangle winding in that order. The early checks are assertions because the later ones index
 * into the arrays they vouch for. A case therefore supplies both the expected size and a rule for
 * which way is outward.
 */
#include "platform/geometry/MeshBuilders.h"

#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <string>

#include "support/Near.h"

namespace {

using Platform::MeshBuilders;
using Platform::MeshPtr;

struct BuilderCase {
    std::string name;
    // Called from the test body, so no mesh is built while the parameter table is being set up.
    std::function<MeshPtr()> build;
    glm::vec3 size;  // expected bounds size
    /// Where "outside" is for a face at `aCentroid`: closed shapes point away from the
    /// origin; flat ones along their facing.
    std::function<glm::vec3(const glm::vec3&)> outward;

    // GoogleTest finds this through argument-dependent lookup and prints the case name in failure
    // messages in place of the raw bytes of the struct.
    friend void PrintTo(const BuilderCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }
};

// Works for convex shapes centred on the origin. On a box 2 high, a top face has its centroid at y
// = 1 and its normal along +y, so their dot product is positive. An off-centre shape would need
// its own rule.
glm::vec3 AwayFromCentre(const glm::vec3& aCentroid) {
    return aCentroid;
}

class MeshBuildersTest : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(MeshBuildersTest, BuildsAValidClosedOrFacingMeshOfTheAskedSize) {
    const BuilderCase& c = GetParam();
    const MeshPtr mesh = c.build();
    // Has to stop the test here, since the next line dereferences the pointer.
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->IsValid());
    ASSERT_EQ(mesh->submeshes.size(), 1u);
    EXPECT_GT(mesh->TriangleCount(), 0);
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    for (const glm::vec3& normal : mesh->normals) {
        EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
    }
    const glm::vec3 size = mesh->GetBounds().Size();
    EXPECT_TRUE(TestSupport::Near(size, c.size, 1e-3f));

    // Every triangle winds with its front outward; degenerate pole triangles excepted.
    const auto& indices = mesh->submeshes[0];
    int inward = 0;
    // Steps by whole triangles; an index count that is not a multiple of three would read past the
    // end at i + 2.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const glm::vec3 a = mesh->positions[indices[i]];
        const glm::vec3 b = mesh->positions[indices[i + 1]];
        const glm::vec3 d = mesh->positions[indices[i + 2]];
        const glm::vec3 n = glm::cross(b - a, d - a);
        // When two corners coincide, as at a sphere's pole, the cross product is zero and gives no
        // direction to judge.
        if (glm::length(n) < 1e-7f) {
            continue;
        }
        // Zero counts as inward too, so a face seen exactly edge-on fails along with one that is
        // wound backwards.
        if (glm::dot(n, c.outward((a + b + d) / 3.0f)) <= 0.0f) {
            ++inward;
        }
    }
    EXPECT_EQ(inward, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Builders, MeshBuildersTest,
    ::testing::Values(BuilderCase{"Sphere", [] { return MeshBuilders::Sphere(0.5f, 16, 8); },
                                  glm::vec3(1.0f), AwayFromCentre},
                      BuilderCase{"Icosphere", [] { return MeshBuilders::Icosphere(1.0f, 2); },
                                  glm::vec3(2.0f), AwayFromCentre},
                      BuilderCase{"Box",
                                  [] {
                                      // Three different sides, so a builder that swapped two axes
                                      // would show up in the bounds.
                                      return MeshBuilders::Box({1, 2, 3});
                                  },
                                  {1, 2, 3},
                                  AwayFromCentre},
                      BuilderCase{"Cylinder",
                                  [] { return MeshBuilders::Cylinder(0.5f, 2.0f, 12); },
                                  {1, 2, 1},
                                  AwayFromCentre},
                      BuilderCase{"Capsule",
                                  [] { return MeshBuilders::Capsule(0.5f, 3.0f, 12, 4); },
                                  {1, 3, 1},
                                  AwayFromCentre},
                      BuilderCase{"Plane",
                                  [] {
                                      // The two components go to x and z, as the expected size
                                      // shows; y stays flat.
                                      return MeshBuilders::Plane({4, 2}, 3);
                                  },
                                  {4, 0, 2},
                                  [](const glm::vec3&) { return glm::vec3(0, 1, 0); }},
                      BuilderCase{"Quad",
                                  [] {
                                      return MeshBuilders::Quad({2, 1});
                                  },
                                  {2, 1, 0},
                                  [](const glm::vec3&) { return glm::vec3(0, 0, -1); }}),
    [](const auto& aInfo) { return aInfo.param.name; });

TEST(MeshBuilders, CountsBelowTheMinimumStillGiveAValidMesh) {
    EXPECT_TRUE(MeshBuilders::Sphere(1.0f, 0, -5)->IsValid());
    EXPECT_TRUE(MeshBuilders::Cylinder(1.0f, 1.0f, 1)->IsValid());
    EXPECT_TRUE(MeshBuilders::Capsule(1.0f, 0.5f, 2, 0)->IsValid());  // shorter than its caps
    EXPECT_TRUE(MeshBuilders::Plane({1, 1}, 0)->IsValid());
    // Equal counts show that levels above 6 are treated as 6. Triangles grow as 20 · 4^n, already
    // 81,920 at level 6, so an unbounded 99 could not be built.
    EXPECT_EQ(MeshBuilders::Icosphere(1.0f, 99)->VertexCount(),
              MeshBuilders::Icosphere(1.0f, 6)->VertexCount());
}

TEST(MeshBuilders, IcosphereSubdivisionShareEdgeMidpoints) {
    // 12 corners, then V' = V + E per subdivision (E = 30, 120, ...).
    EXPECT_EQ(MeshBuilders::Icosphere(1.0f, 0)->VertexCount(), 12);
    // The 20 faces have 60 edge midpoints between them, but each edge belongs to two faces, so
    // sharing leaves 30 and gives 12 + 30 = 42. Without sharing it would be 72.
    EXPECT_EQ(MeshBuilders::Icosphere(1.0f, 1)->VertexCount(), 42);
    // Each level splits a triangle into four: 20, 80, 320.
    EXPECT_EQ(MeshBuilders::Icosphere(1.0f, 2)->TriangleCount(), 320);
}

}  // namespace
