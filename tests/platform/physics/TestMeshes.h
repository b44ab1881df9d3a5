#pragma once

// Procedural meshes for physics tests and the physics benchmark.
#include <cmath>
#include <glm/glm.hpp>
#include <memory>

#include "platform/geometry/Mesh.h"

namespace TestSupport {

/// A tube along +x from 0 to `aLength`, radius `aRadius` around the x axis, with faces
/// turned inwards (towards the axis) unless `aOutward`. A half tube keeps the lower half
/// (y ≤ 0), an open gutter.
inline Platform::MeshPtr MakeTube(float aRadius, float aLength, int aSides, int aRings,
                                  bool aHalf = false, bool aOutward = false) {
    auto mesh = std::make_shared<Platform::Mesh>();
    mesh->name = aHalf ? "HalfTube" : "Tube";
    const float pi = 3.14159265358979f;
    const float start = aHalf ? 0.5f * pi : 0.0f;
    const float sweep = aHalf ? pi : 2.0f * pi;
    const int columns = aHalf ? aSides + 1 : aSides;  // a half tube has a last edge
    for (int ring = 0; ring <= aRings; ++ring) {
        const float x = aLength * static_cast<float>(ring) / static_cast<float>(aRings);
        for (int side = 0; side < columns; ++side) {
            const float angle =
                start + sweep * static_cast<float>(side) / static_cast<float>(aSides);
            mesh->positions.emplace_back(x, aRadius * std::cos(angle), aRadius * std::sin(angle));
        }
    }
    auto& indices = mesh->submeshes.emplace_back();
    for (int ring = 0; ring < aRings; ++ring) {
        for (int side = 0; side < aSides; ++side) {
            const auto at = [&](int aRing, int aSide) {
                return static_cast<std::uint32_t>(aRing * columns + aSide % columns);
            };
            const std::uint32_t a = at(ring, side);
            const std::uint32_t b = at(ring + 1, side);
            const std::uint32_t c = at(ring + 1, side + 1);
            const std::uint32_t d = at(ring, side + 1);
            if (aOutward) {
                indices.insert(indices.end(), {a, c, b, a, d, c});
            } else {
                indices.insert(indices.end(), {a, b, c, a, c, d});
            }
        }
    }
    return mesh;
}

/// A flat square of `aSize` at y = 0 facing up, split into `aCells` × `aCells` quads.
inline Platform::MeshPtr MakeGrid(float aSize, int aCells) {
    auto mesh = std::make_shared<Platform::Mesh>();
    mesh->name = "Grid";
    for (int row = 0; row <= aCells; ++row) {
        for (int column = 0; column <= aCells; ++column) {
            mesh->positions.emplace_back(aSize * (static_cast<float>(column) / aCells - 0.5f), 0.0f,
                                         aSize * (static_cast<float>(row) / aCells - 0.5f));
        }
    }
    auto& indices = mesh->submeshes.emplace_back();
    for (int row = 0; row < aCells; ++row) {
        for (int column = 0; column < aCells; ++column) {
            const auto a = static_cast<std::uint32_t>(row * (aCells + 1) + column);
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + aCells + 1;
            const std::uint32_t d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
    return mesh;
}

/// The eight corners of a box of `aSize` around the origin (enough for a convex hull).
inline Platform::MeshPtr MakeBoxCorners(const glm::vec3& aSize) {
    auto mesh = std::make_shared<Platform::Mesh>();
    mesh->name = "BoxCorners";
    for (int i = 0; i < 8; ++i) {
        mesh->positions.emplace_back((i & 1 ? 0.5f : -0.5f) * aSize.x,
                                     (i & 2 ? 0.5f : -0.5f) * aSize.y,
                                     (i & 4 ? 0.5f : -0.5f) * aSize.z);
    }
    mesh->submeshes.push_back({0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                               2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7});
    return mesh;
}

}  // namespace TestSupport
