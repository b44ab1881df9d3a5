/*
 * Turns frames along a spline into triangles appended to a mesh, either by extruding a
 * cross-section or by stamping copies of an input mesh. Both entry points count what they would
 * add and refuse before touching the mesh, so a false result leaves it as it was. They then append
 * vertices, already carried into the mesh's space, and write indices offset by the number of
 * positions held before, which keeps earlier geometry intact. The frame list must be sorted by
 * ascending distance, because copies are placed by binary search over it.
 */
#include "platform/splines/TrackMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform::TrackMeshBuilder {

namespace {

// Built once per sweep or per copy. Normals need their own matrix to stay perpendicular under
// uneven scale: with scale (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), not (2, 1, 0).
struct Placement {
    glm::mat4 toMesh;
    glm::mat3 normals;  // inverse transpose of toMesh's linear part
};

Placement MakePlacement(const glm::mat4& aToMesh) {
    return {aToMesh, glm::transpose(glm::inverse(glm::mat3(aToMesh)))};
}

// Grows the sub-mesh list on demand and treats a negative slot as 0. A later call may resize the
// list, so a returned reference must not be kept across another call.
std::vector<std::uint32_t>& Submesh(Mesh& aMesh, int aSlot) {
    const auto slot = static_cast<std::size_t>(std::max(aSlot, 0));
    if (aMesh.submeshes.size() <= slot) {
        aMesh.submeshes.resize(slot + 1);
    }
    return aMesh.submeshes[slot];
}

// Pushes to all three arrays together, so one index addresses position, normal and UV alike.
void AddVertex(Mesh& aMesh, const Placement& aPlacement, const glm::vec3& aPosition,
               const glm::vec3& aNormal, const glm::vec2& aUV) {
    aMesh.positions.push_back(glm::vec3(aPlacement.toMesh * glm::vec4(aPosition, 1.0f)));
    const glm::vec3 normal = aPlacement.normals * aNormal;
    const float length = glm::length(normal);
    // A normal of zero length cannot be divided by its length, so the untransformed one is stored
    // instead.
    aMesh.normals.push_back(length > 0.0f ? normal / length : aNormal);
    aMesh.uvs.push_back(aUV);
}

// A triangle whose winding agrees with the intended normal (checked on the final mesh).
void AddTriangle(Mesh& aMesh, std::vector<std::uint32_t>& aIndices, std::uint32_t aA,
                 std::uint32_t aB, std::uint32_t aC) {
    // For A (0,0,0), B (1,0,0), C (0,0,1) the face is (0,-1,0). With three normals of (0,1,0) the
    // dot product is -3, so B and C swap and the face points up. This also corrects triangles
    // mirrored by the transform.
    const glm::vec3 face = glm::cross(aMesh.positions[aB] - aMesh.positions[aA],
                                      aMesh.positions[aC] - aMesh.positions[aA]);
    const glm::vec3 normal = aMesh.normals[aA] + aMesh.normals[aB] + aMesh.normals[aC];
    if (glm::dot(face, normal) < 0.0f) {
        std::swap(aB, aC);
    }
    aIndices.insert(aIndices.end(), {aA, aB, aC});
}

// Finds the first frame at or past the distance and blends it with the one before. With frames at
// 0, 2 and 4, distance 3 blends those at 2 and 4 with t = 0.5. Distances outside the range give
// the first or last frame unchanged; the list must not be empty.
TrackFrame FrameAtDistance(const std::vector<TrackFrame>& aFrames, float aDistance) {
    auto it = std::lower_bound(
        aFrames.begin(), aFrames.end(), aDistance,
        [](const TrackFrame& aFrame, float aValue) { return aFrame.distance < aValue; });
    if (it == aFrames.begin()) {
        return aFrames.front();
    }
    if (it == aFrames.end()) {
        return aFrames.back();
    }
    const TrackFrame& after = *it;
    const TrackFrame& before = *(it - 1);
    const float span = after.distance - before.distance;
    const float t = span > 0.0f ? (aDistance - before.distance) / span : 0.0f;
    TrackFrame frame;
    frame.position = glm::mix(before.position, after.position, t);
    frame.forward = glm::normalize(glm::mix(before.forward, after.forward, t));
    frame.up = glm::mix(before.up, after.up, t);
    // Blending leaves up slightly tilted against forward. Its forward part is removed before right
    // is derived, so the three axes are perpendicular again.
    frame.up = glm::normalize(frame.up - frame.forward * glm::dot(frame.up, frame.forward));
    frame.right = glm::normalize(glm::cross(frame.up, frame.forward));
    frame.distance = aDistance;
    frame.tf = glm::mix(before.tf, after.tf, t);
    return frame;
}

/// True when `aAdded` more triangles keep the mesh within the limit (counted in doubles:
/// products of authored sizes may pass any integer).
bool Fits(const Mesh& aMesh, double aAdded) {
    double held = 0.0;
    for (const auto& submesh : aMesh.submeshes) {
        held += static_cast<double>(submesh.size() / 3);
    }
    return held + aAdded <= static_cast<double>(MAX_TRIANGLES);
}

}  // namespace

