#pragma once

// Internal: the Bullet world behind the physics components. Nothing outside
// platform/physics includes this header.
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/ShapeBuilder.h"

namespace Platform {
class Collider;
class FixedJoint;
class Rigidbody;
class Transform;
}  // namespace Platform

namespace Platform::PhysicsDetail {

/// Broad-phase groups. Pairs that meet: dynamic with everything; static with body
/// triggers; kinematic with triggers of both kinds; triggers with body triggers.
struct Group {
    static constexpr int DYNAMIC = 1;
    static constexpr int STATIC = 2;
    static constexpr int KINEMATIC = 4;
    static constexpr int TRIGGER = 8;        // trigger without a body
    static constexpr int BODY_TRIGGER = 16;  // trigger that moves with a body
    static constexpr int ALL = 31;
};

enum class ProxyKind { Body, Static, Trigger };

/// One Bullet collision object and what it stands for.
struct Proxy {
    ProxyKind kind = ProxyKind::Static;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    std::vector<BuiltShape> shapes;             // one per entry of `colliders`
    std::unique_ptr<btCompoundShape> compound;  // bodies with several or offset colliders
    std::unique_ptr<btEmptyShape> empty;        // bodies without solid colliders
    /// Solid colliders; a compound's child i is colliders[i]. Static and trigger
    /// proxies hold exactly one.
    std::vector<Collider*> colliders;
    std::vector<Collider*> triggers;  // bodies: the trigger colliders that follow them
    Rigidbody* body = nullptr;        // the body, or the body a trigger follows
    Transform* transform = nullptr;   // the transform that places the object
    glm::vec3 offset{0.0f};           // static and trigger: scaled centre offset
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::size_t slot = 0;
    bool inWorld = false;
    bool shapeDirty = true;
    int group = Group::DYNAMIC;
    int mask = Group::ALL;
    // Bodies: values already handed to Bullet, and what one step needs.
    int appliedConstraints = -1;
    float appliedDrag = -1.0f;
    float appliedAngularDrag = -1.0f;
    float appliedStep = -1.0f;
    glm::vec3 velocityBeforeStep{0.0f};
    btVector3 frozenOrigin{0.0f, 0.0f, 0.0f};
    btVector3 localInertia{0.0f, 0.0f, 0.0f};

    [[nodiscard]] btRigidBody* Rigid() const { return static_cast<btRigidBody*>(object.get()); }
    /// The collider behind a contact or hit on this object's child `aIndex`.
    [[nodiscard]] Collider* ColliderAt(int aIndex) const;
};

/// The simulation: registration of live components, the fixed step, contact callbacks.
class PhysicsWorld {
public:
    /// The runtime's world, created on first use.
    static PhysicsWorld& Instance();
    /// The runtime's world if it exists.
    static PhysicsWorld* Current();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddBody(Rigidbody& aBody);
    void RemoveBody(Rigidbody& aBody);
    /// Mass or kinematic flag changed: update the body now.
    void RefreshMotion(Rigidbody& aBody);
    void RefreshGravity(Rigidbody& aBody);
    /// The body's permission to sleep changed: apply it now.
    void RefreshSleeping(Rigidbody& aBody);
    void AddCollider(Collider& aCollider);
    void RemoveCollider(Collider& aCollider);
    /// A live collider's geometry changed: rebuild it before the next step or query.
    void RebuildCollider(Collider& aCollider);
    void AddJoint(FixedJoint& aJoint);
    void RemoveJoint(FixedJoint& aJoint);
    void SetGravity(const glm::vec3& aGravity);
    /// Sets a body's pose at once, keeping its transform in step.
    void Teleport(Rigidbody& aBody, const glm::vec3& aPosition, const glm::quat& aRotation);

    /// Builds what registrations left pending, so queries and the step see it.
    void FlushStructure();
    void Step(float aSeconds);
    /// Hands Bullet its members again, from an empty broadphase and solver, in the
    /// colliders' order of creation: what came and went before (queries, bodies made and
    /// destroyed) leaves no trace in how the next steps resolve contacts.
    void Restart();

    /// Queries (Queries.cpp); see `Physics`.
    [[nodiscard]] std::vector<Collider*> OverlapSphere(const glm::vec3& aCenter, float aRadius,
                                                       std::uint32_t aLayerMask);
    void OverlapSphere(const glm::vec3& aCenter, float aRadius, std::uint32_t aLayerMask,
                       std::vector<Collider*>& aFound);
    /// A scratch list for queries whose caller only asks whether anything was found.
    [[nodiscard]] std::vector<Collider*>& QueryScratch() { return _queryScratch; }
    [[nodiscard]] std::optional<RaycastHit> Raycast(const glm::vec3& aOrigin,
                                                    const glm::vec3& aDirection, float aMaxDistance,
                                                    const RaycastFilter& aFilter);

    /// The nearest live body on the collider's object or above it.
    [[nodiscard]] static Rigidbody* NearestBody(const Collider& aCollider);

    [[nodiscard]] btDiscreteDynamicsWorld& Dynamics() { return *_dynamics; }

private:
    struct JointLink {
        FixedJoint* joint = nullptr;
        std::unique_ptr<btTypedConstraint> constraint;
        Proxy* a = nullptr;
        Proxy* b = nullptr;
    };
    struct Pair {
        std::uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        btPersistentManifold* manifold = nullptr;
        bool trigger = false;
    };

    // Registration (PhysicsWorld.cpp)
    void Attach(Collider& aCollider);
    void Detach(Collider& aCollider);
    void Pend(Collider& aCollider);
    void RebuildBody(Proxy& aProxy);
    void AddToWorld(Proxy& aProxy);
    void RemoveFromWorld(Proxy& aProxy);
    void MakeColliderProxy(Collider& aCollider, Rigidbody* aBody);
    void DestroyProxy(std::vector<std::unique_ptr<Proxy>>& aList, Proxy& aProxy);
    /// Wakes the sleeping bodies whose bounds meet the object's: what held them up may
    /// be leaving. Triggers hold nothing up and wake nothing.
    void WakeBodiesNear(const btCollisionObject& aObject);
    void DropJointsOf(const Proxy& aProxy);
    void FlushJoints();
    // The step around Bullet's (BodySync.cpp)
    void CheckContentVersions();
    void SyncBeforeStep(float aSeconds);
    void SyncAfterStep();
    // Contact callbacks (ContactEvents.cpp)
    void CollectPairs();
    void DispatchContacts();
    void ForgetPairs(const Collider& aCollider);
    [[nodiscard]] bool WasTouching(std::uint64_t aKey) const;

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;

    std::vector<std::unique_ptr<Proxy>> _bodies;
    std::vector<std::unique_ptr<Proxy>> _statics;  // static and trigger colliders
    std::vector<Collider*> _pending;               // live colliders not yet attached
    // Reused by the queries so that a query a frame allocates nothing once warm.
    std::vector<btCollisionObject*> _overlapCandidates;
    std::vector<Collider*> _queryScratch;
    std::vector<JointLink> _joints;
    bool _bodiesDirty = false;
    bool _jointsDirty = false;
    std::vector<Pair> _pairs;  // touching after the last step, by key
    std::vector<Pair> _current;
    std::uint32_t _nextSerial = 1;
};

/// The proxy behind a Bullet object.
inline Proxy& ProxyOf(const btCollisionObject& aObject) {
    return *static_cast<Proxy*>(aObject.getUserPointer());
}

}  // namespace Platform::PhysicsDetail
