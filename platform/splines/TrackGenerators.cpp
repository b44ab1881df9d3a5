#include "platform/splines/TrackGenerators.h"

#include "platform/base/Diagnostics.h"
#include "platform/scene/SceneObject.h"
#include "platform/splines/TrackMarkers.h"
#include "platform/splines/TrackMeshBuilder.h"

namespace Platform {

void TubeGenerator::Build(const std::vector<TrackFrame>& aFrames, const glm::mat4& aToMesh,
                          Mesh& aMesh) {
    TrackMeshBuilder::Sweep(aFrames, CrossSection::Circle(radius, sides), glm::vec2(0.0f), false,
                            aToMesh, 0, aMesh);
}

void TubeGenerator::PreparePiece(SceneObject& aPiece) {
    aPiece.AddComponent<Platform::Tube>();
}

void HalfTubeGenerator::Build(const std::vector<TrackFrame>& aFrames, const glm::mat4& aToMesh,
                              Mesh& aMesh) {
    TrackMeshBuilder::Sweep(aFrames, CrossSection::Arc(radius, sides, 180.0f, 360.0f),
                            glm::vec2(0.0f), false, aToMesh, 0, aMesh);
}

void HalfTubeGenerator::PreparePiece(SceneObject& aPiece) {
    aPiece.AddComponent<Platform::HalfTube>();
}

void RailGenerator::Build(const std::vector<TrackFrame>& aFrames, const glm::mat4& aToMesh,
                          Mesh& aMesh) {
    if (!crossSection.IsUsable()) {
        Diagnostics::Error("rail generator on `" + Object().Name() +
                           "`: the cross-section needs at least three finite points");
        return;
    }
    for (const glm::vec2& railOffset : offsets) {
        TrackMeshBuilder::Sweep(aFrames, crossSection, railOffset, true, aToMesh, 0, aMesh);
    }
}

void InputMeshGenerator::Build(const std::vector<TrackFrame>& aFrames, const glm::mat4& aToMesh,
                               Mesh& aMesh) {
    std::vector<const Mesh*> usable;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (meshes[i].mesh && meshes[i].mesh->IsValid()) {
            usable.push_back(meshes[i].mesh.get());
        } else {
            Diagnostics::Error("input-mesh generator on `" + Object().Name() + "`: entry " +
                               std::to_string(i) + " has no valid mesh; it is left out");
        }
    }
    if (usable.empty() || aFrames.size() < 2) {
        return;
    }
    // Entries take turns: copy k uses entry k mod n, each placed at its own distance.
    const float step = spacing > 0.0f ? spacing : 1.0f;
    const float n = static_cast<float>(usable.size());
    for (std::size_t e = 0; e < usable.size(); ++e) {
        const float first = step * (0.5f + static_cast<float>(e));
        TrackMeshBuilder::Repeat(aFrames, *usable[e], first, step * n, offset, aToMesh, aMesh);
    }
}

}  // namespace Platform