// Lays one ring of vertices per frame, then joins neighbouring rings with two triangles per side.
// Too few frames or an unusable section count as success with nothing added.
bool Sweep(const std::vector<TrackFrame>& aFrames, const CrossSection& aSection,
           const glm::vec2& aOffset, bool aCaps, const glm::mat4& aToMesh, int aSubmesh,
           Mesh& aMesh) {
    if (aFrames.size() < 2 || !aSection.IsUsable()) {
        return true;
    }
    // A closed ring repeats its first point so the texture wraps without a jump.
    const std::size_t ringSize = aSection.points.size() + (aSection.closed ? 1 : 0);
    const bool capped = aCaps && aSection.closed;
    // A closed 4-point section over 3 frames has a ring of 5, giving 2 * 2 * 4 = 16 side
    // triangles, and two caps of 2 bring the total to 20.
    const double sides =
        2.0 * static_cast<double>(aFrames.size() - 1) * static_cast<double>(ringSize - 1);
    const double caps = capped ? 2.0 * static_cast<double>(aSection.points.size() - 2) : 0.0;
    if (!Fits(aMesh, sides + caps)) {
        return false;
    }
    const Placement placement = MakePlacement(aToMesh);
    const std::vector<glm::vec2> normals = aSection.Normals();
    const auto base = static_cast<std::uint32_t>(aMesh.positions.size());
    aMesh.positions.reserve(aMesh.positions.size() + ringSize * aFrames.size());
    for (const TrackFrame& frame : aFrames) {
        for (std::size_t k = 0; k < ringSize; ++k) {
            const std::size_t p = k % aSection.points.size();
            const glm::vec2 at = aSection.points[p] + aOffset;
            const glm::vec3 position = frame.position + frame.right * at.x + frame.up * at.y;
            const glm::vec3 normal = frame.right * normals[p].x + frame.up * normals[p].y;
            // U runs from 0 to 1 by point index, not by width, while V is the arc length. On a
            // closed ring the repeated point gets U = 1 where the first has 0.
            const float u = static_cast<float>(k) / static_cast<float>(ringSize - 1);
            AddVertex(aMesh, placement, position, normal, {u, frame.distance});
        }
    }
    // This reference stays valid to the end because nothing below resizes the sub-mesh list.
    auto& indices = Submesh(aMesh, aSubmesh);
    for (std::size_t i = 0; i + 1 < aFrames.size(); ++i) {
        const auto ring = base + static_cast<std::uint32_t>(i * ringSize);
        const auto next = ring + static_cast<std::uint32_t>(ringSize);
        for (std::uint32_t k = 0; k + 1 < ringSize; ++k) {
            AddTriangle(aMesh, indices, ring + k, ring + k + 1, next + k + 1);
            AddTriangle(aMesh, indices, ring + k, next + k + 1, next + k);
        }
    }
    if (!capped) {
        return true;
    }
    // Each cap has its own vertices so its flat normal does not bend the sides'.
    for (const TrackFrame* end : {&aFrames.front(), &aFrames.back()}) {
        const glm::vec3 outward = end == &aFrames.front() ? -end->forward : end->forward;
        const auto first = static_cast<std::uint32_t>(aMesh.positions.size());
        for (const glm::vec2& point : aSection.points) {
            const glm::vec2 at = point + aOffset;
            AddVertex(aMesh, placement, end->position + end->right * at.x + end->up * at.y, outward,
                      point);
        }
        // A fan from the first point: 4 points give (0,1,2) and (0,2,3).
        for (std::uint32_t k = 1; k + 1 < aSection.points.size(); ++k) {
            AddTriangle(aMesh, indices, first, first + k, first + k + 1);
        }
    }
    return true;
}

