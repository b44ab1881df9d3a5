#pragma once

#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// What mesh renderers share: the mesh, one material per sub-mesh (slot i draws sub-mesh
/// i; missing slots reuse the last material) and the switch. A disabled renderer, or one
/// on an inactive object, is not drawn.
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

    /// Set once the static shadows have looked at this renderer (baked into a copy of
    /// its mesh, or left as it is); not cloned, so a copy is looked at afresh.
    bool shadowsBaked = false;

    void OnEnable() override;
    void OnDisable() override;
    ~Renderer() override;

protected:
    MeshPtr _mesh;
    std::vector<MaterialPtr> _materials;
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
