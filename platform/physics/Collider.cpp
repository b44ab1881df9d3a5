#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

Collider::~Collider() {
    // The world may already be gone (a runtime reset drops it after the scenes).
    if (auto* world = PhysicsDetail::PhysicsWorld::Current(); world != nullptr && _serial != 0) {
        world->RemoveCollider(*this);
    }
}

void Collider::OnCloned(const Component& aOriginal) {
    _material = static_cast<const Collider&>(aOriginal)._material;
}

void Collider::OnEnable() {
    PhysicsDetail::PhysicsWorld::Instance().AddCollider(*this);
}

void Collider::OnDisable() {
    // The world may already be gone (a runtime reset drops it after the scenes).
    if (auto* world = PhysicsDetail::PhysicsWorld::Current(); world != nullptr && _serial != 0) {
        world->RemoveCollider(*this);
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
    if (auto* world = PhysicsDetail::PhysicsWorld::Current(); world != nullptr && _serial != 0) {
        world->RebuildCollider(*this);
    }
}

}  // namespace Platform