bool Repeat(const std::vector<TrackFrame>& aFrames, const Mesh& aInput, float aFirst,
            float aSpacing, const glm::vec3& aOffset, const glm::mat4& aToMesh, int aFirstSlot,
            Mesh& aMesh) {
    // The negated comparison also turns away a NaN spacing.
    if (aFrames.size() < 2 || aInput.positions.empty() || !(aSpacing > 0.0f)) {
        return true;
    }
    const float length = aFrames.back().distance;
    const float first = std::max(aFirst, 0.0f);
    if (!(first <= length)) {
        return true;
    }
    // Counted before anything is placed, and placed by index: a spacing too small to move
    // a float distance along would otherwise never end.
    const double copies = std::floor((static_cast<double>(length) - first) / aSpacing) + 1.0;
    double perCopy = 0.0;
    for (const auto& submesh : aInput.submeshes) {
        perCopy += static_cast<double>(submesh.size() / 3);
    }
    // Vertices are limited too, since an input can carry positions that none of its triangles use.
    if (!Fits(aMesh, copies * perCopy) || copies * static_cast<double>(aInput.positions.size()) >
                                              static_cast<double>(3 * MAX_TRIANGLES)) {
        return false;
    }
    const auto count = static_cast<std::size_t>(copies);
    for (std::size_t copy = 0; copy < count; ++copy) {
        // With length 10, first 1 and spacing 4 the count is floor(9 / 4) + 1 = 3, at distances 1,
        // 5 and 9.
        const float distance = first + static_cast<float>(copy) * aSpacing;
        const TrackFrame frame = FrameAtDistance(aFrames, distance);
        // The columns map the input's x, y and z to the frame's right, up and forward, and the
        // last one moves it by the offset along those axes.
        glm::mat4 local(1.0f);
        local[0] = glm::vec4(frame.right, 0.0f);
        local[1] = glm::vec4(frame.up, 0.0f);
        local[2] = glm::vec4(frame.forward, 0.0f);
        local[3] = glm::vec4(frame.position + frame.right * aOffset.x + frame.up * aOffset.y +
                                 frame.forward * aOffset.z,
                             1.0f);
        const Placement placement = MakePlacement(aToMesh * local);
        const auto base = static_cast<std::uint32_t>(aMesh.positions.size());
        for (std::size_t v = 0; v < aInput.positions.size(); ++v) {
            // Inputs with fewer normals or UVs than positions get an up normal and a zero UV,
            // keeping the output arrays equally long.
            const glm::vec3 normal =
                v < aInput.normals.size() ? aInput.normals[v] : glm::vec3(0, 1, 0);
            const glm::vec2 uv = v < aInput.uvs.size() ? aInput.uvs[v] : glm::vec2(0.0f);
            AddVertex(aMesh, placement, aInput.positions[v], normal, uv);
        }
        for (std::size_t s = 0; s < aInput.submeshes.size(); ++s) {
            // Fetched anew for each sub-mesh, as the call may grow the list.
            auto& indices = Submesh(aMesh, aFirstSlot + static_cast<int>(s));
            for (std::uint32_t index : aInput.submeshes[s]) {
                indices.push_back(base + index);
            }
        }
    }
    return true;
}

}  // namespace Platform::TrackMeshBuilder
