#include "platform/splines/SplineMeshGenerator.h"

#include "platform/base/Diagnostics.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/splines/Spline.h"
#include "platform/splines/TrackMeshBuilder.h"
#include "platform/splines/TrackPiece.h"

namespace Platform {

void SplineMeshGenerator::OnCloned(const Component& aOriginal) {
    _piece = static_cast<const SplineMeshGenerator&>(aOriginal)._piece;
}

Spline* SplineMeshGenerator::GetSpline() const {
    return Object().GetInChildren<Spline>(true);
}

void SplineMeshGenerator::Start() {
    if (GetSpline() == nullptr) {
        Diagnostics::Error("track generator on `" + Object().Name() +
                           "` has no spline on its object or below it; it builds nothing");
    }
    RefreshIfChanged();
}

void SplineMeshGenerator::Update() {
    RefreshIfChanged();
    SyncMaterials();
}

void SplineMeshGenerator::SyncMaterials() {
    SceneObject* piece = _piece.Get();
    auto* renderer = piece != nullptr ? piece->Get<MeshRenderer>() : nullptr;
    if (renderer == nullptr) {
        return;
    }
    // Only a change of the generator's own materials reaches the renderer: what others
    // gave the renderer since (the level's palette) stays.
    ComposeMaterials(_composed);
    if (renderer != _syncedRenderer.Get() || _composed != _synced) {
        renderer->Materials(_composed);
        _synced = _composed;
        _syncedRenderer = renderer;
    }
}

void SplineMeshGenerator::RefreshIfChanged() {
    // The spline built from, while it lives below this object, is still the one to follow
    // (a walk over the children only when it is gone or has moved out).
    Spline* spline = _builtFrom.Get();
    glm::mat4 relative(1.0f);
    if (spline == nullptr || !RelativePlacement(*spline, relative)) {
        spline = GetSpline();
        if (spline == nullptr) {
            if (_built && _mesh) {
                // The spline is gone: the track it described goes too.
                Refresh();
            }
            return;
        }
        static_cast<void>(RelativePlacement(*spline, relative));
    }
    if (!_built || _builtFrom.Get() != spline || _builtChange != spline->ChangeCount() ||
        _builtRelative != relative) {
        Refresh();
    }
}

bool SplineMeshGenerator::RelativePlacement(const Spline& aSpline, glm::mat4& aOut) const {
    // The local matrices from the spline up to this object: no inverse, no walk to the root.
    aOut = glm::mat4(1.0f);
    for (const Platform::Transform* at = &aSpline.Transform(); at != nullptr; at = at->Parent()) {
        if (at == &Transform()) {
            return true;
        }
        aOut = at->LocalMatrix() * aOut;
    }
    return false;
}

glm::mat4 SplineMeshGenerator::SplineToGenerator(const Spline& aSpline) const {
    return Transform().WorldToLocalMatrix() * aSpline.Transform().LocalToWorldMatrix();
}

SceneObject& SplineMeshGenerator::EnsurePiece() {
    if (SceneObject* piece = _piece.Get()) {
        return *piece;
    }
    SceneObject& piece = World::Create(PieceName(), &Transform());
    piece.Layer(Layers::CURVE);
    piece.AddComponent<TrackPiece>();
    piece.AddComponent<MeshRenderer>();
    piece.AddComponent<MeshCollider>();
    PreparePiece(piece);
    _piece = &piece;
    return piece;
}

void SplineMeshGenerator::Refresh() {
    SceneObject& piece = EnsurePiece();
    auto* holder = piece.Get<TrackPiece>();
    if (holder == nullptr) {
        holder = &piece.AddComponent<TrackPiece>();
    }
    if (!_mesh) {
        _mesh = std::make_shared<Mesh>();
        _mesh->name = PieceName();
    }
    Mesh& mesh = *_mesh;
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.submeshes.assign(1, {});

    Spline* spline = GetSpline();
    _builtFrom = spline;
    _built = true;
    if (spline != nullptr) {
        _builtChange = spline->ChangeCount();
        _builtPlacement = SplineToGenerator(*spline);
        static_cast<void>(RelativePlacement(*spline, _builtRelative));
        if (!Build(SampleFramesAdaptive(spline->Curve(), maxSpacing, maxTurnDegrees),
                   _builtPlacement, mesh)) {
            // Refused whole: a part of a track would be a trap, and more triangles than
            // this pass what a collider can hold.
            Diagnostics::Error("track generator on `" + Object().Name() + "`: the " + PieceName() +
                               " would have more than " +
                               std::to_string(TrackMeshBuilder::MAX_TRIANGLES) +
                               " triangles; it builds nothing (fewer sides, a larger maxSpacing "
                               "or a shorter spline)");
            mesh.positions.clear();
            mesh.normals.clear();
            mesh.uvs.clear();
            mesh.submeshes.assign(1, {});
        }
    }
    mesh.MarkChanged();
    holder->mesh = _mesh;
    if (auto* renderer = piece.Get<MeshRenderer>()) {
        renderer->Mesh(_mesh);
    }
    if (auto* collider = piece.Get<MeshCollider>()) {
        // Same mesh object: the collider rebuilds from its version on the next step.
        if (collider->Mesh() != _mesh) {
            collider->Mesh(_mesh);
        }
    }
    SyncMaterials();
}

}  // namespace Platform
