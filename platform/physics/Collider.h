#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "platform/geometry/Mesh.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

class Rigidbody;

namespace PhysicsDetail {
struct Proxy;
class PhysicsWorld;
}  // namespace PhysicsDetail

/// The geometry a collider stands for, in its object's space (before the object's scale).
struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule, TriangleMesh, ConvexHull };
    Kind kind = Kind::Sphere;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule, end to end
    int direction = 1;     // capsule axis: 0 = x, 1 = y, 2 = z
    MeshPtr mesh;          // triangle mesh, convex hull
};

/// A shape that takes part in the simulation while it is live. It belongs to the nearest
/// live `Rigidbody` on its object or above it; without one it is static. A trigger
/// reports what enters and leaves it and pushes nothing. Its layer is its object's.
/// Size, trigger flag and material are read when it joins the simulation (changing
/// them on a live collider rebuilds it); the object's scale is read then too.
class Collider : public Component {
public:
    ~Collider() override;

    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    void IsTrigger(bool aIsTrigger);
    /// Null means the default material.
    [[nodiscard]] const std::shared_ptr<const PhysicsMaterial>& Material() const {
        return _material;
    }
    void Material(std::shared_ptr<const PhysicsMaterial> aMaterial);
    /// The body the collider belongs to: the nearest live one on its object or above.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const;

    [[nodiscard]] virtual ColliderShape Shape() const = 0;

    static void Describe(TypeBuilder<Collider>& aType);

protected:
    Collider() = default;
    /// Rebuilds a live collider after its geometry changed.
    void ShapeChanged();
    /// Changes when the geometry behind the shape changes without a setter (mesh edits).
    [[nodiscard]] virtual std::uint64_t ContentVersion() const { return 0; }

private:
    friend class PhysicsDetail::PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    /// The material is set in code, not authored, and shared by the clone.
    void OnCloned(const Component& aOriginal) override;

    bool _isTrigger = false;
    std::shared_ptr<const PhysicsMaterial> _material;
    // Runtime link into the simulation, never copied.
    PhysicsDetail::Proxy* _proxy = nullptr;  // own object (static, trigger) or the body's
    Rigidbody* _body = nullptr;              // the body it was attached to
    std::uint32_t _serial = 0;               // order of joining; 0 while not live
    std::uint64_t _builtVersion = 0;
    bool _pending = false;
};

}  // namespace Platform
