// Sphere overlaps and ray casts against the live colliders.
#include <algorithm>
#include <cmath>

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

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::uint32_t layerMask = 0;
    std::vector<Collider*> found;

    bool needsCollision(btBroadphaseProxy* /*aProxy*/) const override { return true; }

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
            found.push_back(collider);
        }
        return 0;
    }
};

struct RayCallback final : btCollisionWorld::RayResultCallback {
    std::uint32_t layerMask = 0;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* aProxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(aProxy->m_clientObject);
        const Proxy& proxy = ProxyOf(*object);
        if (proxy.compound) {
            return true;  // children are told apart per hit
        }
        const Collider* only = proxy.ColliderAt(0);
        return only != nullptr && OnLayers(*only, layerMask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& aResult,
                             bool aNormalInWorldSpace) override {
        const Proxy& proxy = ProxyOf(*aResult.m_collisionObject);
        // For compounds Bullet reports the child index as the triangle index.
        const int child = proxy.compound && aResult.m_localShapeInfo != nullptr
                              ? aResult.m_localShapeInfo->m_triangleIndex
                              : 0;
        Collider* hit = proxy.ColliderAt(child);
        if (hit == nullptr || !OnLayers(*hit, layerMask) ||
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
    FlushStructure();
    btSphereShape sphere(aRadius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(aCenter)));
    OverlapCallback callback;
    callback.probe = &probe;
    callback.layerMask = aLayerMask;
    _dynamics->contactTest(&probe, callback);
    std::vector<Collider*>& found = callback.found;
    std::sort(found.begin(), found.end(), [](const Collider* aLeft, const Collider* aRight) {
        return aLeft->_serial < aRight->_serial;
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return std::move(found);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& aOrigin,
                                                const glm::vec3& aDirection, float aMaxDistance,
                                                std::uint32_t aLayerMask) {
    FlushStructure();
    const float length = std::min(aMaxDistance, LONGEST_RAY);
    const glm::vec3 to = aOrigin + glm::normalize(aDirection) * length;
    RayCallback callback;
    callback.layerMask = aLayerMask;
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
