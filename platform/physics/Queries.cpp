// Sphere overlaps and ray casts against the live colliders.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace Platform::PhysicsDetail {

namespace {

// Rays longer than this are cut: float precision is gone far beyond any level anyway.
constexpr float LONGEST_RAY = 100000.0f;

bool OnLayers(const Collider& aCollider, std::uint32_t aLayerMask) {
    return ((aLayerMask >> aCollider.Object().Layer()) & 1u) != 0;
}

/// The collider behind one side of a contact: for a compound, the child directly below
/// the root wrapper (compounds hold convex children only).
Collider* ColliderOf(const btCollisionObjectWrapper& aWrapper) {
    const Proxy& proxy = ProxyOf(*aWrapper.getCollisionObject());
    if (!proxy.compound) {
        return proxy.ColliderAt(0);
    }
    const btCollisionObjectWrapper* at = &aWrapper;
    while (at->m_parent != nullptr && at->m_parent->m_parent != nullptr) {
        at = at->m_parent;
    }
    return at->m_parent != nullptr ? proxy.ColliderAt(at->m_index) : nullptr;
}

/// Candidates from the broad phase: objects whose bounds meet the sphere's and that hold
/// a collider on the masked layers (a compound's children are told apart later).
struct OverlapCandidates final : btBroadphaseAabbCallback {
    std::uint32_t layerMask = 0;
    std::vector<btCollisionObject*>& objects;  // the world's scratch list, reused

    explicit OverlapCandidates(std::vector<btCollisionObject*>& aObjects) : objects(aObjects) {
        objects.clear();
    }

    bool process(const btBroadphaseProxy* aProxy) override {
        auto* object = static_cast<btCollisionObject*>(aProxy->m_clientObject);
        const Proxy& proxy = ProxyOf(*object);
        const bool wanted = std::any_of(
            proxy.colliders.begin(), proxy.colliders.end(),
            [this](const Collider* aCollider) { return OnLayers(*aCollider, layerMask); });
        if (wanted) {
            objects.push_back(object);
        }
        return true;
    }
};

/// Bullet's narrow phase against one convex or compound object: the colliders touched.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::uint32_t layerMask = 0;
    std::vector<Collider*>* found = nullptr;

    btScalar addSingleResult(btManifoldPoint& aPoint, const btCollisionObjectWrapper* aWrap0,
                             int /*aPart0*/, int /*aIndex0*/,
                             const btCollisionObjectWrapper* aWrap1, int /*aPart1*/,
                             int /*aIndex1*/) override {
        if (aPoint.getDistance() > 0.0f) {
            return 0;
        }
        const btCollisionObjectWrapper* other =
            aWrap0->getCollisionObject() == probe ? aWrap1 : aWrap0;
        Collider* collider = ColliderOf(*other);
        if (collider != nullptr && OnLayers(*collider, layerMask)) {
            found->push_back(collider);
        }
        return 0;
    }
};

struct SphereTouch final : btTriangleCallback {
    btVector3 center{0, 0, 0};
    btScalar radiusSquared = 0;
    bool touched = false;
    btVoronoiSimplexSolver solver;  // for its nearest point on a triangle

    void processTriangle(btVector3* aTriangle, int /*aPart*/, int /*aIndex*/) override {
        if (!touched) {
            btSubSimplexClosestResult nearest;
            solver.closestPtPointTriangle(center, aTriangle[0], aTriangle[1], aTriangle[2],
                                          nearest);
            touched = (nearest.m_closestPointOnSimplex - center).length2() <= radiusSquared;
        }
    }
};

/// Whether the sphere touches a triangle of a mesh object. Queries only need yes or no,
/// so this skips Bullet's per-triangle contact generation (and the contact smoothing)
/// and stops testing at the first touching triangle.
bool SphereTouchesMesh(const btCollisionObject& aMesh, const btVector3& aCenter, btScalar aRadius) {
    SphereTouch touch;
    touch.center = aMesh.getWorldTransform().invXform(aCenter);
    touch.radiusSquared = aRadius * aRadius;
    const btVector3 reach(aRadius, aRadius, aRadius);
    static_cast<const btConcaveShape*>(aMesh.getCollisionShape())
        ->processAllTriangles(&touch, touch.center - reach, touch.center + reach);
    return touch.touched;
}

