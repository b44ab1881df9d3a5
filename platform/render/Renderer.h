#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// What mesh renderers share: the mesh, one material per sub-mesh (slot i draws sub-mesh
/// i; missing slots reuse the last material) and the switch. A disabled renderer, or one
/// on an inactive object, is not drawn. The drawn transform and alpha change the picture
/// only (a squash, a tumble, a fade): colliders and the scene never see them.
class Renderer : public Component {
public:
    [[nodiscard]] const MaterialPtr& Material() const;
    /// Sets slot 0 (adding it when there is none).
    void Material(MaterialPtr aMaterial);
    [[nodiscard]] const std::vector<MaterialPtr>& Materials() const { return _materials; }
    void Materials(std::vector<MaterialPtr> aMaterials) { _materials = std::move(aMaterials); }
    /// Material of sub-mesh `aSlot`: the slot's own, else the last one; null when none.
    [[nodiscard]] const MaterialPtr& MaterialForSlot(std::size_t aSlot) const;

    [[nodiscard]] const MeshPtr& DrawnMesh() const { return _mesh; }

    /// A world-space transform applied after the object's own (identity by default).
    [[nodiscard]] const glm::mat4& DrawnTransform() const { return _drawnTransform; }
    void DrawnTransform(const glm::mat4& aWorld);
    [[nodiscard]] bool HasDrawnTransform() const { return _hasDrawnTransform; }
    /// Multiplies the alpha of every drawn sub-mesh (1 by default, kept in [0, 1]); below 1
    /// opaque materials are drawn blended, back to front, with the transparent surfaces.
    [[nodiscard]] float DrawnAlpha() const { return _drawnAlpha; }
    void DrawnAlpha(float aAlpha);

    /// Set once the static shadows have looked at this renderer (baked into a copy of
    /// its mesh, or left as it is); not cloned, so a copy is looked at afresh.
    bool shadowsBaked = false;

    void OnEnable() override;
    void OnDisable() override;
    ~Renderer() override;

protected:
    MeshPtr _mesh;
    std::vector<MaterialPtr> _materials;

private:
    glm::mat4 _drawnTransform{1.0f};
    bool _hasDrawnTransform = false;
    float _drawnAlpha = 1.0f;
};

/// Draws a mesh at its object's transform.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr aMesh, MaterialPtr aMaterial = nullptr);

    [[nodiscard]] const MeshPtr& Mesh() const { return _mesh; }
    void Mesh(MeshPtr aMesh) { _mesh = std::move(aMesh); }

    static void Describe(TypeBuilder<MeshRenderer>& aType);
};

/// A mesh renderer for figures. Figures here are rigid parts moved by animator clips, so
/// the mesh is drawn at its object's transform like any other.
class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(MeshPtr aMesh, MaterialPtr aMaterial = nullptr);

    [[nodiscard]] const MeshPtr& SharedMesh() const { return _mesh; }
    void SharedMesh(MeshPtr aMesh) { _mesh = std::move(aMesh); }

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& aType);
};

}  // namespace Platform
