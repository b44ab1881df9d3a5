#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

Collider::Collider(const Collider& aOther)
    : Component(aOther), _isTrigger(aOther._isTrigger), _material(aOther._material) {}

Collider::~Collider() {
    if (_serial != 0) {
        PhysicsDetail::PhysicsWorld::Current()->RemoveCollider(*this);
    }
}

void Collider::OnEnable() {
    PhysicsDetail::PhysicsWorld::Instance().AddCollider(*this);
}

void Collider::OnDisable() {
    if (_serial != 0) {
        PhysicsDetail::PhysicsWorld::Current()->RemoveCollider(*this);
    }
}

void Collider::IsTrigger(bool aIsTrigger) {
    if (_isTrigger != aIsTrigger) {
        _isTrigger = aIsTrigger;
        ShapeChanged();
    }
}

void Collider::Material(std::shared_ptr<const PhysicsMaterial> aMaterial) {
    _material = std::move(aMaterial);
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return PhysicsDetail::PhysicsWorld::NearestBody(*this);
}

void Collider::ShapeChanged() {
    if (_serial != 0) {
        PhysicsDetail::PhysicsWorld::Current()->RebuildCollider(*this);
    }
}

}  // namespace Platform
