/*
 * Fills the piece's mesh for each kind of track generator. The base class's Refresh samples the
 * frames and calls Build, which hands them to TrackMeshBuilder to sweep a cross-section or repeat
 * input meshes. A false result means too many triangles, and Refresh then empties the mesh; other
 * unusable input is answered with true and adds nothing. For input meshes, Build and
 * ComposeMaterials must number the material slots alike.
 */
#include "platform/splines/TrackGenerators.h"

#include "platform/base/Diagnostics.h"
#include "platform/scene/SceneObject.h"
#include "platform/splines/TrackMarkers.h"
#include "platform/splines/TrackMeshBuilder.h"

namespace Platform {

bool TubeGenerator::Build(const std::vector<TrackFrame>& aFrames, const glm::mat4& aToMesh,
                          Mesh& aMesh) {
    return TrackMeshBuilder::Sweep(aFrames, CrossSection::Circle(radius, sides), glm::vec2(0.0f),
                                   false, aToMesh, 0, aMesh);
}

// Runs when EnsurePiece creates the piece, not on later rebuilds, so the marker is not added
// again.
void TubeGenerator::PreparePiece(SceneObject& aPiece) {
    aPiece.AddComponent<Platform::Tube>();
}

bool HalfTubeGenerator::Build(const std::vector<TrackFrame>& aFrames, const glm::mat4& aToMesh,
                              Mesh& aMesh) {
    // The angles from 180 to 360 degrees pick the half below the spline.
    return TrackMeshBuilder::Sweep(aFrames, CrossSection::Arc(radius, sides, 180.0f, 360.0f),
                                   glm::vec2(0.0f), false, aToMesh, 0, aMesh);
}

void HalfTubeGenerator::PreparePiece(SceneObject& aPiece) {
    aPiece.AddComponent<Platform::HalfTube>();
}

bool RailGenerator::Build(const std::vector<TrackFrame>& aFrames, const glm::mat4& aToMesh,
                          Mesh& aMesh) {
    if (!crossSection.IsUsable()) {
        Diagnostics::Error("rail generator on `" + Object().Name() +
                           "`: the cross-section needs at least three finite points");
        // Returning false would make Refresh report too many triangles, which is not the problem
        // here.
        return true;
    }
    for (const glm::vec2& railOffset : offsets) {
        // The rails share one mesh, so a refusal at a later offset also discards those already
        // swept.
        if (!TrackMeshBuilder::Sweep(aFrames, crossSection, railOffset, true, aToMesh, 0, aMesh)) {
            return false;
        }
    }
    return true;
}

bool InputMeshGenerator::Build(const std::vector<TrackFrame>& aFrames, const glm::mat4& aToMesh,
                               Mesh& aMesh) {
    // Checked before the early return below, so bad entries are reported even when there are no
    // frames.
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (!meshes[i].mesh || !meshes[i].mesh->IsValid()) {
            Diagnostics::Error("input-mesh generator on `" + Object().Name() + "`: entry " +
                               std::to_string(i) + " has no valid mesh; it is left out");
        }
    }
    if (meshes.empty() || aFrames.size() < 2) {
        return true;
    }
    // Entries take turns: copy k uses entry k mod n. Entry e's sub-meshes take the slots
    // after those of the entries before it, so each keeps its own materials.
    const float step = spacing > 0.0f ? spacing : 1.0f;
    // Counts skipped entries too, so their turns stay as gaps and the others keep their places.
    const float n = static_cast<float>(meshes.size());
    int slot = 0;
    for (std::size_t e = 0; e < meshes.size(); ++e) {
        const Mesh* input = meshes[e].mesh.get();
        if (input == nullptr || !input->IsValid()) {
            continue;
        }
        // Half a step in, then one step per entry. With spacing 2 and three entries, entry 0
        // starts at 1, entry 1 at 3 and entry 2 at 5, each repeating every 6.
        const float first = step * (0.5f + static_cast<float>(e));
        if (!TrackMeshBuilder::Repeat(aFrames, *input, first, step * n, offset, aToMesh, slot,
                                      aMesh)) {
            return false;
        }
        slot += static_cast<int>(input->submeshes.size());
    }
    return true;
}

void InputMeshGenerator::ComposeMaterials(std::vector<MaterialPtr>& aOut) const {
    // The caller reuses this vector between frames, so old contents must go first.
    aOut.clear();
    for (const Entry& entry : meshes) {
        // Must skip the same entries as Build, or the later slots would shift onto the wrong
        // materials.
        if (!entry.mesh || !entry.mesh->IsValid()) {
            continue;
        }
        for (std::size_t s = 0; s < entry.mesh->submeshes.size(); ++s) {
            // A missing material falls back to the entry's last one.
            const MaterialPtr fallback = entry.materials.empty() ? nullptr : entry.materials.back();
            // Adds one element per sub-mesh even when it is null, which keeps later slots aligned.
            // Two materials A, B on four sub-meshes give A, B, B, B.
            aOut.push_back(s < entry.materials.size() ? entry.materials[s] : fallback);
        }
    }
}

}  // namespace Platform
