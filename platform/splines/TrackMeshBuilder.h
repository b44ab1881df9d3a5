#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/splines/CrossSection.h"
#include "platform/splines/TrackFrames.h"

namespace Platform {

/// Appends swept and repeated geometry to a mesh. Frames are in the spline's own
/// space; `aToMesh` carries that space into the mesh's (the generator's local space).
namespace TrackMeshBuilder {

/// Sweeps `aSection`, shifted by `aOffset` (right, up), along the frames into sub-mesh
/// `aSubmesh`. With `aCaps`, a closed section's two ends are closed by fans (meant for
/// convex sections such as rails), making a volume.
void Sweep(const std::vector<TrackFrame>& aFrames, const CrossSection& aSection,
           const glm::vec2& aOffset, bool aCaps, const glm::mat4& aToMesh, int aSubmesh,
           Mesh& aMesh);

/// Places a copy of `aInput` every `aSpacing` of arc length, the first at `aFirst` from
/// the start, its +z along the spline, +y along the frame's up, moved by
/// `aOffset` (right, up, forward). The input's sub-mesh i goes to slot `aFirstSlot` + i.
void Repeat(const std::vector<TrackFrame>& aFrames, const Mesh& aInput, float aFirst,
            float aSpacing, const glm::vec3& aOffset, const glm::mat4& aToMesh, int aFirstSlot,
            Mesh& aMesh);

}  // namespace TrackMeshBuilder

}  // namespace Platform
