// The work around Bullet's step: poses, constraint flags and drag in; poses out.
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"

namespace Platform::PhysicsDetail {

namespace {

btVector3 LinearFactor(int aConstraints) {
    return {(aConstraints & RigidbodyConstraints::FREEZE_POSITION_X) ? 0.0f : 1.0f,
            (aConstraints & RigidbodyConstraints::FREEZE_POSITION_Y) ? 0.0f : 1.0f,
            (aConstraints & RigidbodyConstraints::FREEZE_POSITION_Z) ? 0.0f : 1.0f};
}

btVector3 AngularFactor(int aConstraints) {
    return {(aConstraints & RigidbodyConstraints::FREEZE_ROTATION_X) ? 0.0f : 1.0f,
            (aConstraints & RigidbodyConstraints::FREEZE_ROTATION_Y) ? 0.0f : 1.0f,
            (aConstraints & RigidbodyConstraints::FREEZE_ROTATION_Z) ? 0.0f : 1.0f};
}

// Bullet's joints see a body's mass and inertia, not its freeze factors; without this a
// frozen anchor looks light to them and lets what it holds swing. A body frozen in every
// position gets infinite mass; each frozen rotation axis gets infinite inertia (about
// the body's own axis, which matches the world axis for the unrotated or z-spinning
// anchors this is for).
void FreezeMass(btRigidBody& aRigid, float aMass, const btVector3& aInertia, int aConstraints) {
    const bool pinned = (aConstraints & RigidbodyConstraints::FREEZE_POSITION) ==
                        RigidbodyConstraints::FREEZE_POSITION;
    aRigid.setMassProps(pinned ? 0.0f : aMass, aInertia);
    aRigid.setCollisionFlags(aRigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    aRigid.setInvInertiaDiagLocal(aRigid.getInvInertiaDiagLocal() * AngularFactor(aConstraints));
    aRigid.updateInertiaTensor();
}

// Bullet damps by (1 − d)^Δt per step; drag here means 1 / (1 + drag·Δt) per step.
float BulletDamping(float aDrag, float aStep) {
    if (aDrag <= 0.0f) {
        return 0.0f;
    }
    return 1.0f - std::pow(1.0f + aDrag * aStep, -1.0f / aStep);
}

}  // namespace

void PhysicsWorld::CheckContentVersions() {
    // Only mesh colliders report versions; a changed mesh rebuilds its collider.
    std::vector<Collider*> changed;
    for (auto* list : {&_bodies, &_statics}) {
        for (auto& proxy : *list) {
            for (Collider* collider : proxy->colliders) {
                if (collider->ContentVersion() != collider->_builtVersion) {
                    changed.push_back(collider);
                }
            }
        }
    }
    for (Collider* collider : changed) {
        RebuildCollider(*collider);
    }
}

void PhysicsWorld::SyncBeforeStep(float aSeconds) {
    for (auto& proxy : _bodies) {
        Proxy& p = *proxy;
        const Rigidbody& body = *p.body;
        btRigidBody& rigid = *p.Rigid();
        const glm::vec3 position = p.transform->Position();
        const glm::quat rotation = p.transform->Rotation();
        if (position != p.syncedPosition || rotation != p.syncedRotation) {
            // Moved through its transform: a teleport. A kinematic body keeps the old
            // pose as its interpolation start, so Bullet gives it the matching velocity.
            const btTransform pose = ToBt(position, rotation);
            rigid.activate();
            rigid.setWorldTransform(pose);
            if (!body._isKinematic) {
                rigid.setInterpolationWorldTransform(pose);
            }
            p.syncedPosition = position;
            p.syncedRotation = rotation;
        }
        const int constraints = body._constraints;
        if (constraints != p.appliedConstraints) {
            rigid.activate();
            rigid.setLinearFactor(LinearFactor(constraints));
            rigid.setAngularFactor(AngularFactor(constraints));
            if (!body._isKinematic) {
                FreezeMass(rigid, body._mass, p.localInertia, constraints);
            }
            p.appliedConstraints = constraints;
        }
        if (body._isKinematic) {
            p.velocityBeforeStep = ToGlm(rigid.getLinearVelocity());
            continue;
        }
        if (constraints != RigidbodyConstraints::NONE) {
            rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
            rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
            p.frozenOrigin = rigid.getWorldTransform().getOrigin();
        }
        if (body._drag != p.appliedDrag || body._angularDrag != p.appliedAngularDrag ||
            aSeconds != p.appliedStep) {
            rigid.setDamping(BulletDamping(body._drag, aSeconds),
                             BulletDamping(body._angularDrag, aSeconds));
            p.appliedDrag = body._drag;
            p.appliedAngularDrag = body._angularDrag;
            p.appliedStep = aSeconds;
        }
        p.velocityBeforeStep = ToGlm(rigid.getLinearVelocity());
    }
    for (auto& proxy : _statics) {
        Proxy& p = *proxy;
        const glm::vec3 position = p.transform->Position();
        const glm::quat rotation = p.transform->Rotation();
        if (position != p.syncedPosition || rotation != p.syncedRotation) {
            WakeBodiesNear(*p.object);  // what rested on it, before it moves away
            p.object->setWorldTransform(ToBt(position + rotation * p.offset, rotation));
            _dynamics->updateSingleAabb(p.object.get());
            WakeBodiesNear(*p.object);  // what it moves into
            p.syncedPosition = position;
            p.syncedRotation = rotation;
        }
    }
}

void PhysicsWorld::SyncAfterStep() {
    for (auto& proxy : _bodies) {
        Proxy& p = *proxy;
        const Rigidbody& body = *p.body;
        if (body._isKinematic) {
            continue;
        }
        btRigidBody& rigid = *p.Rigid();
        btTransform& pose = rigid.getWorldTransform();
        if (const int frozen = body._constraints & RigidbodyConstraints::FREEZE_POSITION) {
            // The solver may still nudge a frozen axis through contacts; pin it exactly.
            btVector3 origin = pose.getOrigin();
            if (frozen & RigidbodyConstraints::FREEZE_POSITION_X) {
                origin.setX(p.frozenOrigin.x());
            }
            if (frozen & RigidbodyConstraints::FREEZE_POSITION_Y) {
                origin.setY(p.frozenOrigin.y());
            }
            if (frozen & RigidbodyConstraints::FREEZE_POSITION_Z) {
                origin.setZ(p.frozenOrigin.z());
            }
            pose.setOrigin(origin);
        }
        p.transform->SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
        // What the transform reads back (it may round), so only real moves count as
        // teleports before the next step.
        p.syncedPosition = p.transform->Position();
        p.syncedRotation = p.transform->Rotation();
    }
}

}  // namespace Platform::PhysicsDetail
