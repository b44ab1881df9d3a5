#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/splines/CrossSection.h"
#include "platform/splines/TrackFrames.h"

namespace Platform {

/// Appends swept and repeated geometry to a mesh. Frames are in the spline's own
/// space; `aToMesh` carries that space into the mesh's (the generator's local space).
namespace TrackMeshBuilder {

/// The most triangles one generated mesh may hold: far more than a track piece needs,
/// and well inside what a triangle-mesh collider addresses.
inline constexpr std::size_t MAX_TRIANGLES = 1'000'000;

/// Sweeps `aSection`, shifted by `aOffset` (right, up), along the frames into sub-mesh
/// `aSubmesh`. With `aCaps`, a closed section's two ends are closed by fans (meant for
/// convex sections such as rails), making a volume. False, adding nothing, when the mesh
/// would hold more than `MAX_TRIANGLES`.
[[nodiscard]] bool Sweep(const std::vector<TrackFrame>& aFrames, const CrossSection& aSection,
                         const glm::vec2& aOffset, bool aCaps, const glm::mat4& aToMesh,
                         int aSubmesh, Mesh& aMesh);

/// Places a copy of `aInput` every `aSpacing` of arc length, the first at `aFirst` from
/// the start, its +z along the spline, +y along the frame's up, moved by
/// `aOffset` (right, up, forward). The input's sub-mesh i goes to slot `aFirstSlot` + i.
/// False, adding nothing, when the mesh would hold more than `MAX_TRIANGLES`.
[[nodiscard]] bool Repeat(const std::vector<TrackFrame>& aFrames, const Mesh& aInput, float aFirst,
                          float aSpacing, const glm::vec3& aOffset, const glm::mat4& aToMesh,
                          int aFirstSlot, Mesh& aMesh);

}  // namespace TrackMeshBuilder

}  // namespace Platform
