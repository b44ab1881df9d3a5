/*
 * Holds a body's settings and passes reads and writes on to its Bullet body while it is simulated.
 * `_proxy` decides the path: when set, motion and pose live in Bullet; when null, velocities are
 * kept in the fields and the pose in the transform. Enabling and disabling ask the physics world
 * to add or remove the body. Setters store their value before they ask the world to refresh,
 * because the world is handed the component and not the value. Kinematic bodies ignore velocities,
 * forces and torques set from code.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "platform/base/Diagnostics.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

// Only reports. The old value survives because the setters call this before they store anything
// and then return.
bool Refuse(const Rigidbody& aBody, const char* aWhat, float aValue) {
    Diagnostics::Error(std::string("rigid body on `") + aBody.Object().Name() + "`: " + aWhat +
                       " " + std::to_string(aValue) + " refused; it stays as it was");
    return true;
}

// A body that may sleep wakes when code changes its motion; others are always awake.
void WakeUp(PhysicsDetail::Proxy* aProxy) {
    if (aProxy != nullptr) {
        aProxy->Rigid()->activate();
    }
}

}  // namespace

Rigidbody::~Rigidbody() {
    // The world may already be gone (a runtime reset drops it after the scenes).
    if (auto* world = PhysicsDetail::PhysicsWorld::Current();
        world != nullptr && _proxy != nullptr) {
        world->RemoveBody(*this);
    }
}

void Rigidbody::OnEnable() {
    // Uses `Instance()` without a null check, while removal goes through `Current()`, which can be
    // null at teardown.
    PhysicsDetail::PhysicsWorld::Instance().AddBody(*this);
}

void Rigidbody::OnDisable() {
    // The world may already be gone (a runtime reset drops it after the scenes).
    if (auto* world = PhysicsDetail::PhysicsWorld::Current();
        world != nullptr && _proxy != nullptr) {
        world->RemoveBody(*this);
    }
}

void Rigidbody::Mass(float aMass) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too;
    // infinity needs the second test. Zero is refused because impulses are divided by the mass.
    if (!(aMass > 0.0f) || !std::isfinite(aMass)) {
        Refuse(*this, "mass", aMass);
        return;
    }
    _mass = aMass;
    // A set `_proxy` implies a live world, so `Current()` is used directly here and in the other
    // setters.
    if (_proxy != nullptr) {
        PhysicsDetail::PhysicsWorld::Current()->RefreshMotion(*this);
    }
}

void Rigidbody::Drag(float aDrag) {
    // Zero is allowed and means no drag; NaN fails the comparison and is refused.
    if (!(aDrag >= 0.0f) || !std::isfinite(aDrag)) {
        Refuse(*this, "drag", aDrag);
        return;
    }
    // Only stored: unlike a change of mass, this makes no call into the world.
    _drag = aDrag;
}

void Rigidbody::AngularDrag(float aDrag) {
    if (!(aDrag >= 0.0f) || !std::isfinite(aDrag)) {
        Refuse(*this, "angular drag", aDrag);
        return;
    }
    _angularDrag = aDrag;
}

void Rigidbody::UseGravity(bool aUseGravity) {
    _useGravity = aUseGravity;
    if (_proxy != nullptr) {
        PhysicsDetail::PhysicsWorld::Current()->RefreshGravity(*this);
    }
}

void Rigidbody::IsKinematic(bool aIsKinematic) {
    // Without this early return, setting the same value again would stop a moving body.
    if (_isKinematic == aIsKinematic) {
        return;
    }
    _isKinematic = aIsKinematic;
    // Clears the stored velocities as well as Bullet's, so a body that is not simulated does not
    // go live later with its old motion.
    _velocity = _angularVelocity = glm::vec3(0.0f);
    if (_proxy != nullptr) {
        btRigidBody& rigid = *_proxy->Rigid();
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        // The pose stays where it is; a kinematic body starts without motion.
        rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
        PhysicsDetail::PhysicsWorld::Current()->RefreshMotion(*this);
    }
}

void Rigidbody::Constraints(int aConstraints) {
    _constraints = aConstraints;
    // A sleeping body is not moved, so one whose axes are released would stay put until something
    // else woke it.
    WakeUp(_proxy);
}

void Rigidbody::CanSleep(bool aCanSleep) {
    _canSleep = aCanSleep;
    if (_proxy != nullptr) {
        PhysicsDetail::PhysicsWorld::Current()->RefreshSleeping(*this);
    }
}

bool Rigidbody::IsSleeping() const {
    return _proxy != nullptr && _proxy->Rigid()->getActivationState() == ISLAND_SLEEPING;
}

glm::vec3 Rigidbody::Velocity() const {
    // While the body is live, the setter writes to Bullet and leaves `_velocity` alone, so the
    // field cannot be trusted for the current value.
    return _proxy != nullptr ? PhysicsDetail::ToGlm(_proxy->Rigid()->getLinearVelocity())
                             : _velocity;
}

void Rigidbody::Velocity(const glm::vec3& aVelocity) {
    if (_isKinematic) {
        return;  // a kinematic body's velocity comes from how code moves it
    }
    if (_proxy != nullptr) {
        WakeUp(_proxy);
        _proxy->Rigid()->setLinearVelocity(PhysicsDetail::ToBt(aVelocity));
    } else {
        _velocity = aVelocity;
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return _proxy != nullptr ? PhysicsDetail::ToGlm(_proxy->Rigid()->getAngularVelocity())
                             : _angularVelocity;
}

void Rigidbody::AngularVelocity(const glm::vec3& aAngularVelocity) {
    if (_isKinematic) {
        return;
    }
    if (_proxy != nullptr) {
        WakeUp(_proxy);
        _proxy->Rigid()->setAngularVelocity(PhysicsDetail::ToBt(aAngularVelocity));
    } else {
        _angularVelocity = aAngularVelocity;
    }
}

glm::vec3 Rigidbody::Position() const {
    return _proxy != nullptr
               ? PhysicsDetail::ToGlm(_proxy->Rigid()->getWorldTransform().getOrigin())
               : Transform().Position();
}

void Rigidbody::Position(const glm::vec3& aPosition) {
    if (_proxy != nullptr) {
        // A teleport takes a whole pose, so the current rotation is read back and passed along
        // unchanged.
        PhysicsDetail::PhysicsWorld::Current()->Teleport(*this, aPosition, Rotation());
    } else {
        Transform().Position(aPosition);
    }
}

glm::quat Rigidbody::Rotation() const {
    return _proxy != nullptr
               ? PhysicsDetail::ToGlm(_proxy->Rigid()->getWorldTransform().getRotation())
               : Transform().Rotation();
}

void Rigidbody::Rotation(const glm::quat& aRotation) {
    if (_proxy != nullptr) {
        // Only a unit quaternion is a pure rotation, so the input is normalized before it reaches
        // the simulation.
        PhysicsDetail::PhysicsWorld::Current()->Teleport(*this, Position(),
                                                         glm::normalize(aRotation));
    } else {
        Transform().Rotation(aRotation);
    }
}

// Force and Acceleration add to Bullet's force total for the coming step, while Impulse and
// VelocityChange alter the velocity at once. With mass 2, a vector of 10 adds 5 m/s as an Impulse
// and 10 m/s as a VelocityChange.
void Rigidbody::AddForce(const glm::vec3& aForce, ForceMode aMode) {
    if (_isKinematic) {
        return;
    }
    if (_proxy == nullptr) {
        // Not simulated: only the immediate modes have something to change.
        if (aMode == ForceMode::Impulse) {
            _velocity += aForce / _mass;
        } else if (aMode == ForceMode::VelocityChange) {
            _velocity += aForce;
        }
        return;
    }
    WakeUp(_proxy);
    btRigidBody& rigid = *_proxy->Rigid();
    switch (aMode) {
        case ForceMode::Force:
            rigid.applyCentralForce(PhysicsDetail::ToBt(aForce));
            break;
        case ForceMode::Acceleration:
            // Multiplied by the mass that Bullet divides out again: 3 m/s² on mass 2 becomes a
            // force of 6, and 6 / 2 gives 3.
            rigid.applyCentralForce(PhysicsDetail::ToBt(aForce * _mass));
            break;
        case ForceMode::Impulse:
            rigid.setLinearVelocity(rigid.getLinearVelocity() +
                                    PhysicsDetail::ToBt(aForce / _mass));
            break;
        case ForceMode::VelocityChange:
            rigid.setLinearVelocity(rigid.getLinearVelocity() + PhysicsDetail::ToBt(aForce));
            break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& aTorque, ForceMode aMode) {
    if (_isKinematic) {
        return;
    }
    if (_proxy == nullptr) {
        // An Impulse would need the inertia, which is read from the Bullet body, so without one
        // only VelocityChange has an effect; the other modes are dropped.
        if (aMode == ForceMode::VelocityChange) {
            _angularVelocity += aTorque;
        }
        return;
    }
    WakeUp(_proxy);
    btRigidBody& rigid = *_proxy->Rigid();
    const btVector3 torque = PhysicsDetail::ToBt(aTorque);
    switch (aMode) {
        case ForceMode::Force:
            rigid.applyTorque(torque);
            break;
        case ForceMode::Acceleration: {
            // The torque that gives this angular acceleration: I·α, in world axes.
            const btMatrix3x3& basis = rigid.getWorldTransform().getBasis();
            // Bullet keeps the local inertia as one value per body axis, so the vector is turned
            // into body axes (the transpose of a rotation is its inverse), scaled per axis and
            // turned back. For an unrotated body with inertia (1, 2, 4), an acceleration of (0, 0,
            // 3) needs a torque of (0, 0, 12).
            const btVector3 local = basis.transpose() * torque;
            rigid.applyTorque(basis * (local * rigid.getLocalInertia()));
            break;
        }
        case ForceMode::Impulse:
            // The inverse inertia tensor does here what dividing by the mass does for a linear
            // impulse: 6 N·m·s about a principal axis with inertia 2 adds 3 rad/s.
            rigid.setAngularVelocity(rigid.getAngularVelocity() +
                                     rigid.getInvInertiaTensorWorld() * torque);
            break;
        case ForceMode::VelocityChange:
            rigid.setAngularVelocity(rigid.getAngularVelocity() + torque);
            break;
    }
}

}  // namespace Platform
