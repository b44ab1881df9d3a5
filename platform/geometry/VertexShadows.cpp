/*
 * Computes a light factor per vertex by casting rays toward a directional light, and multiplies
 * such factors into vertex colours. BakeVertexShadows builds one disc of ray offsets, then moves
 * each vertex to world space, lifts it off the surface and asks the caller's occlusion test about
 * the offsets, turned by an angle derived from the vertex index. It only reads the mesh;
 * ApplyVertexLight does the writing and pairs factors with vertices by index, so the vertex order
 * must not change between the two.
 */
#include "platform/geometry/VertexShadows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform {

namespace {

constexpr float GOLDEN_ANGLE = 2.39996323f;

/// Two unit vectors square to `aAxis` and to each other.
void Basis(const glm::vec3& aAxis, glm::vec3& aTangent, glm::vec3& aBitangent) {
    // A helper nearly parallel to the axis would give a cross product close to zero, which cannot
    // be normalized; an axis such as (0, 1, 0) therefore uses x.
    const glm::vec3 helper =
        std::abs(aAxis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    aTangent = glm::normalize(glm::cross(helper, aAxis));
    aBitangent = glm::cross(aAxis, aTangent);
}

/// A fixed turn per vertex, so neighbouring vertices sample the cone differently and a
/// shadow's edge does not band.
float Turn(std::size_t aVertex) {
    // The product wraps modulo 2^32; the shift then folds high bits into the low 16, which become
    // a fraction in [0, 1) of a full turn.
    std::uint32_t h = static_cast<std::uint32_t>(aVertex) * 2654435761u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65536.0f * 6.28318531f;
}

}  // namespace

std::vector<float> BakeVertexShadows(const Mesh& aMesh, const glm::mat4& aLocalToWorld,
                                     const VertexShadowSettings& aSettings,
                                     const OcclusionTest& aBlocked) {
    const glm::vec3 toLight = glm::normalize(aSettings.towardLight);
    glm::vec3 tangent;
    glm::vec3 bitangent;
    Basis(toLight, tangent, bitangent);
    const int rays = std::max(aSettings.rays, 1);
    // Directions on a disc across the cone (a sunflower pattern, even for any count).
    std::vector<glm::vec2> disc(static_cast<std::size_t>(rays));
    // The square root spreads the rays evenly by area. With 4 rays the radii are about 0.35, 0.61,
    // 0.79 and 0.94 of the softness, so the last entries lie outermost; a single ray points
    // straight at the light.
    for (int i = 0; i < rays; ++i) {
        const float radius =
            rays == 1 ? 0.0f : std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(rays));
        const float angle = static_cast<float>(i) * GOLDEN_ANGLE;
        disc[static_cast<std::size_t>(i)] =
            glm::vec2(std::cos(angle), std::sin(angle)) * radius * aSettings.softness;
    }
    // The inverse transpose keeps normals square to the surface under uneven scale; the matrix
    // must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(aLocalToWorld)));
    const bool hasNormals = aMesh.normals.size() == aMesh.positions.size();

    std::vector<float> light(aMesh.positions.size(), 1.0f);
    for (std::size_t v = 0; v < aMesh.positions.size(); ++v) {
        const glm::vec3 point = glm::vec3(aLocalToWorld * glm::vec4(aMesh.positions[v], 1.0f));
        glm::vec3 lift = toLight;
        if (hasNormals) {
            const glm::vec3 normal = normalMatrix * aMesh.normals[v];
            const float length = glm::length(normal);
            if (length > 1e-6f) {
                lift = normal / length;
                if (glm::dot(lift, toLight) < 0.0f) {
                    lift = -lift;  // the side of the surface that faces the light
                }
            }
        }
        const glm::vec3 from = point + lift * aSettings.offset;
        const float turn = Turn(v);
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        const auto blockedAlong = [&](const glm::vec2& aDisc) {
            const glm::vec2 turned(aDisc.x * c - aDisc.y * s, aDisc.x * s + aDisc.y * c);
            return aBlocked(from,
                            glm::normalize(toLight + tangent * turned.x + bitangent * turned.y),
                            aSettings.reach);
        };
        // The two outermost rays first: where they agree the vertex is wholly in the
        // light or in the shadow (most are), and the rest are only cast near an edge.
        int blocked = 0;
        // `next` counts down across both loops, so no ray is cast twice. With 1 or 2 rays it ends
        // at -1, and the count stands as cast.
        int next = rays - 1;
        for (; next >= std::max(rays - 2, 0); --next) {
            blocked += blockedAlong(disc[static_cast<std::size_t>(next)]) ? 1 : 0;
        }
        if (next >= 0 && (blocked == 0 || blocked == 2)) {
            blocked = blocked == 0 ? 0 : rays;
        } else {
            for (; next >= 0; --next) {
                blocked += blockedAlong(disc[static_cast<std::size_t>(next)]) ? 1 : 0;
            }
        }
        const float seen = 1.0f - static_cast<float>(blocked) / static_cast<float>(rays);
        // With 4 rays, 1 blocked and a shadowLight of 0.6, `seen` is 0.75 and the factor 0.6 + 0.4
        // * 0.75 = 0.9.
        light[v] = aSettings.shadowLight + (1.0f - aSettings.shadowLight) * seen;
    }
    return light;
}

void ApplyVertexLight(Mesh& aMesh, const std::vector<float>& aLight) {
    if (aMesh.colors.size() != aMesh.positions.size()) {
        aMesh.colors.assign(aMesh.positions.size(), glm::vec4(1.0f));
    }
    // Vertices beyond the end of a shorter list keep their colour. Factors multiply what is there,
    // so a second call compounds with the first.
    const std::size_t count = std::min(aLight.size(), aMesh.colors.size());
    for (std::size_t v = 0; v < count; ++v) {
        glm::vec4& color = aMesh.colors[v];
        color = glm::vec4(glm::vec3(color) * aLight[v], color.a);
    }
    aMesh.MarkChanged();
}

float LongestEdge(const Mesh& aMesh, const glm::mat4& aLocalToWorld) {
    float longest = 0.0f;
    const auto world = [&](std::uint32_t aIndex) {
        return glm::vec3(aLocalToWorld * glm::vec4(aMesh.positions[aIndex], 1.0f));
    };
    for (const auto& submesh : aMesh.submeshes) {
        // Indices are read in threes; a leftover one or two are ignored, and a mesh without
        // triangles gives 0.
        for (std::size_t i = 0; i + 2 < submesh.size(); i += 3) {
            const glm::vec3 a = world(submesh[i]);
            const glm::vec3 b = world(submesh[i + 1]);
            const glm::vec3 c = world(submesh[i + 2]);
            longest =
                std::max({longest, glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
        }
    }
    return longest;
}

}  // namespace Platform
