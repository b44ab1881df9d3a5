#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/splines/TrackFrames.h"

namespace Platform {

template <class T>
class TypeBuilder;

class SceneObject;
class Spline;
class MeshRenderer;

/// Base of the track generators. A generator sits on the object above its spline: the
/// spline is the first one found on the generator's object or below it, and each
/// generator component keeps one generated child piece (on the layer "Curve", with a
/// `TrackPiece` holding the mesh, a `MeshRenderer` drawing it and a `MeshCollider` of
/// its triangles) that it rebuilds whenever the spline's control points or its
/// placement relative to the generator change. Several generators may share an object
/// (a tube with rails); each has its own piece.
///
/// Checked before every physics step and every frame, so a new shape has its collider
/// before the next physics step.
class SplineMeshGenerator : public Component {
public:
    /// Ring placement of the swept geometry (spline space): rings at most `maxSpacing`
    /// apart and at most `maxTurnDegrees` of bend between neighbours, so the mesh (and
    /// the collider built from it) stays light on straight stretches.
    float maxSpacing = 1.0f;
    float maxTurnDegrees = 8.0f;
    /// Material of each sub-mesh slot of the piece; changes reach its renderer by the
    /// next frame.
    std::vector<MaterialPtr> materials;

    SplineMeshGenerator() = default;

    /// The spline this generator follows, or null.
    [[nodiscard]] Spline* GetSpline() const;
    /// The generated piece, or null before the first build.
    [[nodiscard]] SceneObject* Piece() const { return _piece.Get(); }
    [[nodiscard]] MeshPtr GeneratedMesh() const { return _mesh; }

    /// Rebuilds now, whether or not anything changed.
    void Refresh();

    void Start() override;
    void FixedUpdate() override { RefreshIfChanged(); }
    void Update() override;
    static void Describe(TypeBuilder<SplineMeshGenerator>& aType);

protected:
    /// Appends the geometry to `aMesh` (already cleared). `aToMesh` maps the spline's
    /// space, where the frames are, to the piece's. False when the geometry would pass
    /// `TrackMeshBuilder::MAX_TRIANGLES`: the piece is then left empty.
    [[nodiscard]] virtual bool Build(const std::vector<TrackFrame>& aFrames,
                                     const glm::mat4& aToMesh, Mesh& aMesh) = 0;
    /// Name of the generated child object.
    [[nodiscard]] virtual std::string PieceName() const = 0;
    /// Called once on a new piece, to add markers.
    virtual void PreparePiece(SceneObject& /*aPiece*/) {}
    /// The materials the piece's renderer draws with, slot by slot.
    virtual void ComposeMaterials(std::vector<MaterialPtr>& aOut) const { aOut = materials; }

private:
    /// The clone takes over its copy of the piece (a child, cloned with it) and builds its
    /// own mesh into it, rather than adding a second piece.
    void OnCloned(const Component& aOriginal) override;
    void RefreshIfChanged();
    void SyncMaterials();
    [[nodiscard]] glm::mat4 SplineToGenerator(const Spline& aSpline) const;
    /// The spline's placement in this object's space from the local matrices between
    /// them; false when the spline is not below this object.
    [[nodiscard]] bool RelativePlacement(const Spline& aSpline, glm::mat4& aOut) const;
    SceneObject& EnsurePiece();

    Ref<SceneObject> _piece;
    MeshPtr _mesh;
    // What the mesh was built from; a difference means a rebuild.
    Ref<Spline> _builtFrom;
    std::uint64_t _builtChange = 0;
    glm::mat4 _builtPlacement{0.0f};
    glm::mat4 _builtRelative{0.0f};  // the same placement as `RelativePlacement` reads it
    bool _built = false;
    std::vector<MaterialPtr> _composed;  // reused to compare without allocating
    std::vector<MaterialPtr> _synced;    // what the piece's renderer was last given
    Ref<MeshRenderer> _syncedRenderer;
};

}  // namespace Platform