struct RayCallback final : btCollisionWorld::RayResultCallback {
    RaycastFilter filter;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};

    [[nodiscard]] bool Meets(const Collider& aCollider) const {
        return OnLayers(aCollider, filter.layerMask) &&
               (filter.hitTriggers || !aCollider.IsTrigger()) &&
               (filter.ignoredBody == nullptr ||
                aCollider.AttachedRigidbody() != filter.ignoredBody);
    }

    bool needsCollision(btBroadphaseProxy* aProxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(aProxy->m_clientObject);
        const Proxy& proxy = ProxyOf(*object);
        if (proxy.compound) {
            return true;  // children are told apart per hit
        }
        const Collider* only = proxy.ColliderAt(0);
        return only != nullptr && Meets(*only);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& aResult,
                             bool aNormalInWorldSpace) override {
        const Proxy& proxy = ProxyOf(*aResult.m_collisionObject);
        // For compounds Bullet reports the child index as the triangle index.
        const int child = proxy.compound && aResult.m_localShapeInfo != nullptr
                              ? aResult.m_localShapeInfo->m_triangleIndex
                              : 0;
        Collider* hit = proxy.ColliderAt(child);
        if (hit == nullptr || !Meets(*hit) ||
            aResult.m_hitFraction > m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = aResult.m_hitFraction;
        m_collisionObject = aResult.m_collisionObject;
        collider = hit;
        normal = aNormalInWorldSpace ? aResult.m_hitNormalLocal
                                     : aResult.m_collisionObject->getWorldTransform().getBasis() *
                                           aResult.m_hitNormalLocal;
        return aResult.m_hitFraction;
    }
};

}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& aCenter, float aRadius,
                                                   std::uint32_t aLayerMask) {
    std::vector<Collider*> found;
    OverlapSphere(aCenter, aRadius, aLayerMask, found);
    return found;
}

void PhysicsWorld::OverlapSphere(const glm::vec3& aCenter, float aRadius,
                                 std::uint32_t aLayerMask, std::vector<Collider*>& aFound) {
    aFound.clear();
    if (!(aRadius >= 0.0f)) {
        return;
    }
    FlushStructure();
    const btVector3 center = ToBt(aCenter);
    const btVector3 reach(aRadius, aRadius, aRadius);
    OverlapCandidates candidates(_overlapCandidates);
    candidates.layerMask = aLayerMask;
    _broadphase->aabbTest(center - reach, center + reach, candidates);
    if (candidates.objects.empty()) {
        return;
    }
    btSphereShape sphere(aRadius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
    OverlapCallback callback;
    callback.probe = &probe;
    callback.layerMask = aLayerMask;
    callback.found = &aFound;
    for (btCollisionObject* object : candidates.objects) {
        // Triangle meshes are only ever a root shape, never a compound's child.
        if (object->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
            if (SphereTouchesMesh(*object, center, aRadius)) {
                aFound.push_back(ProxyOf(*object).ColliderAt(0));
            }
        } else {
            _dynamics->contactPairTest(&probe, object, callback);
        }
    }
    std::sort(aFound.begin(), aFound.end(), [](const Collider* aLeft, const Collider* aRight) {
        return aLeft->_serial < aRight->_serial;
    });
    aFound.erase(std::unique(aFound.begin(), aFound.end()), aFound.end());
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& aOrigin,
                                                const glm::vec3& aDirection, float aMaxDistance,
                                                const RaycastFilter& aFilter) {
    FlushStructure();
    const float length = std::min(aMaxDistance, LONGEST_RAY);
    const glm::vec3 to = aOrigin + glm::normalize(aDirection) * length;
    RayCallback callback;
    callback.filter = aFilter;
    _dynamics->rayTest(ToBt(aOrigin), ToBt(to), callback);
    if (callback.collider == nullptr) {
        return std::nullopt;
    }
    const float fraction = callback.m_closestHitFraction;
    RaycastHit hit;
    hit.point = aOrigin + (to - aOrigin) * fraction;
    hit.normal = glm::normalize(ToGlm(callback.normal));
    hit.distance = length * fraction;
    hit.collider = callback.collider;
    return hit;
}

}  // namespace Platform::PhysicsDetail
