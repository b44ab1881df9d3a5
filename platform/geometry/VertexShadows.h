#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/geometry/Mesh.h"

namespace Platform {

/// Shadows baked into a mesh's vertices: each vertex looks toward a directional light
/// along a few rays spread over a narrow cone, and its light factor runs from
/// `shadowLight` (every ray blocked) to 1 (none), so a vertex near a shadow's border,
/// which sees part of the light, makes the edge soft. A vertex looks out of the side of
/// its surface that faces the light, so a thin shell (a half tube) is shaded on the side
/// that is lit. The two outermost rays are cast first and the others only where those
/// two disagree (near a shadow's edge). The ray pattern is fixed: the same scene always
/// bakes the same.
struct VertexShadowSettings {
    glm::vec3 towardLight{0.0f, 1.0f, 0.0f};  // unit, from a surface to the light
    int rays = 4;
    /// Spread of the rays: the tangent of the cone's half angle.
    float softness = 0.05f;
    /// Farthest an occluder may be from the vertex.
    float reach = 40.0f;
    /// Light factor of a vertex in full shadow (the sky still reaches it).
    float shadowLight = 0.6f;
    /// Rays start this far off the surface, so a surface does not shade itself.
    float offset = 0.04f;
};

/// Whether something blocks the segment from `aFrom` along the unit `aDirection` for
/// `aDistance`.
using OcclusionTest =
    std::function<bool(const glm::vec3& aFrom, const glm::vec3& aDirection, float aDistance)>;

/// The light factor of each vertex of `aMesh` placed in the world by `aLocalToWorld`.
[[nodiscard]] std::vector<float> BakeVertexShadows(const Mesh& aMesh,
                                                   const glm::mat4& aLocalToWorld,
                                                   const VertexShadowSettings& aSettings,
                                                   const OcclusionTest& aBlocked);

/// Multiplies `aMesh`'s vertex colours (white where it has none) by one light factor per
/// vertex; alpha is kept. Marks the mesh changed.
void ApplyVertexLight(Mesh& aMesh, const std::vector<float>& aLight);

/// The longest triangle edge of `aMesh` placed by `aLocalToWorld`: a mesh whose edges are
/// long against its shadows cannot show them, it would smear them over whole faces.
[[nodiscard]] float LongestEdge(const Mesh& aMesh, const glm::mat4& aLocalToWorld);

}  // namespace Platform
