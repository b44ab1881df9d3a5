#include "platform/physics/FixedJoint.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

FixedJoint::~FixedJoint() {
    // The world may already be gone (a runtime reset drops it after the scenes).
    if (auto* world = PhysicsDetail::PhysicsWorld::Current(); world != nullptr && _registered) {
        world->RemoveJoint(*this);
    }
}

void FixedJoint::OnEnable() {
    PhysicsDetail::PhysicsWorld::Instance().AddJoint(*this);
}

void FixedJoint::OnDisable() {
    // The world may already be gone (a runtime reset drops it after the scenes).
    if (auto* world = PhysicsDetail::PhysicsWorld::Current(); world != nullptr && _registered) {
        world->RemoveJoint(*this);
    }
}

void FixedJoint::ConnectedBody(Rigidbody* aBody) {
    _connectedBody = aBody;
    _dirty = true;
}

}  // namespace Platform
