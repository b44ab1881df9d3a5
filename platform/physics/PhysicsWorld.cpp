/*
 * Keeps a Bullet dynamics world matched to the scene's live bodies, colliders and joints, and
 * advances it one fixed step at a time. Each Bullet object is owned by a Proxy in `_bodies` or
 * `_statics`, and components hold plain pointers back to it, so both sides must be cleared
 * together. Registering a collider just queues it; FlushStructure later joins it to the nearest
 * body above it or gives it an object of its own, then rebuilds the bodies whose shape set
 * changed. Joints likewise wait for FlushJoints, which measures the poses held at that moment.
 * Step runs these flushes before Bullet's simulation and gathers contacts after it.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "platform/base/Diagnostics.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Platform::PhysicsDetail {

namespace {

// Fixed joints: share of the error corrected per step, and solver passes (contacts keep
// Bullet's default 10).
constexpr float FIXED_JOINT_ERP = 0.8f;
constexpr int FIXED_JOINT_ITERATIONS = 40;

// Touching surfaces use the average of their materials' values.
btScalar AverageFriction(const btCollisionObject* aA, const btCollisionObject* aB) {
    // Replaces Bullet's default, which multiplies the two values: 0.2 against 0.6 gives 0.4 here,
    // where the product would be 0.12.
    return (aA->getFriction() + aB->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* aA, const btCollisionObject* aB) {
    return (aA->getRestitution() + aB->getRestitution()) * btScalar(0.5);
}

// Bullet's default filter wants each side's mask to contain the other's group, so these masks must
// stay symmetric. Static (2) has mask 1 | 16 = 17, which lacks kinematic (4), and the kinematic
// mask lacks static in turn, so that pair never forms. Dynamic and body triggers fall to the
// default and accept every group.
int MaskOf(int aGroup) {
    switch (aGroup) {
        case Group::STATIC:
            return Group::DYNAMIC | Group::BODY_TRIGGER;
        case Group::KINEMATIC:
            return Group::DYNAMIC | Group::TRIGGER | Group::BODY_TRIGGER;
        case Group::TRIGGER:
            return Group::DYNAMIC | Group::KINEMATIC | Group::BODY_TRIGGER;
        default:
            return Group::ALL;
    }
}

// A null collider, or one without a material, gets the values of a default-constructed
// PhysicsMaterial.
void ApplyMaterial(btCollisionObject& aObject, const Collider* aCollider) {
    const PhysicsMaterial fallback;
    const PhysicsMaterial& material =
        aCollider != nullptr && aCollider->Material() ? *aCollider->Material() : fallback;
    aObject.setFriction(material.friction);
    aObject.setRestitution(material.bounciness);
}

// The two frames are the same joint point seen from each body; the solver pulls them together.
std::unique_ptr<btTypedConstraint> MakeFixedConstraint(btRigidBody& aA, btRigidBody& aB,
                                                       const btTransform& aInA,
                                                       const btTransform& aInB) {
    auto constraint = std::make_unique<btFixedConstraint>(aA, aB, aInA, aInB);
    // Bullet's defaults let a body held at arm's length droop by several degrees.
    for (int axis = 0; axis < 6; ++axis) {
        // Axes 0 to 2 are linear and 3 to 5 angular, so position and rotation are equally stiff.
        // With 0.8, a gap of 0.1 aims to shrink to about 0.02 in one step; a CFM of zero adds no
        // softness.
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, FIXED_JOINT_ERP, axis);
        constraint->setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, axis);
    }
    constraint->setOverrideNumSolverIterations(FIXED_JOINT_ITERATIONS);
    return constraint;
}

std::string Describe(const Collider& aCollider) {
    return "collider on `" + aCollider.Object().Name() + "`";
}

}  // namespace

// With a compound, the child index Bullet reports is the index into `colliders`, and an index out
// of range gives null. Without one the object has at most one solid collider, so the index is
// ignored: for a mesh it may be a triangle number. A body without solid colliders gives null.
Collider* Proxy::ColliderAt(int aIndex) const {
    if (compound) {
        return aIndex >= 0 && aIndex < static_cast<int>(colliders.size()) ? colliders[aIndex]
                                                                          : nullptr;
    }
    return colliders.empty() ? nullptr : colliders.front();
}

// World lifetime ---------------------------------------------------------------------

}  // namespace Platform::PhysicsDetail

namespace Platform {

// Constructor and destructor are defined here because the state owns the world through a
// unique_ptr, and deleting it needs the complete PhysicsWorld type.
PhysicsState::PhysicsState() = default;
PhysicsState::~PhysicsState() = default;

void PhysicsState::Step() {
    // Stepping never creates the world: until something calls Instance there is nothing to
    // simulate.
    if (world && simulating) {
        world->Step(Time::FixedDeltaTime());
    }
}

}  // namespace Platform

namespace Platform::PhysicsDetail {

PhysicsWorld& PhysicsWorld::Instance() {
    std::unique_ptr<PhysicsWorld>& world = Platform::Current<PhysicsState>::Get().world;
    if (!world) {
        world = std::make_unique<PhysicsWorld>();
    }
    return *world;
}

PhysicsWorld* PhysicsWorld::Current() {
    // Components outlive a runtime in a test's leftovers: no world then.
    PhysicsState* state = Platform::Current<PhysicsState>::Find();
    return state != nullptr ? state->world.get() : nullptr;
}

// Each Bullet part keeps raw pointers to the ones built before it. Members are built in
// declaration order and destroyed in reverse, so `_dynamics` goes before the solver, broadphase
// and dispatcher it uses; keep the header's order.
PhysicsWorld::PhysicsWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _dynamics(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(),
                                                          _solver.get(), _configuration.get())) {
    _dynamics->setGravity(ToBt(Physics::Gravity()));
    // Static objects are re-bounded when they move (SyncBeforeStep), not every step.
    _dynamics->setForceUpdateAllAabbs(false);
    // These three hooks are Bullet globals, shared by all worlds in the process. Bullet calls the
    // contact-added one just for objects flagged CF_CUSTOM_MATERIAL_CALLBACK, which is set here on
    // triangle meshes.
    gContactAddedCallback = AdjustInternalEdgeContact;
    gCalculateCombinedFrictionCallback = AverageFriction;
    gCalculateCombinedRestitutionCallback = AverageRestitution;
}

// Empties the Bullet world by hand, because the proxy and joint lists are declared after
// `_dynamics` and so are destroyed before it, which would leave it pointing at freed objects.
// Constraints go first since they refer to the bodies. Components can outlive the world, so their
// links back are reset too.
PhysicsWorld::~PhysicsWorld() {
    for (JointLink& link : _joints) {
        if (link.constraint) {
            _dynamics->removeConstraint(link.constraint.get());
        }
        link.joint->_registered = false;
    }
    // Puts a collider back in its unregistered state; a serial of 0 is what RebuildCollider and
    // AddBody read as not registered.
    auto release = [](Collider* aCollider) {
        aCollider->_proxy = nullptr;
        aCollider->_body = nullptr;
        aCollider->_serial = 0;
        aCollider->_pending = false;
    };
    for (Collider* collider : _pending) {
        release(collider);
    }
    for (auto* list : {&_bodies, &_statics}) {
        for (auto& proxy : *list) {
            if (proxy->inWorld) {
                // Everything goes: nothing is left to wake.
                _dynamics->removeCollisionObject(proxy->object.get());
                proxy->inWorld = false;
            }
            for (Collider* collider : proxy->colliders) {
                release(collider);
            }
            // A trigger proxy also has `body` set, but to the body it follows, whose own proxy
            // resets the link.
            if (proxy->kind == ProxyKind::Body) {
                proxy->body->_proxy = nullptr;
            }
        }
    }
}

// Walks from the collider's object up to the root. A Rigidbody without a proxy is not live and is
// passed over, so during RemoveBody the search goes on to a body higher up.
Rigidbody* PhysicsWorld::NearestBody(const Collider& aCollider) {
    for (const SceneObject* at = &aCollider.Object(); at != nullptr; at = at->Parent()) {
        if (Rigidbody* body = at->Get<Rigidbody>(); body != nullptr && body->_proxy != nullptr) {
            return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::SetGravity(const glm::vec3& aGravity) {
    // Bullet hands the new gravity only to awake bodies, and sleepers must feel it too.
    for (const auto& proxy : _bodies) {
        proxy->Rigid()->activate();
    }
    // Bodies that opted out of gravity carry BT_DISABLE_WORLD_GRAVITY (see RefreshGravity), so
    // Bullet leaves them alone here.
    _dynamics->setGravity(ToBt(aGravity));
}

// Bullet membership ------------------------------------------------------------------

void PhysicsWorld::AddToWorld(Proxy& aProxy) {
    if (aProxy.kind == ProxyKind::Body) {
        _dynamics->addRigidBody(aProxy.Rigid(), aProxy.group, aProxy.mask);
    } else {
        _dynamics->addCollisionObject(aProxy.object.get(), aProxy.group, aProxy.mask);
    }
    aProxy.inWorld = true;
}

// Neighbours are woken while the object still has its shape and pose, since its bounds are
// computed from them. Without this, a stack resting on it would stay asleep in mid-air.
void PhysicsWorld::RemoveFromWorld(Proxy& aProxy) {
    WakeBodiesNear(*aProxy.object);
    if (aProxy.kind == ProxyKind::Body) {
        _dynamics->removeRigidBody(aProxy.Rigid());
    } else {
        _dynamics->removeCollisionObject(aProxy.object.get());
    }
    aProxy.inWorld = false;
}

void PhysicsWorld::WakeBodiesNear(const btCollisionObject& aObject) {
    if (aObject.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) {
        return;  // a trigger holds nothing up (and the pointer plane moves every step)
    }
    btVector3 low;
    btVector3 high;
    // The bounds are computed afresh from shape and pose, not taken from the broadphase.
    aObject.getCollisionShape()->getAabb(aObject.getWorldTransform(), low, high);
    for (const auto& proxy : _bodies) {
        btRigidBody& rigid = *proxy->Rigid();
        if (&rigid == &aObject || rigid.getActivationState() != ISLAND_SLEEPING) {
            continue;
        }
        btVector3 bodyLow;
        btVector3 bodyHigh;
        rigid.getAabb(bodyLow, bodyHigh);
        if (TestAabbAgainstAabb2(low, high, bodyLow, bodyHigh)) {
            rigid.activate();
        }
    }
}

// Removes in constant time by moving the last proxy into the freed slot, so list order is not kept
// and the moved proxy's `slot` must be updated. Afterwards `aProxy` is destroyed and must not be
// used.
void PhysicsWorld::DestroyProxy(std::vector<std::unique_ptr<Proxy>>& aList, Proxy& aProxy) {
    if (aProxy.inWorld) {
        RemoveFromWorld(aProxy);
    }
    // Copied first, because the move below may destroy `aProxy`.
    const std::size_t slot = aProxy.slot;
    if (slot + 1 != aList.size()) {
        aList[slot] = std::move(aList.back());
        aList[slot]->slot = slot;
    }
    aList.pop_back();
}

// Bodies -----------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& aBody) {
    auto proxy = std::make_unique<Proxy>();
    Proxy& p = *proxy;
    p.kind = ProxyKind::Body;
    p.body = &aBody;
    p.transform = &aBody.Transform();
    p.syncedPosition = p.transform->Position();
    p.syncedRotation = p.transform->Rotation();
    p.empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, p.empty.get());
    p.object = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *p.Rigid();
    // ProxyOf finds the proxy again through this pointer. It stays valid when `_bodies` grows or
    // is reordered, as the proxy itself lives on the heap.
    rigid.setUserPointer(&p);
    const btTransform pose = ToBt(p.syncedPosition, p.syncedRotation);
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    p.slot = _bodies.size();
    _bodies.push_back(std::move(proxy));
    aBody._proxy = &p;
    RebuildBody(p);
    // RemoveBody saves the velocities in the component, so a body taken out and added again
    // carries on moving.
    if (!aBody._isKinematic) {
        rigid.setLinearVelocity(ToBt(aBody._velocity));
        rigid.setAngularVelocity(ToBt(aBody._angularVelocity));
    }
    // Colliders below that belonged elsewhere (static, or a body higher up) move here.
    for (Collider* collider : aBody.Object().GetAllInChildren<Collider>()) {
        // Unregistered colliders are skipped, and pending ones will look for their body at the
        // flush anyway. The NearestBody test leaves colliders below a nested live body with that
        // body.
        if (collider->_serial != 0 && !collider->_pending && collider->_body != &aBody &&
            NearestBody(*collider) == &aBody) {
            Detach(*collider);
            Pend(*collider);
        }
    }
}

// The order matters: velocities are read while the rigid body exists, constraints are dropped
// before the body they refer to, and `_proxy` is cleared before the colliders are released so that
// none of them can find this body again.
void PhysicsWorld::RemoveBody(Rigidbody& aBody) {
    Proxy& p = *aBody._proxy;
    aBody._velocity = ToGlm(p.Rigid()->getLinearVelocity());
    aBody._angularVelocity = ToGlm(p.Rigid()->getAngularVelocity());
    DropJointsOf(p);
    if (p.inWorld) {
        RemoveFromWorld(p);
    }
    aBody._proxy = nullptr;
    // Its colliders wait for the next flush to find their new owner (or become static).
    std::vector<Collider*> orphans = p.colliders;
    orphans.insert(orphans.end(), p.triggers.begin(), p.triggers.end());
    // The loop runs over a copy because Detach erases from the proxy's own collider list.
    for (Collider* collider : orphans) {
        Detach(*collider);
        Pend(*collider);
    }
    DestroyProxy(_bodies, p);
}

void PhysicsWorld::RefreshMotion(Rigidbody& aBody) {
    Proxy& p = *aBody._proxy;
    // A full rebuild, as the kinematic flag also decides the collision group and whether a mesh
    // may keep its triangles.
    RebuildBody(p);
}

// Both parts are needed: the flag stops Bullet from handing the world's gravity to the body later,
// and setGravity replaces what it has now. The body is woken so that a sleeper reacts to the
// change.
void PhysicsWorld::RefreshGravity(Rigidbody& aBody) {
    btRigidBody& rigid = *aBody._proxy->Rigid();
    rigid.activate();
    if (aBody._useGravity) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(_dynamics->getGravity());
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::RefreshSleeping(Rigidbody& aBody) {
    btRigidBody& rigid = *aBody._proxy->Rigid();
    // The state is forced because Bullet's ordinary setter will not leave DISABLE_DEACTIVATION.
    // Kinematic bodies are kept awake whatever their permission says.
    if (aBody._canSleep && !aBody._isKinematic) {
        // Awake, with its rest counted from now.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0.0f);
    } else {
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    }
}

// Builds the body's shape, mass, flags and filter anew from its collider list and puts it back in
// the world. The body leaves the world first, because Bullet takes the group, mask and static or
// moving status when an object is added. A lone collider at the body's own pose becomes the shape
// directly; otherwise the shapes go into a compound with their local poses.
void PhysicsWorld::RebuildBody(Proxy& aProxy) {
    Rigidbody& body = *aProxy.body;
    btRigidBody& rigid = *aProxy.Rigid();
    if (aProxy.inWorld) {
        RemoveFromWorld(aProxy);
    }
    const bool kinematic = body._isKinematic;
    const glm::vec3 bodyPosition = aProxy.transform->Position();
    const glm::quat inverseRotation = glm::inverse(aProxy.transform->Rotation());

    struct Child {
        BuiltShape built;
        btTransform local;
        bool identity;
    };
    std::vector<Child> children;
    std::vector<Collider*> kept;
    for (Collider* collider : aProxy.colliders) {
        const ColliderShape shape = collider->Shape();
        const glm::vec3 scale = collider->Transform().LossyScale();
        const glm::quat rotation = inverseRotation * collider->Transform().Rotation();
        // The collider's centre in the body's frame. With no rotation, a body at x = 1 and a
        // collider at x = 3 with scale 2 and centre x = 0.5 give (3 - 1) + 0.5 * 2 = 3.
        const glm::vec3 position =
            inverseRotation * (collider->Transform().Position() - bodyPosition) +
            rotation * (shape.center * scale);
        // The absolute value of w is taken because q and -q are the same rotation, so w near -1
        // also means unrotated.
        const bool identity = glm::all(glm::lessThan(glm::abs(position), glm::vec3(1e-6f))) &&
                              std::abs(std::abs(rotation.w) - 1.0f) < 1e-7f;
        // Only a kinematic body that is exactly this one mesh collides with its triangles
        // (compounds hold convex children, which contacts and queries rely on).
        const bool allowTriangles = kinematic && aProxy.colliders.size() == 1 && identity;
        BuiltShape built = BuildShape(shape, scale, allowTriangles);
        collider->_builtVersion = collider->ContentVersion();
        if (!built.shape) {
            Diagnostics::Error(Describe(*collider) + ": " + built.error +
                               "; it takes no part in the simulation");
            // A collider whose shape can't be built leaves the list but stays registered, so
            // RebuildCollider can queue it for another try.
            collider->_proxy = nullptr;
            continue;
        }
        if (shape.kind == ColliderShape::Kind::TriangleMesh && !built.isTriangleMesh) {
            Diagnostics::Warning(Describe(*collider) +
                                 ": a triangle mesh on a dynamic body, beside other colliders "
                                 "or on a child of its body collides as its convex hull");
        }
        children.push_back({std::move(built), ToBt(position, rotation), identity});
        kept.push_back(collider);
    }
    // Holds just the colliders that got a shape, in the order of `children`, which keeps compound
    // child i equal to colliders[i] for ColliderAt.
    aProxy.colliders = std::move(kept);
    aProxy.shapes.clear();
    // Kept alive until the rigid body has been pointed at its new shape below.
    std::unique_ptr<btCompoundShape> oldCompound = std::move(aProxy.compound);

    btCollisionShape* root = aProxy.empty.get();
    bool triangleRoot = false;
    if (children.size() == 1 && children.front().identity) {
        root = children.front().built.shape.get();
        triangleRoot = children.front().built.isTriangleMesh;
    } else if (!children.empty()) {
        aProxy.compound = std::make_unique<btCompoundShape>();
        for (Child& child : children) {
            aProxy.compound->addChildShape(child.local, child.built.shape.get());
        }
        root = aProxy.compound.get();
    }
    for (Child& child : children) {
        aProxy.shapes.push_back(std::move(child.built));
    }
    rigid.setCollisionShape(root);
    oldCompound.reset();

    // setMassProps marks a massless body static; ours never are (kinematic at most).
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (children.empty()) {
            // No shape to measure: a ball of radius 0.5 (2/5 · m · r²).
            inertia.setValue(0.1f, 0.1f, 0.1f);
            // For a mass of 2 this gives 0.2 per axis, the same as 2/5 · 2 · 0.25.
            inertia *= body._mass;
        } else {
            root->calculateLocalInertia(body._mass, inertia);
        }
        rigid.setMassProps(body._mass, inertia);
        aProxy.localInertia = inertia;
    }
    if (triangleRoot) {
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    }
    // Written after setMassProps, which changes the static flag itself; setting the flags earlier
    // would let it override them.
    rigid.setCollisionFlags(flags);
    rigid.updateInertiaTensor();
    // Bullet keeps one friction and one restitution per object, so a body with several colliders
    // takes the material of its first.
    ApplyMaterial(rigid, aProxy.colliders.empty() ? nullptr : aProxy.colliders.front());
    aProxy.group = kinematic ? Group::KINEMATIC : Group::DYNAMIC;
    // Without solid colliders the mask is 0 and no pair forms, yet the body still moves under
    // gravity and velocity.
    aProxy.mask = children.empty() ? 0 : MaskOf(aProxy.group);
    aProxy.appliedConstraints = -1;  // setMassProps resets the mass seen per axis
    AddToWorld(aProxy);
    RefreshSleeping(body);
    // Must follow setMassProps: Bullet stores gravity as a force scaled by mass, so an old value
    // would be wrong for the new mass.
    RefreshGravity(body);
    aProxy.shapeDirty = false;
}

// Colliders --------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& aCollider) {
    aCollider._serial = _nextSerial++;
    Pend(aCollider);
}

void PhysicsWorld::RemoveCollider(Collider& aCollider) {
    ForgetPairs(aCollider);
    if (aCollider._pending) {
        std::erase(_pending, &aCollider);
        aCollider._pending = false;
    } else {
        Detach(aCollider);
    }
    aCollider._serial = 0;
}

void PhysicsWorld::RebuildCollider(Collider& aCollider) {
    // A pending collider needs nothing, since its shape is read when it is attached.
    if (aCollider._serial == 0 || aCollider._pending) {
        return;
    }
    Detach(aCollider);
    Pend(aCollider);
}

void PhysicsWorld::Pend(Collider& aCollider) {
    aCollider._pending = true;
    _pending.push_back(&aCollider);
}

// Triggers, and solids with no live body above them, get an object of their own. Other solids join
// the body's list and merely mark it dirty, so ten colliders added to one body cost a single
// rebuild in FlushStructure.
void PhysicsWorld::Attach(Collider& aCollider) {
    aCollider._pending = false;
    Rigidbody* body = NearestBody(aCollider);
    if (aCollider._isTrigger || body == nullptr) {
        MakeColliderProxy(aCollider, body);
        return;
    }
    Proxy& proxy = *body->_proxy;
    proxy.colliders.push_back(&aCollider);
    proxy.shapeDirty = true;
    _bodiesDirty = true;
    aCollider._proxy = &proxy;
    aCollider._body = body;
}

void PhysicsWorld::Detach(Collider& aCollider) {
    Proxy* proxy = aCollider._proxy;
    // No proxy means the shape could not be built, so there is nothing in Bullet to undo.
    if (proxy == nullptr) {
        aCollider._body = nullptr;
        return;
    }
    if (proxy->kind == ProxyKind::Body) {
        std::erase(proxy->colliders, &aCollider);
        proxy->shapeDirty = true;
        _bodiesDirty = true;
    } else {
        // RemoveBody clears the body's `_proxy` before detaching its triggers; in that case the
        // list they were in is about to go and is left alone.
        if (Rigidbody* body = proxy->body; body != nullptr && body->_proxy != nullptr) {
            std::erase(body->_proxy->triggers, &aCollider);
        }
        DestroyProxy(_statics, *proxy);
    }
    aCollider._proxy = nullptr;
    aCollider._body = nullptr;
}

// Gives a static or trigger collider its own Bullet object. A non-null `aBody` means a trigger
// that follows that body. If the shape can't be built, `_proxy` stays null, which Detach accepts.
void PhysicsWorld::MakeColliderProxy(Collider& aCollider, Rigidbody* aBody) {
    const ColliderShape shape = aCollider.Shape();
    const glm::vec3 scale = aCollider.Transform().LossyScale();
    BuiltShape built = BuildShape(shape, scale, true);
    aCollider._builtVersion = aCollider.ContentVersion();
    aCollider._body = aBody;
    if (!built.shape) {
        Diagnostics::Error(Describe(aCollider) + ": " + built.error +
                           "; it takes no part in the simulation");
        return;
    }
    auto proxy = std::make_unique<Proxy>();
    Proxy& p = *proxy;
    const bool trigger = aCollider._isTrigger;
    p.kind = trigger ? ProxyKind::Trigger : ProxyKind::Static;
    p.body = aBody;
    p.transform = &aCollider.Transform();
    // The shape's centre relative to the transform, scaled but not rotated: centre y = 1 at scale
    // 2 sits 2 units along the object's own up axis.
    p.offset = shape.center * scale;
    p.syncedPosition = p.transform->Position();
    p.syncedRotation = p.transform->Rotation();
    p.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *p.object;
    object.setUserPointer(&p);
    object.setCollisionShape(built.shape.get());
    object.setWorldTransform(
        ToBt(p.syncedPosition + p.syncedRotation * p.offset, p.syncedRotation));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (trigger && aBody != nullptr) {
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    if (trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (built.isTriangleMesh) {
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    }
    object.setCollisionFlags(flags);
    ApplyMaterial(object, &aCollider);
    if (trigger && aBody != nullptr) {
        // Moves every step and must meet static colliders: keep it awake.
        p.group = Group::BODY_TRIGGER;
        object.forceActivationState(DISABLE_DEACTIVATION);
        // Otherwise the trigger would keep meeting the solid shapes of the very body it moves
        // with.
        object.setIgnoreCollisionCheck(aBody->_proxy->object.get(), true);
        aBody->_proxy->triggers.push_back(&aCollider);
    } else {
        // Asleep: skipped by the per-step bounds update; moving bodies still meet it.
        p.group = trigger ? Group::TRIGGER : Group::STATIC;
        object.forceActivationState(ISLAND_SLEEPING);
    }
    p.mask = MaskOf(p.group);
    p.shapes.push_back(std::move(built));
    p.colliders.push_back(&aCollider);
    // The index the proxy gets from the push_back below; DestroyProxy relies on it.
    p.slot = _statics.size();
    aCollider._proxy = &p;
    AddToWorld(p);
    _statics.push_back(std::move(proxy));
}

// Joints -----------------------------------------------------------------------------

void PhysicsWorld::AddJoint(FixedJoint& aJoint) {
    // The link starts without a constraint; FlushJoints makes one when both bodies are live.
    _joints.push_back({&aJoint, nullptr, nullptr, nullptr});
    aJoint._registered = true;
    aJoint._dirty = true;
}

void PhysicsWorld::RemoveJoint(FixedJoint& aJoint) {
    for (auto it = _joints.begin(); it != _joints.end(); ++it) {
        if (it->joint == &aJoint) {
            if (it->constraint) {
                _dynamics->removeConstraint(it->constraint.get());
            }
            _joints.erase(it);
            break;
        }
    }
    aJoint._registered = false;
}

// Drops the constraints but keeps the links, so if the body comes back FlushJoints joins the pair
// again at the poses they have by then.
void PhysicsWorld::DropJointsOf(const Proxy& aProxy) {
    for (JointLink& link : _joints) {
        if (link.constraint && (link.a == &aProxy || link.b == &aProxy)) {
            _dynamics->removeConstraint(link.constraint.get());
            link.constraint.reset();
            link.a = link.b = nullptr;
        }
    }
}

// Compares each joint with the bodies it names now and remakes the constraint if the joint is
// dirty or either proxy changed. A missing body on either side, or a joint from a body to itself,
// leaves no constraint.
void PhysicsWorld::FlushJoints() {
    for (JointLink& link : _joints) {
        FixedJoint& joint = *link.joint;
        const Rigidbody* own = joint.Object().Get<Rigidbody>();
        Proxy* a = own != nullptr ? own->_proxy : nullptr;
        const Rigidbody* connected = joint.ConnectedBody();
        Proxy* b = connected != nullptr ? connected->_proxy : nullptr;
        const bool wanted = a != nullptr && b != nullptr && a != b;
        if (link.constraint && (joint._dirty || !wanted || link.a != a || link.b != b)) {
            _dynamics->removeConstraint(link.constraint.get());
            link.constraint.reset();
        }
        if (!link.constraint && wanted) {
            // Hold B where it is now, seen from A.
            const btTransform inA = btTransform::getIdentity();
            // Places A's origin in B's frame, so both frames meet at the current poses and the
            // joint starts without error. Unrotated, with A at x = 0 and B at x = 2, this is a
            // shift of x = -2.
            const btTransform inB =
                b->Rigid()->getWorldTransform().inverse() * a->Rigid()->getWorldTransform();
            link.constraint = MakeFixedConstraint(*a->Rigid(), *b->Rigid(), inA, inB);
            // The second argument turns off collisions between the two joined bodies, which would
            // otherwise push against the joint when they overlap.
            _dynamics->addConstraint(link.constraint.get(), true);
        }
        // Tied to the dirty flag so that the warning comes once per change and not on each step.
        if (own == nullptr && joint._dirty) {
            Diagnostics::Warning("fixed joint on `" + joint.Object().Name() +
                                 "` has no rigid body on its object; it holds nothing");
        }
        link.a = a;
        link.b = b;
        joint._dirty = false;
    }
}

// The step ---------------------------------------------------------------------------

void PhysicsWorld::FlushStructure() {
    // The queue is swapped out before it is walked, so a collider pended during an Attach goes to
    // the next round instead of changing the list in use. Entries whose flag has been cleared are
    // skipped.
    while (!_pending.empty()) {
        std::vector<Collider*> pending;
        pending.swap(_pending);
        for (Collider* collider : pending) {
            if (collider->_pending) {
                Attach(*collider);
            }
        }
    }
    // Runs after the attach loop, so a body is rebuilt once with all its new colliders in place.
    if (_bodiesDirty) {
        _bodiesDirty = false;
        for (auto& proxy : _bodies) {
            if (proxy->shapeDirty) {
                RebuildBody(*proxy);
            }
        }
    }
}

void PhysicsWorld::Restart() {
    FlushStructure();
    // A body sorts by the lowest serial among its solid and trigger colliders: serials 7 and 4
    // give 4. With none it gets the maximum and goes last.
    auto firstSerial = [](const Proxy& aProxy) {
        std::uint64_t first = UINT64_MAX;
        for (const auto* list : {&aProxy.colliders, &aProxy.triggers}) {
            for (const Collider* collider : *list) {
                first = std::min<std::uint64_t>(first, collider->_serial);
            }
        }
        return first;
    };
    std::vector<std::pair<std::uint64_t, Proxy*>> members;
    for (auto* list : {&_bodies, &_statics}) {
        for (auto& proxy : *list) {
            if (proxy->inWorld) {
                members.emplace_back(firstSerial(*proxy), proxy.get());
            }
        }
    }
    // A trigger can tie with the body it follows, since its serial counts for both. The stable
    // sort then keeps the body first, as `_bodies` is gathered before `_statics`.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& aLeft, const auto& aRight) { return aLeft.first < aRight.first; });
    // Out without waking anyone (the poses and sleep states stay as they are).
    for (auto& [serial, proxy] : members) {
        _dynamics->removeCollisionObject(proxy->object.get());
        proxy->inWorld = false;
    }
    // Bullet resets this broadphase only when it holds no objects, so the removal above has to be
    // complete. Resetting the solver restarts its random sequence.
    _broadphase->resetPool(_dispatcher.get());
    _solver->reset();
    for (auto& [serial, proxy] : members) {
        AddToWorld(*proxy);
    }
}

// The order is fixed: shapes are built before poses are handed over, joints measure poses just
// before the simulation, and contacts are gathered from its result. A zero or negative time does
// nothing.
void PhysicsWorld::Step(float aSeconds) {
    if (aSeconds <= 0.0f) {
        return;
    }
    CheckContentVersions();
    FlushStructure();
    SyncBeforeStep(aSeconds);
    FlushJoints();
    // With zero substeps Bullet advances once by exactly `aSeconds`, without splitting the time or
    // keeping a remainder.
    _dynamics->stepSimulation(aSeconds, 0, aSeconds);
    SyncAfterStep();
    CollectPairs();
    DispatchContacts();
}

}  // namespace Platform::PhysicsDetail

namespace Platform::PhysicsDetail {

// Moves the Bullet body and its transform together, waking the body but leaving its velocity as it
// is. The interpolation pose is set too, so that no trace of the old place remains there.
void PhysicsWorld::Teleport(Rigidbody& aBody, const glm::vec3& aPosition,
                            const glm::quat& aRotation) {
    Proxy& p = *aBody._proxy;
    const btTransform pose = ToBt(aPosition, aRotation);
    p.Rigid()->activate();
    p.Rigid()->setWorldTransform(pose);
    p.Rigid()->setInterpolationWorldTransform(pose);
    p.frozenOrigin = pose.getOrigin();
    p.transform->SetPositionAndRotation(aPosition, aRotation);
    // Read back from the transform instead of copied from the arguments, so the synced pose is
    // what the transform itself reports, with any rounding.
    p.syncedPosition = p.transform->Position();
    p.syncedRotation = p.transform->Rotation();
}

}  // namespace Platform::PhysicsDetail
