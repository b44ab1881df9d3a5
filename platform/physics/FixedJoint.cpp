#include "platform/physics/FixedJoint.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

FixedJoint::FixedJoint(const FixedJoint& aOther)
    : Cloneable(aOther), _connectedBody(aOther._connectedBody) {}

FixedJoint::~FixedJoint() {
    if (_registered) {
        PhysicsDetail::PhysicsWorld::Current()->RemoveJoint(*this);
    }
}

void FixedJoint::OnEnable() {
    PhysicsDetail::PhysicsWorld::Instance().AddJoint(*this);
}

void FixedJoint::OnDisable() {
    if (_registered) {
        PhysicsDetail::PhysicsWorld::Current()->RemoveJoint(*this);
    }
}

void FixedJoint::ConnectedBody(Rigidbody* aBody) {
    _connectedBody = aBody;
    _dirty = true;
}

}  // namespace Platform
