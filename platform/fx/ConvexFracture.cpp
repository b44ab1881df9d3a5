/*
 * Cuts a mesh's surrounding polytope into convex cells, handling both as lists of half-spaces. The
 * mesh gives 26 bounding planes and a set of seed points; each seed's cell is those planes plus
 * one halfway to every other seed. Corners turns the planes into points, and BuildFaces turns
 * points and planes into a closed mesh and its volume. One slack, scaled to the mesh's size, runs
 * through all these tests, so they agree on which corners lie on which planes.
 */
#include "platform/fx/ConvexFracture.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Platform {

namespace {

// A half-space: dot(normal, x) <= offset.
struct Plane {
    glm::vec3 normal;
    float offset;
};

constexpr float EPSILON = 1e-5f;

// The steps -1, 0 and 1 on three axes give 27 combinations, less the zero vector, which has no
// direction: 6 face, 12 edge and 8 corner directions of a cube.
std::vector<glm::vec3> DopDirections() {
    std::vector<glm::vec3> directions;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                if (x != 0 || y != 0 || z != 0) {
                    directions.push_back(glm::normalize(glm::vec3(x, y, z)));
                }
            }
        }
    }
    return directions;
}

// The slack admits points that rounding puts just outside; without it a corner could fail against
// the very planes that define it.
bool Inside(const std::vector<Plane>& aPlanes, const glm::vec3& aPoint, float aSlack) {
    return std::all_of(aPlanes.begin(), aPlanes.end(), [&](const Plane& aPlane) {
        return glm::dot(aPlane.normal, aPoint) <= aPlane.offset + aSlack;
    });
}

// Corners of the polytope: every point where three planes meet inside all the others.
std::vector<glm::vec3> Corners(const std::vector<Plane>& aPlanes, float aSlack) {
    // Tries every triple of planes, so the work grows with the cube of their number: 8 seeds give
    // 26 + 7 = 33 planes and 5456 triples per cell.
    std::vector<glm::vec3> corners;
    const std::size_t n = aPlanes.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const glm::vec3 ij = glm::cross(aPlanes[i].normal, aPlanes[j].normal);
            for (std::size_t k = j + 1; k < n; ++k) {
                const float determinant = glm::dot(ij, aPlanes[k].normal);
                // Near zero, two of the planes are parallel or all three share a direction, so
                // they meet in no single point.
                if (std::abs(determinant) < 1e-6f) {
                    continue;
                }
                // Cramer's rule for three planes. For x = 1, y = 2 and z = 3 the determinant is 1
                // and the point is (1, 2, 3).
                const glm::vec3 point =
                    (aPlanes[i].offset * glm::cross(aPlanes[j].normal, aPlanes[k].normal) +
                     aPlanes[j].offset * glm::cross(aPlanes[k].normal, aPlanes[i].normal) +
                     aPlanes[k].offset * ij) /
                    determinant;
                if (!Inside(aPlanes, point, aSlack)) {
                    continue;
                }
                // More than three planes can meet in one corner, and each triple finds it again
                // with slightly different rounding. Only the first copy is kept.
                const bool known =
                    std::any_of(corners.begin(), corners.end(), [&](const glm::vec3& aAt) {
                        return glm::distance(aAt, point) < aSlack * 10.0f;
                    });
                if (!known) {
                    corners.push_back(point);
                }
            }
        }
    }
    return corners;
}

// Closed hull of the corners: one fan per plane that holds at least three of them.
void BuildFaces(const std::vector<Plane>& aPlanes, const std::vector<glm::vec3>& aCorners,
                const glm::vec3& aCentre, float aSlack, Mesh& aMesh, float& aVolume) {
    aVolume = 0.0f;
    auto& indices = aMesh.submeshes.emplace_back();
    for (const Plane& plane : aPlanes) {
        std::vector<glm::vec3> face;
        for (const glm::vec3& corner : aCorners) {
            // As wide as the merging distance in Corners, because the kept copy of a corner may
            // lie that far from this plane's own.
            if (std::abs(glm::dot(plane.normal, corner) - plane.offset) <= aSlack * 10.0f) {
                face.push_back(corner);
            }
        }
        // Planes that only touch the cell at an edge or a corner, or miss it, have no face.
        if (face.size() < 3) {
            continue;
        }
        glm::vec3 middle(0.0f);
        for (const glm::vec3& corner : face) {
            middle += corner;
        }
        middle /= static_cast<float>(face.size());
        // Order the face's corners around its middle, counter-clockwise seen from outside.
        const glm::vec3 axisU = glm::normalize(face[0] - middle);
        // With U, V and the outward normal right-handed, rising angles run counter-clockwise from
        // outside.
        const glm::vec3 axisV = glm::cross(plane.normal, axisU);
        std::sort(face.begin(), face.end(), [&](const glm::vec3& aLeft, const glm::vec3& aRight) {
            return std::atan2(glm::dot(aLeft - middle, axisV), glm::dot(aLeft - middle, axisU)) <
                   std::atan2(glm::dot(aRight - middle, axisV), glm::dot(aRight - middle, axisU));
        });
        // Each face adds its own copies of its corners, so neighbouring faces share no normals and
        // the shading stays flat.
        const auto first = static_cast<std::uint32_t>(aMesh.positions.size());
        for (const glm::vec3& corner : face) {
            aMesh.positions.push_back(corner - aCentre);
            aMesh.normals.push_back(plane.normal);
            aMesh.uvs.emplace_back(glm::dot(corner, axisU), glm::dot(corner, axisV));
        }
        // A fan from the first corner: four corners give triangles (0, 1, 2) and (0, 2, 3).
        for (std::uint32_t k = 1; k + 1 < face.size(); ++k) {
            indices.insert(indices.end(), {first, first + k, first + k + 1});
            // Signed volume of the tetrahedron (centre, triangle).
            const glm::vec3 a = face[0] - aCentre;
            const glm::vec3 b = face[k] - aCentre;
            const glm::vec3 c = face[k + 1] - aCentre;
            // Outward winding around a centre inside the cell makes each term positive, so the sum
            // is the cell's volume.
            aVolume += glm::dot(a, glm::cross(b, c)) / 6.0f;
        }
    }
}

}  // namespace

