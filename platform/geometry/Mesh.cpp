/*
 * Derives counts, bounds and smooth normals from a mesh's vertex and index lists, and checks that
 * those lists fit together. `RecalculateNormals` reads positions through the indices unchecked, so
 * they must be in range first, which `IsValid` tests.
 */
#include "platform/geometry/Mesh.h"

namespace Platform {

int Mesh::TriangleCount() const {
    std::size_t count = 0;
    for (const auto& indices : submeshes) {
        count += indices.size() / 3;
    }
    return static_cast<int>(count);
}

Bounds Mesh::GetBounds() const {
    if (positions.empty()) {
        return {};
    }
    // Starting at the first vertex rather than at zero keeps the origin out of the box: x from 5
    // to 6 would otherwise give 0 to 6.
    Bounds bounds{positions[0], positions[0]};
    for (const glm::vec3& p : positions) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (const auto& indices : submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::vec3& a = positions[indices[i]];
            const glm::vec3& b = positions[indices[i + 1]];
            const glm::vec3& c = positions[indices[i + 2]];
            const glm::vec3 n = glm::cross(b - a, c - a);  // length = twice the area
            normals[indices[i]] += n;
            normals[indices[i + 1]] += n;
            normals[indices[i + 2]] += n;
        }
    }
    for (glm::vec3& n : normals) {
        const float length = glm::length(n);
        // A vertex no triangle uses, or whose triangles cancel out, has no direction to normalise
        // and gets straight up instead of a division by zero.
        n = length > 1e-12f ? n / length : glm::vec3(0, 1, 0);
    }
    MarkChanged();
}

bool Mesh::IsValid() const {
    const std::size_t count = positions.size();
    auto fits = [count](std::size_t aSize) { return aSize == 0 || aSize == count; };
    if (!fits(normals.size()) || !fits(uvs.size()) || !fits(colors.size())) {
        return false;
    }
    for (const auto& indices : submeshes) {
        if (indices.size() % 3 != 0) {
            return false;
        }
        for (std::uint32_t index : indices) {
            if (index >= count) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace Platform
