/*
 * Ties the fields of the physics components to the names content uses for them, and adds the
 * component types to the registry. Each Describe names its type and pairs strings with member
 * pointers, so a value reaches the member itself and not its setter. The shape colliders take in
 * Collider's description through Inherit and then add their own fields.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/physics/FixedJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/MeshField.h"
#include "platform/resources/TypeBuilder.h"

namespace Platform {

// Content writes the fields before the component joins the simulation, which reads them
// when it does; the setters' rebuilds are for changes on live components.

void Rigidbody::Describe(TypeBuilder<Rigidbody>& aType) {
    aType.Name("Rigidbody")
        .Field("mass", &Rigidbody::_mass)
        .Field("drag", &Rigidbody::_drag)
        .Field("angularDrag", &Rigidbody::_angularDrag)
        .Field("useGravity", &Rigidbody::_useGravity)
        .Field("isKinematic", &Rigidbody::_isKinematic)
        .Field("constraints", &Rigidbody::_constraints)
        .Field("canSleep", &Rigidbody::_canSleep);
}

// Described once here, isTrigger reaches the sphere, box, capsule and mesh colliders through their
// Inherit calls.
void Collider::Describe(TypeBuilder<Collider>& aType) {
    aType.Name("Collider").Field("isTrigger", &Collider::_isTrigger);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& aType) {
    aType.Name("SphereCollider")
        .Inherit<Collider>()
        .Field("center", &SphereCollider::_center)
        .Field("radius", &SphereCollider::_radius);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& aType) {
    aType.Name("BoxCollider")
        .Inherit<Collider>()
        .Field("center", &BoxCollider::_center)
        .Field("size", &BoxCollider::_size);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& aType) {
    aType.Name("CapsuleCollider")
        .Inherit<Collider>()
        .Field("center", &CapsuleCollider::_center)
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

// Writing through these pointers runs neither setter, so ShapeChanged is not called; Shape reads
// both members when it is asked.
void MeshCollider::Describe(TypeBuilder<MeshCollider>& aType) {
    aType.Name("MeshCollider")
        .Inherit<Collider>()
        .Field("mesh", &MeshCollider::_mesh)
        .Field("convex", &MeshCollider::_convex);
}

// The joint's _registered and _dirty flags are runtime state and stay out of the description.
void FixedJoint::Describe(TypeBuilder<FixedJoint>& aType) {
    aType.Name("FixedJoint").Field("connectedBody", &FixedJoint::_connectedBody);
}

// Collider is not added: it only supplies the shared part of the shape colliders' descriptions.
void RegisterPhysicsTypes(ComponentRegistry& aRegistry) {
    aRegistry.AddComponent<Rigidbody>()
        .AddComponent<SphereCollider>()
        .AddComponent<BoxCollider>()
        .AddComponent<CapsuleCollider>()
        .AddComponent<MeshCollider>()
        .AddComponent<FixedJoint>();
}

}  // namespace Platform
