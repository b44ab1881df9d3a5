/*
 * Stores the dimensions of the sphere, box and capsule colliders and hands them out as a
 * `ColliderShape`. Every accepted change ends in `ShapeChanged()`, called after the field is
 * written so that a shape read from then on has the new value. `Shape()` copies the dimensions
 * without the object's scale.
 */
#include "platform/physics/PrimitiveColliders.h"

#include <algorithm>

#include "platform/base/Diagnostics.h"

namespace Platform {

void SphereCollider::Center(const glm::vec3& aCenter) {
    _center = aCenter;
    ShapeChanged();
}

void SphereCollider::Radius(float aRadius) {
    _radius = std::max(aRadius, 0.0f);
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = _center;
    shape.radius = _radius;
    return shape;
}

void BoxCollider::Center(const glm::vec3& aCenter) {
    _center = aCenter;
    ShapeChanged();
}

void BoxCollider::Size(const glm::vec3& aSize) {
    _size = glm::max(aSize, glm::vec3(0.0f));
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = _center;
    shape.size = _size;
    return shape;
}

void CapsuleCollider::Center(const glm::vec3& aCenter) {
    _center = aCenter;
    ShapeChanged();
}

void CapsuleCollider::Radius(float aRadius) {
    _radius = std::max(aRadius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::Height(float aHeight) {
    _height = std::max(aHeight, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::Direction(int aDirection) {
    if (aDirection < 0 || aDirection > 2) {
        Diagnostics::Error("capsule direction " + std::to_string(aDirection) +
                           " refused (0 = x, 1 = y, 2 = z)");
        // Leaves before `ShapeChanged()`: the old axis stays and no change is announced.
        return;
    }
    _direction = aDirection;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = _center;
    shape.radius = _radius;
    // The floor is applied here and not in the setters, so radius and height can be set in either
    // order: with radius 0.5, a height of 0.6 goes out as 1.0, which is just the two caps.
    shape.height = std::max(_height, 2.0f * _radius);
    shape.direction = _direction;
    return shape;
}

}  // namespace Platform
