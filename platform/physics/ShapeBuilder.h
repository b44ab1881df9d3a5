#pragma once

// Internal: Bullet shapes built from collider descriptions.
#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/physics/Collider.h"

namespace Platform::PhysicsDetail {

struct TriangleData;

/// A shape and the data it reads; `shape` is null when the description cannot be built
/// (`error` says why).
struct BuiltShape {
    BuiltShape();
    BuiltShape(BuiltShape&&) noexcept;
    BuiltShape& operator=(BuiltShape&&) noexcept;
    ~BuiltShape();

    std::unique_ptr<TriangleData> triangles;  // declared first: outlives the shape using it
    std::unique_ptr<btCollisionShape> shape;
    bool isTriangleMesh = false;
    std::string error;
};

/// Builds `aShape` at the object scale `aScale` (baked into the shape), without its
/// centre offset. Triangle meshes become convex hulls unless `aAllowTriangleMesh`.
[[nodiscard]] BuiltShape BuildShape(const ColliderShape& aShape, const glm::vec3& aScale,
                                    bool aAllowTriangleMesh);

/// Contact callback that smooths contacts on the inner edges of triangle meshes; objects
/// whose shape is a triangle mesh carry `CF_CUSTOM_MATERIAL_CALLBACK` to get it.
bool AdjustInternalEdgeContact(btManifoldPoint& aPoint, const btCollisionObjectWrapper* aWrap0,
                               int aPart0, int aIndex0, const btCollisionObjectWrapper* aWrap1,
                               int aPart1, int aIndex1);

}  // namespace Platform::PhysicsDetail
