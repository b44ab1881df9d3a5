/*
 * Builds simple shapes as new meshes with one sub-mesh, giving each vertex a position, normal and
 * texture coordinate. Sphere, cylinder side and capsule are profiles turned about the y axis; the
 * plane shares their grid triangulation, while the icosphere, box and quad list their own
 * triangles. For positive sizes the corners a, b, c of a triangle are ordered so that (b - a) × (c
 * - a) points to the side the normals face, and new shapes must keep that order.
 */
#include "platform/geometry/MeshBuilders.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace Platform {

namespace {

constexpr float PI = 3.14159265358979f;

MeshPtr NewMesh(const char* aName) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = aName;
    // `AddTriangle` writes to sub-mesh 0 without checking, so that list has to exist before the
    // first triangle.
    mesh->submeshes.resize(1);
    return mesh;
}

void AddVertex(Mesh& aMesh, const glm::vec3& aPosition, const glm::vec3& aNormal,
               const glm::vec2& aUv) {
    aMesh.positions.push_back(aPosition);
    aMesh.normals.push_back(aNormal);
    aMesh.uvs.push_back(aUv);
}

void AddTriangle(Mesh& aMesh, std::uint32_t aA, std::uint32_t aB, std::uint32_t aC) {
    aMesh.submeshes[0].insert(aMesh.submeshes[0].end(), {aA, aB, aC});
}

/// Grid of (columns + 1) × (rows + 1) vertices already added from `aFirst`, row by row;
/// the winding's front is along (next row − this row) × (next column − this column).
void AddGridTriangles(Mesh& aMesh, std::uint32_t aFirst, int aColumns, int aRows) {
    // A row has one more vertex than it has cells. With 2 columns and `aFirst` 0 the stride is 3,
    // and the cell at row 1, column 0 has a = 3, b = 4, d = 6, e = 7, giving triangles 3, 6, 4 and
    // 4, 6, 7.
    const auto stride = static_cast<std::uint32_t>(aColumns + 1);
    for (int r = 0; r < aRows; ++r) {
        for (int c = 0; c < aColumns; ++c) {
            const std::uint32_t a =
                aFirst + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            const std::uint32_t b = a + 1;
            const std::uint32_t d = a + stride;
            const std::uint32_t e = d + 1;
            AddTriangle(aMesh, a, d, b);
            AddTriangle(aMesh, b, d, e);
        }
    }
}

/// Surface of revolution around y: `aProfile` holds (radius, y, normal radial part,
/// normal y part, v) from bottom to top.
struct ProfilePoint {
    float radius, y, normalRadial, normalY, v;
};

// Each profile point becomes a ring of vertices, and the grid joins neighbouring rings. A profile
// listed from top to bottom would turn the faces inwards. Two points and 8 segments make 18
// vertices and 16 triangles.
void AddRevolution(Mesh& aMesh, const std::vector<ProfilePoint>& aProfile, int aSegments) {
    const auto first = static_cast<std::uint32_t>(aMesh.positions.size());
    for (const ProfilePoint& point : aProfile) {
        // The last vertex repeats the first one's place but with u = 1 instead of 0; sharing one
        // vertex would squeeze the whole texture backwards into the last segment.
        for (int s = 0; s <= aSegments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(aSegments);
            const float angle = u * 2.0f * PI;
            const glm::vec3 radial(std::cos(angle), 0.0f, std::sin(angle));
            AddVertex(aMesh, radial * point.radius + glm::vec3(0, point.y, 0),
                      glm::normalize(radial * point.normalRadial + glm::vec3(0, point.normalY, 0)),
                      {u, point.v});
        }
    }
    AddGridTriangles(aMesh, first, aSegments, static_cast<int>(aProfile.size()) - 1);
}

// Makes a fan around a centre vertex, with a rim of its own so that the flat normal is not shared
// with a neighbouring side wall.
void AddDisc(Mesh& aMesh, float aRadius, float aY, bool aFacingUp, int aSegments) {
    const glm::vec3 normal(0, aFacingUp ? 1.0f : -1.0f, 0);
    const auto center = static_cast<std::uint32_t>(aMesh.positions.size());
    AddVertex(aMesh, {0, aY, 0}, normal, {0.5f, 0.5f});
    for (int s = 0; s <= aSegments; ++s) {
        const float angle = static_cast<float>(s) / static_cast<float>(aSegments) * 2.0f * PI;
        const glm::vec2 c(std::cos(angle), std::sin(angle));
        AddVertex(aMesh, {c.x * aRadius, aY, c.y * aRadius}, normal, c * 0.5f + 0.5f);
    }
    for (int s = 0; s < aSegments; ++s) {
        const std::uint32_t a = center + 1 + static_cast<std::uint32_t>(s);
        // The rim runs from +x towards +z, and z × x = +y, so the upward face takes the later rim
        // vertex first.
        if (aFacingUp) {
            AddTriangle(aMesh, center, a + 1, a);
        } else {
            AddTriangle(aMesh, center, a, a + 1);
        }
    }
}

}  // namespace

