/*
 * Finds the lowest world height among solid colliders that have no body or a kinematic one. Each
 * shape is reduced to a box in local space, the box's corners are carried into the world and the
 * smallest y is kept. For a rotated or rounded shape the box can reach lower than the shape
 * itself.
 */
#include "gameplay/level/LevelBounds.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace {

/// The shape's box in its object's space.
Platform::Bounds LocalBounds(const Platform::ColliderShape& aShape) {
    using Kind = Platform::ColliderShape::Kind;
    glm::vec3 half(aShape.radius);
    switch (aShape.kind) {
        case Kind::Sphere:
            break;
        case Kind::Box:
            half = aShape.size * 0.5f;
            break;
        case Kind::Capsule:
            // The height includes the caps: radius 0.5 and height 3 give a half-length of 1.5,
            // while a height below 1 leaves a sphere of 0.5.
            half[aShape.direction] = std::max(aShape.radius, aShape.height * 0.5f);
            break;
        case Kind::TriangleMesh:
        case Kind::ConvexHull:
            if (aShape.mesh) {
                return aShape.mesh->GetBounds();
            }
            return {aShape.center, aShape.center};
    }
    return {aShape.center - half, aShape.center + half};
}
}  // namespace

std::optional<float> LowestStaticPoint() {
    std::optional<float> lowest;
    for (const Platform::Collider* collider : Platform::World::FindAll<Platform::Collider>()) {
        const Platform::Rigidbody* body = collider->AttachedRigidbody();
        if (collider->IsTrigger() || (body != nullptr && !body->IsKinematic())) {
            continue;
        }
        const Platform::Bounds box = LocalBounds(collider->Shape());
        const glm::mat4 toWorld = collider->Transform().LocalToWorldMatrix();
        // The three bits of the index choose min or max per axis: 5 is binary 101, so max x, min y
        // and max z.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local((corner & 1) ? box.max.x : box.min.x,
                                  (corner & 2) ? box.max.y : box.min.y,
                                  (corner & 4) ? box.max.z : box.min.z);
            const float y = (toWorld * glm::vec4(local, 1.0f)).y;
            lowest = lowest ? std::min(*lowest, y) : y;
        }
    }
    // Stays empty when no collider qualified.
    return lowest;
}

