#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// A ball around `Center` (object space).
class SphereCollider final : public Collider {
public:
    [[nodiscard]] glm::vec3 Center() const { return _center; }
    void Center(const glm::vec3& aCenter);
    [[nodiscard]] float Radius() const { return _radius; }
    /// A negative radius is taken as 0.
    void Radius(float aRadius);

    [[nodiscard]] ColliderShape Shape() const override;

    static void Describe(TypeBuilder<SphereCollider>& aType);

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
};

/// A box of `Size` (full edge lengths) around `Center`, aligned with the object's axes.
class BoxCollider final : public Collider {
public:
    [[nodiscard]] glm::vec3 Center() const { return _center; }
    void Center(const glm::vec3& aCenter);
    [[nodiscard]] glm::vec3 Size() const { return _size; }
    /// Negative edges are taken as 0.
    void Size(const glm::vec3& aSize);

    [[nodiscard]] ColliderShape Shape() const override;

    static void Describe(TypeBuilder<BoxCollider>& aType);

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
};

/// A capsule along one object axis; `Height` runs end to end, caps included.
class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] glm::vec3 Center() const { return _center; }
    void Center(const glm::vec3& aCenter);
    [[nodiscard]] float Radius() const { return _radius; }
    void Radius(float aRadius);
    /// Never shorter than the two caps (2 × radius).
    [[nodiscard]] float Height() const { return _height; }
    void Height(float aHeight);
    /// 0 = x, 1 = y, 2 = z; other values are refused.
    [[nodiscard]] int Direction() const { return _direction; }
    void Direction(int aDirection);

    [[nodiscard]] ColliderShape Shape() const override;

    static void Describe(TypeBuilder<CapsuleCollider>& aType);

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace Platform
