#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// Axis-aligned box.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    [[nodiscard]] glm::vec3 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] glm::vec3 Size() const { return max - min; }
};

/// Triangle mesh data on the CPU, shared by whoever draws or collides with it: one
/// vertex list and one triangle index list per sub-mesh (sub-mesh i is drawn with
/// material slot i). Renderers and colliders rebuild what they derived from it when
/// `Version` changes; call `MarkChanged` after editing.
class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;                     // empty or one per position
    std::vector<glm::vec2> uvs;                         // empty or one per position
    std::vector<glm::vec4> colors;                      // empty or one per position
    std::vector<std::vector<std::uint32_t>> submeshes;  // 3 indices per triangle
    /// A lighter copy of the shape (same bounds and sub-meshes) that renderers draw instead
    /// while the mesh's bounding sphere spans fewer than `distantBelowPixels` pixels of the
    /// picture's height in radius: small or far objects. Null: always this mesh.
    std::shared_ptr<Mesh> distant;
    float distantBelowPixels = 0.0f;

    [[nodiscard]] std::uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }

    [[nodiscard]] int VertexCount() const { return static_cast<int>(positions.size()); }
    [[nodiscard]] int TriangleCount() const;
    [[nodiscard]] Bounds GetBounds() const;
    /// Smooth normals: each vertex gets the area-weighted average of its triangles'.
    void RecalculateNormals();
    /// True when every index is in range and every per-vertex list is empty or full.
    [[nodiscard]] bool IsValid() const;

private:
    std::uint64_t _version = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Platform
