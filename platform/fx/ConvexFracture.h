#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/geometry/Mesh.h"

namespace Platform {

/// One convex piece of a fractured mesh. `mesh` and `points` are relative to `centre`
/// (the piece's centroid, where its object goes).
struct ConvexFragment {
    glm::vec3 centre{0.0f};
    MeshPtr mesh;                   // closed, flat-shaded, one sub-mesh
    std::vector<glm::vec3> points;  // hull corners, for a convex collider
    float volume = 0.0f;
};

/// Breaks the convex hull of `aMesh` into up to `aCount` convex pieces: the hull is
/// approximated by its 26-direction bounding polytope, then cut into the Voronoi cells
/// of seeds scattered inside it. The pieces fill the polytope without overlap. Same
/// mesh, count and seed give the same pieces. An empty mesh gives none.
[[nodiscard]] std::vector<ConvexFragment> FractureConvex(const Mesh& aMesh, int aCount,
                                                         std::uint32_t aSeed);

}  // namespace Platform
