#pragma once

#include "platform/geometry/Mesh.h"
#include "platform/physics/Collider.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// A collider made from a mesh: all its triangles (static or kinematic use; contacts on
/// the edges between neighbouring triangles are smoothed so balls roll across them), or
/// with `Convex` the mesh's convex hull, which dynamic bodies can carry too. Edits to the
/// mesh are picked up at the next step once `Mesh::MarkChanged` was called.
class MeshCollider final : public Collider {
public:
    [[nodiscard]] const MeshPtr& Mesh() const { return _mesh; }
    void Mesh(MeshPtr aMesh);
    [[nodiscard]] bool Convex() const { return _convex; }
    void Convex(bool aConvex);

    [[nodiscard]] ColliderShape Shape() const override;

    static void Describe(TypeBuilder<MeshCollider>& aType);

private:
    [[nodiscard]] std::uint64_t ContentVersion() const override;

    MeshPtr _mesh;
    bool _convex = false;
};

}  // namespace Platform
