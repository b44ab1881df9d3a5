/*
 * Splits boxes into convex pieces and checks that these fill the box exactly. The sum of the
 * volumes alone could hide a gap that an overlap makes up for, so random points are also tested
 * against the faces of the pieces. A fixed seed must give the same pieces again.
 */
#include "platform/fx/ConvexFracture.h"

#include <gtest/gtest.h>

#include <random>

using namespace Platform;

namespace {

// The argument holds half sizes, and the bits of i choose the sign for x, y and z, so i = 3 gives
// (+x, +y, -z).
Mesh Box(const glm::vec3& aHalf) {
    Mesh mesh;
    for (int i = 0; i < 8; ++i) {
        mesh.positions.emplace_back(i & 1 ? aHalf.x : -aHalf.x, i & 2 ? aHalf.y : -aHalf.y,
                                    i & 4 ? aHalf.z : -aHalf.z);
    }
    mesh.submeshes = {{0, 1, 2}};  // triangles do not matter: only the vertices are read
    return mesh;
}

TEST(ConvexFracture, PiecesFillTheShapeWithoutOverlap) {
    const Mesh pane = Box({1.0f, 0.6f, 0.05f});
    const auto fragments = FractureConvex(pane, 8, 42);
    ASSERT_GE(fragments.size(), 6u);
    float volume = 0.0f;
    for (const ConvexFragment& fragment : fragments) {
        ASSERT_TRUE(fragment.mesh && fragment.mesh->IsValid());
        EXPECT_GT(fragment.volume, 0.0f);
        volume += fragment.volume;
        // Every corner lies inside the original box, around the piece's centre.
        for (const glm::vec3& point : fragment.points) {
            const glm::vec3 at = point + fragment.centre;
            EXPECT_LE(std::abs(at.x), 1.0f + 1e-4f);
            EXPECT_LE(std::abs(at.y), 0.6f + 1e-4f);
            EXPECT_LE(std::abs(at.z), 0.05f + 1e-4f);
        }
    }
    // The half sizes 1, 0.6 and 0.05 make a volume of 2 * 1.2 * 0.1 = 0.24.
    EXPECT_NEAR(volume, 2.0f * 1.2f * 0.1f, 1e-3f);

    // A random point of the box lies in exactly one piece (checked against each piece's
    // faces: inside when behind every face plane).
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < 200; ++i) {
        // The factors stay slightly below the half sizes, which keeps the probes off the outer
        // faces.
        const glm::vec3 probe(unit(random) * 0.99f, unit(random) * 0.59f, unit(random) * 0.049f);
        int owners = 0;
        for (const ConvexFragment& fragment : fragments) {
            const Mesh& mesh = *fragment.mesh;
            bool inside = true;
            for (std::size_t t = 0; t < mesh.submeshes[0].size() && inside; t += 3) {
                const glm::vec3 corner = mesh.positions[mesh.submeshes[0][t]] + fragment.centre;
                // A triangle's first corner and its normal are enough to describe its plane. A
                // positive product means the probe is in front of that face, hence outside the
                // piece.
                inside = glm::dot(mesh.normals[mesh.submeshes[0][t]], probe - corner) <= 1e-5f;
            }
            owners += inside ? 1 : 0;
        }
        ASSERT_EQ(owners, 1) << "probe " << i;
    }
}

TEST(ConvexFracture, SameSeedSamePiecesAndEmptyMeshNone) {
    const Mesh crystal = Box({0.3f, 0.5f, 0.3f});
    const auto first = FractureConvex(crystal, 5, 7);
    const auto second = FractureConvex(crystal, 5, 7);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].centre, second[i].centre);
    }
    EXPECT_TRUE(FractureConvex(Mesh{}, 5, 7).empty());
    // Asking for one piece returns the shape undivided.
    EXPECT_EQ(FractureConvex(crystal, 1, 7).size(), 1u);
}

}  // namespace