std::vector<ConvexFragment> FractureConvex(const Mesh& aMesh, int aCount, std::uint32_t aSeed) {
    std::vector<ConvexFragment> fragments;
    if (aMesh.positions.empty()) {
        return fragments;
    }
    const Bounds bounds = aMesh.GetBounds();
    const float size = std::max(glm::length(bounds.Size()), 1e-3f);
    const float slack = size * EPSILON;

    std::vector<Plane> hull;
    for (const glm::vec3& direction : DopDirections()) {
        float reach = -std::numeric_limits<float>::infinity();
        for (const glm::vec3& position : aMesh.positions) {
            reach = std::max(reach, glm::dot(direction, position));
        }
        // The furthest vertex along a direction sets its plane, so the polytope holds every vertex
        // and may be larger than the true hull.
        hull.push_back({direction, reach});
    }

    // Seeds between the centroid and the mesh's own vertices stay inside the hull.
    glm::vec3 centroid(0.0f);
    for (const glm::vec3& position : aMesh.positions) {
        centroid += position;
    }
    centroid /= static_cast<float>(aMesh.positions.size());
    std::mt19937 random(aSeed);
    std::uniform_int_distribution<std::size_t> pickVertex(0, aMesh.positions.size() - 1);
    std::uniform_real_distribution<float> reach(0.1f, 0.9f);
    const int count = std::clamp(aCount, 1, 64);
    std::vector<glm::vec3> seeds;
    // Seeds too close together are dropped, so tries are capped at eight per wanted piece; a small
    // or crowded mesh may yield fewer pieces. The first try always succeeds.
    for (int attempt = 0; attempt < count * 8 && static_cast<int>(seeds.size()) < count;
         ++attempt) {
        // Drawn one at a time (a call's arguments have no order), reach first as ever.
        const float along = reach(random);
        const std::size_t vertex = pickVertex(random);
        const glm::vec3 seed = glm::mix(centroid, aMesh.positions[vertex], along);
        const bool apart = std::none_of(seeds.begin(), seeds.end(), [&](const glm::vec3& aOther) {
            return glm::distance(aOther, seed) < size * 0.02f;
        });
        if (apart) {
            seeds.push_back(seed);
        }
    }

    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::vector<Plane> cell = hull;
        for (std::size_t j = 0; j < seeds.size(); ++j) {
            if (j != i) {
                // The seeds' minimum distance keeps this from normalising a zero vector.
                const glm::vec3 normal = glm::normalize(seeds[j] - seeds[i]);
                // The plane halfway between two seeds. For seeds at x = 0 and x = 2, the first
                // cell keeps x <= 1 and the second x >= 1, so they meet without overlap.
                cell.push_back({normal, glm::dot(normal, 0.5f * (seeds[i] + seeds[j]))});
            }
        }
        std::vector<glm::vec3> corners = Corners(cell, slack);
        // A solid needs at least four corners.
        if (corners.size() < 4) {
            continue;
        }
        ConvexFragment fragment;
        for (const glm::vec3& corner : corners) {
            fragment.centre += corner;
        }
        fragment.centre /= static_cast<float>(corners.size());
        fragment.mesh = std::make_shared<Mesh>();
        fragment.mesh->name = "Fragment";
        BuildFaces(cell, corners, fragment.centre, slack, *fragment.mesh, fragment.volume);
        if (fragment.volume <= slack * slack * slack) {
            continue;  // a sliver: nothing to simulate
        }
        for (const glm::vec3& corner : corners) {
            fragment.points.push_back(corner - fragment.centre);
        }
        fragments.push_back(std::move(fragment));
    }
    return fragments;
}

}  // namespace Platform
