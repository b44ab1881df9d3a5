#pragma once

#include <glm/glm.hpp>

#include "platform/geometry/Mesh.h"

namespace Platform {

/// Procedural meshes, centred on the origin with smooth normals and uvs, one sub-mesh.
/// Triangles wind so that (b − a) × (c − a) points out of the surface, as
/// `Mesh::RecalculateNormals` assumes.
/// Counts below their minimum are raised to it, so a builder never returns a broken mesh.
class MeshBuilders {
public:
    /// UV sphere: `aSegments` around (≥ 3), `aRings` from pole to pole (≥ 2).
    [[nodiscard]] static MeshPtr Sphere(float aRadius = 0.5f, int aSegments = 32, int aRings = 16);
    /// Subdivided icosahedron; 0 subdivisions is the plain icosahedron (capped at 6).
    [[nodiscard]] static MeshPtr Icosphere(float aRadius = 0.5f, int aSubdivisions = 2);
    /// Box with flat faces (each face has its own four vertices).
    [[nodiscard]] static MeshPtr Box(const glm::vec3& aSize = glm::vec3(1.0f));
    /// Cylinder along y with caps.
    [[nodiscard]] static MeshPtr Cylinder(float aRadius = 0.5f, float aHeight = 2.0f,
                                          int aSegments = 24);
    /// Capsule along y; `aHeight` is the whole length, caps included.
    [[nodiscard]] static MeshPtr Capsule(float aRadius = 0.5f, float aHeight = 2.0f,
                                         int aSegments = 24, int aCapRings = 8);
    /// Plane in x–z facing +y, split into `aSubdivisions` squares per side.
    [[nodiscard]] static MeshPtr Plane(const glm::vec2& aSize = glm::vec2(10.0f),
                                       int aSubdivisions = 1);
    /// Quad in x–y facing −z (towards a default camera looking along +z).
    [[nodiscard]] static MeshPtr Quad(const glm::vec2& aSize = glm::vec2(1.0f));
};

}  // namespace Platform