MeshPtr MeshBuilders::Sphere(float aRadius, int aSegments, int aRings) {
    aSegments = std::max(aSegments, 3);
    aRings = std::max(aRings, 2);
    MeshPtr mesh = NewMesh("Sphere");
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= aRings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(aRings);
        // The angle falls from PI to 0 as v rises, which gives `AddRevolution` its order; with 2
        // rings the heights are -radius, 0 and +radius.
        const float polar = PI * (1.0f - v);  // from the bottom pole up
        const float radial = std::sin(polar);
        const float y = std::cos(polar);
        profile.push_back({radial * aRadius, y * aRadius, radial, y, v});
    }
    AddRevolution(*mesh, profile, aSegments);
    return mesh;
}

MeshPtr MeshBuilders::Icosphere(float aRadius, int aSubdivisions) {
    // Each level multiplies the triangles by four: 20 become 320 at level 2 and 81920 at level 6,
    // the highest allowed.
    aSubdivisions = std::clamp(aSubdivisions, 0, 6);
    // The golden ratio makes the twelve points below the corners of a regular icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<glm::vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                     {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                     {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (glm::vec3& p : points) {
        p = glm::normalize(p);
    }
    std::vector<std::uint32_t> faces = {0, 11, 5, 0, 5,  1,  0,  1,  7,  0,  7, 10, 0, 10, 11,
                                        1, 5,  9, 5, 11, 4,  11, 10, 2,  10, 7, 6,  7, 1,  8,
                                        3, 9,  4, 3, 4,  2,  3,  2,  6,  3,  6, 8,  3, 8,  9,
                                        4, 9,  5, 2, 4,  11, 6,  2,  10, 8,  6, 7,  9, 8,  1};
    for (int level = 0; level < aSubdivisions; ++level) {
        // Remembers the vertex made for each edge of this level, so the two faces on an edge share
        // one midpoint instead of adding it twice.
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
        auto midpoint = [&](std::uint32_t aA, std::uint32_t aB) {
            // Ordered ends make edges 11-5 and 5-11 the same key, as neighbouring faces walk their
            // common edge in opposite directions.
            const auto key = std::minmax(aA, aB);
            auto [it, added] =
                midpoints.try_emplace(key, static_cast<std::uint32_t>(points.size()));
            if (added) {
                points.push_back(glm::normalize(points[aA] + points[aB]));
            }
            return it->second;
        };
        std::vector<std::uint32_t> finer;
        finer.reserve(faces.size() * 4);
        for (std::size_t i = 0; i < faces.size(); i += 3) {
            const std::uint32_t a = faces[i], b = faces[i + 1], c = faces[i + 2];
            const std::uint32_t ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
            finer.insert(finer.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        faces = std::move(finer);
    }
    MeshPtr mesh = NewMesh("Icosphere");
    for (const glm::vec3& p : points) {
        const glm::vec2 uv(0.5f + std::atan2(p.z, p.x) / (2.0f * PI), 0.5f + std::asin(p.y) / PI);
        AddVertex(*mesh, p * aRadius, p, uv);
    }
    mesh->submeshes[0] = std::move(faces);
    return mesh;
}

// Each face has four vertices of its own, 24 in all, so that normals stay flat and edges sharp.
MeshPtr MeshBuilders::Box(const glm::vec3& aSize) {
    MeshPtr mesh = NewMesh("Box");
    const glm::vec3 half = aSize * 0.5f;
    struct Face {
        glm::vec3 normal, right, up;
    };
    const Face faces[] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                          {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
    for (const Face& face : faces) {
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (int corner = 0; corner < 4; ++corner) {
            const glm::vec2 uv(corner & 1, corner >> 1);
            // Places the corner on a cube from -1 to 1 before scaling: for size (2, 4, 6), corner
            // 0 of the +x face is (1, -1, 1) and ends at (1, -2, 3).
            const glm::vec3 local =
                face.normal + face.right * (uv.x * 2 - 1) + face.up * (uv.y * 2 - 1);
            AddVertex(*mesh, local * half, face.normal, uv);
        }
        // Corners 0..3 are (left,bottom) (right,bottom) (left,top) (right,top) and
        // right × up = normal in every frame above.
        AddTriangle(*mesh, first, first + 1, first + 2);
        AddTriangle(*mesh, first + 1, first + 3, first + 2);
    }
    return mesh;
}

MeshPtr MeshBuilders::Cylinder(float aRadius, float aHeight, int aSegments) {
    aSegments = std::max(aSegments, 3);
    MeshPtr mesh = NewMesh("Cylinder");
    const float half = aHeight * 0.5f;
    AddRevolution(*mesh, {{aRadius, -half, 1, 0, 0}, {aRadius, half, 1, 0, 1}}, aSegments);
    AddDisc(*mesh, aRadius, half, true, aSegments);
    AddDisc(*mesh, aRadius, -half, false, aSegments);
    return mesh;
}

MeshPtr MeshBuilders::Capsule(float aRadius, float aHeight, int aSegments, int aCapRings) {
    aSegments = std::max(aSegments, 3);
    aCapRings = std::max(aCapRings, 1);
    // `aHeight` includes both caps. Height 2 with radius 0.5 leaves 0.5 on each side of the
    // middle; a height below the diameter leaves 0, and the shape is a sphere.
    const float straight = std::max(aHeight - 2.0f * aRadius, 0.0f) * 0.5f;
    MeshPtr mesh = NewMesh("Capsule");
    std::vector<ProfilePoint> profile;
    // Has the same lower limit as the shape itself, so v runs from 0 to 1; at height 2 and radius
    // 0.5 the lower equator, y = -0.5, gets v = 0.25.
    const float total = std::max(aHeight, 2.0f * aRadius);
    auto add = [&](float aPolar, float aCenterY) {
        const float radial = std::sin(aPolar);
        const float y = std::cos(aPolar);
        const float py = aCenterY + y * aRadius;
        profile.push_back({radial * aRadius, py, radial, y, (py + total * 0.5f) / total});
    };
    for (int r = 0; r <= aCapRings; ++r) {  // bottom cap, pole to equator
        add(PI - static_cast<float>(r) / static_cast<float>(aCapRings) * PI * 0.5f, -straight);
    }
    // The equator is added a second time at the upper height; the grid between the two equator
    // rings is the straight wall.
    for (int r = 0; r <= aCapRings; ++r) {  // top cap, equator to pole
        add(PI * 0.5f - static_cast<float>(r) / static_cast<float>(aCapRings) * PI * 0.5f,
            straight);
    }
    AddRevolution(*mesh, profile, aSegments);
    return mesh;
}

// Lies in the xz plane centred on the origin; 10 subdivisions give 121 vertices and 200 triangles.
MeshPtr MeshBuilders::Plane(const glm::vec2& aSize, int aSubdivisions) {
    aSubdivisions = std::max(aSubdivisions, 1);
    MeshPtr mesh = NewMesh("Plane");
    for (int r = 0; r <= aSubdivisions; ++r) {
        for (int c = 0; c <= aSubdivisions; ++c) {
            const glm::vec2 uv(static_cast<float>(c) / static_cast<float>(aSubdivisions),
                               static_cast<float>(r) / static_cast<float>(aSubdivisions));
            // Rows run towards +z so that the grid winding faces +y.
            AddVertex(*mesh, {(uv.x - 0.5f) * aSize.x, 0, (uv.y - 0.5f) * aSize.y}, {0, 1, 0}, uv);
        }
    }
    AddGridTriangles(*mesh, 0, aSubdivisions, aSubdivisions);
    return mesh;
}

MeshPtr MeshBuilders::Quad(const glm::vec2& aSize) {
    MeshPtr mesh = NewMesh("Quad");
    const glm::vec2 half = aSize * 0.5f;
    AddVertex(*mesh, {-half.x, -half.y, 0}, {0, 0, -1}, {0, 0});
    AddVertex(*mesh, {half.x, -half.y, 0}, {0, 0, -1}, {1, 0});
    AddVertex(*mesh, {-half.x, half.y, 0}, {0, 0, -1}, {0, 1});
    AddVertex(*mesh, {half.x, half.y, 0}, {0, 0, -1}, {1, 1});
    // Goes up before right, since y × x = -z is the side the normals face.
    AddTriangle(*mesh, 0, 2, 1);
    AddTriangle(*mesh, 1, 2, 3);
    return mesh;
}

}  // namespace Platform
