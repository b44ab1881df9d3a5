/*
 * Describes a mesh, whole or as its convex hull, as a collider shape, and reports changes to
 * either setting.
 */
#include "platform/physics/MeshCollider.h"

namespace Platform {

// Reports a change even when given the mesh it already holds, unlike Convex.
void MeshCollider::Mesh(MeshPtr aMesh) {
    _mesh = std::move(aMesh);
    ShapeChanged();
}

void MeshCollider::Convex(bool aConvex) {
    if (_convex != aConvex) {
        _convex = aConvex;
        ShapeChanged();
    }
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = _convex ? ColliderShape::Kind::ConvexHull : ColliderShape::Kind::TriangleMesh;
    shape.mesh = _mesh;
    return shape;
}

std::uint64_t MeshCollider::ContentVersion() const {
    return _mesh ? _mesh->Version() : 0;
}

}  // namespace Platform
