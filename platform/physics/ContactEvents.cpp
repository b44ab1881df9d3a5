// Trigger enter/exit and collision enter after each step, from Bullet's contact manifolds.
#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Platform::PhysicsDetail {

namespace {

// Builds the same key whichever side comes first, since the smaller serial always fills the upper
// 32 bits: serials 7 and 3 give (3 << 32) | 7, as do 3 and 7.
std::uint64_t PairKey(std::uint32_t aA, std::uint32_t aB) {
    const auto [low, high] = std::minmax(aA, aB);
    return (static_cast<std::uint64_t>(low) << 32) | high;
}

// A change found while comparing steps, kept until the callbacks run. The colliders are held as
// `Ref`s because an earlier callback may destroy them; the two records stay empty for trigger
// events.
struct Event {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    Kind kind;
    Ref<Collider> a;
    Ref<Collider> b;
    Collision forA;
    Collision forB;
};

// Uses the velocity saved before the step, because by now the solver has already changed the live
// one. Anything that is not a body counts as being at rest.
glm::vec3 VelocityBefore(const btCollisionObject& aObject) {
    const Proxy& proxy = ProxyOf(aObject);
    return proxy.kind == ProxyKind::Body ? proxy.velocityBeforeStep : glm::vec3(0.0f);
}

/// The two sides' records of a collision that began in this step's manifold.
void DescribeCollision(const btPersistentManifold& aManifold, Collider& aA, Collider& aB,
                       Collision& aForA, Collision& aForB) {
    btVector3 impulseOnA(0, 0, 0);
    for (int i = 0; i < aManifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = aManifold.getContactPoint(i);
        // Bullet's normal points from B to A: the push A receives.
        impulseOnA += point.m_normalWorldOnB * point.getAppliedImpulse() +
                      point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                      point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2;
        // The two surfaces' points differ while the shapes overlap or hover apart, so both sides
        // are given the midpoint.
        const glm::vec3 at =
            ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        const glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
        aForA.contacts.push_back({at, normal, point.getDistance(), &aA, &aB});
        aForB.contacts.push_back({at, -normal, point.getDistance(), &aB, &aA});
    }
    // Body 0 must be A's side here; `CollectPairs` ensures it by taking `a` from body 0 and `b`
    // from body 1.
    const glm::vec3 velocityA = VelocityBefore(*aManifold.getBody0());
    const glm::vec3 velocityB = VelocityBefore(*aManifold.getBody1());
    aForA.collider = &aB;
    aForA.rigidbody = aB.AttachedRigidbody();
    aForA.object = &aB.Object();
    aForA.impulse = ToGlm(impulseOnA);
    // If A moves at 3 along x into a static B, A's record says -3 and B's says +3.
    aForA.relativeVelocity = velocityB - velocityA;
    aForB.collider = &aA;
    aForB.rigidbody = aA.AttachedRigidbody();
    aForB.object = &aA.Object();
    aForB.impulse = -aForA.impulse;
    aForB.relativeVelocity = velocityA - velocityB;
}

/// Calls `aCall` on the live components of the collider's object and, for a collider on
/// a child of its body, of the body's object.
template <class Call>
void SendTo(Collider& aCollider, Rigidbody* aBody, Call aCall) {
    // The second slot stays null when the body sits on the collider's own object, so that object's
    // components are not called twice.
    SceneObject* objects[2] = {&aCollider.Object(), nullptr};
    if (aBody != nullptr && &aBody->Object() != objects[0]) {
        objects[1] = &aBody->Object();
    }
    // The receivers are gathered before the first call, so a callback that adds or removes
    // components cannot disturb the loop over them.
    std::vector<Ref<Component>> receivers;
    for (SceneObject* object : objects) {
        if (object == nullptr) {
            continue;
        }
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled()) {
                receivers.emplace_back(component.get());
            }
        }
    }
    // A callback may switch off or destroy the others: ask again before each call.
    for (const Ref<Component>& receiver : receivers) {
        if (Component* component = receiver.Get(); component && component->IsActiveAndEnabled()) {
            aCall(*component);
        }
    }
}

}  // namespace

// A binary search, so `_pairs` must be sorted by key. While `CollectPairs` runs it still holds the
// previous step's pairs.
bool PhysicsWorld::WasTouching(std::uint64_t aKey) const {
    const auto found = std::lower_bound(
        _pairs.begin(), _pairs.end(), aKey,
        [](const Pair& aPair, std::uint64_t aValue) { return aPair.key < aValue; });
    return found != _pairs.end() && found->key == aKey;
}

// Fills `_current` with the pairs touching after this step, sorted and without duplicates. It must
// run before `DispatchContacts`, which compares that list with `_pairs` and then replaces it.
void PhysicsWorld::CollectPairs() {
    _current.clear();
    const int count = _dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        // Bullet can keep a manifold for two objects that are merely near each other, with no
        // contact points in it.
        if (points == 0) {
            continue;
        }
        const Proxy& proxyA = ProxyOf(*manifold->getBody0());
        const Proxy& proxyB = ProxyOf(*manifold->getBody1());
        const btManifoldPoint& first = manifold->getContactPoint(0);
        // The first point's indices choose the collider on each side for the whole manifold.
        Collider* a = proxyA.ColliderAt(first.m_index0);
        Collider* b = proxyB.ColliderAt(first.m_index1);
        // Colliders of one body do not report each other; two without a body both hold null, hence
        // the null test before comparing.
        if (a == nullptr || b == nullptr || (a->_body != nullptr && a->_body == b->_body)) {
            continue;
        }
        const bool trigger = proxyA.kind == ProxyKind::Trigger || proxyB.kind == ProxyKind::Trigger;
        const std::uint64_t key = PairKey(a->_serial, b->_serial);
        // A trigger holds what overlaps it. Solid pairs begin touching when a point
        // overlaps or pushes, and stay touching while Bullet keeps any point, so
        // resting contacts that hover around zero do not enter again and again.
        bool touching = false;
        for (int j = 0; j < points && !touching; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // A point 0.01 apart with a positive impulse starts a solid contact but does not count
            // for a trigger, which needs a distance of zero or less.
            touching =
                point.getDistance() <= 0.0f || (!trigger && point.getAppliedImpulse() > 0.0f);
        }
        if (touching || (!trigger && WasTouching(key))) {
            _current.push_back({key, a, b, manifold, trigger});
        }
    }
    // Both the merge in `DispatchContacts` and the search in `WasTouching` depend on this order.
    std::sort(_current.begin(), _current.end(),
              [](const Pair& aLeft, const Pair& aRight) { return aLeft.key < aRight.key; });
    // Two objects may share several manifolds. Sorting has put equal keys side by side, so one
    // record per pair remains and the pair enters once.
    _current.erase(
        std::unique(_current.begin(), _current.end(),
                    [](const Pair& aLeft, const Pair& aRight) { return aLeft.key == aRight.key; }),
        _current.end());
}

// Walks the old and new sorted lists together to find what changed, then calls the components.
// With old keys 2 and 5 and new keys 5 and 9, pair 2 has ended, 5 continues silently and 9 has
// begun.
void PhysicsWorld::DispatchContacts() {
    std::vector<Event> events;
    auto before = _pairs.begin();
    auto now = _current.begin();
    while (before != _pairs.end() || now != _current.end()) {
        if (now == _current.end() || (before != _pairs.end() && before->key < now->key)) {
            // Solid pairs end without an event.
            if (before->trigger) {
                events.push_back({Event::Kind::TriggerExit, before->a, before->b, {}, {}});
            }
            ++before;
        } else if (before == _pairs.end() || now->key < before->key) {
            Event event{now->trigger ? Event::Kind::TriggerEnter : Event::Kind::CollisionEnter,
                        now->a,
                        now->b,
                        {},
                        {}};
            if (!now->trigger) {
                // The manifold is read now, before any callback can alter the simulation it
                // belongs to.
                DescribeCollision(*now->manifold, *now->a, *now->b, event.forA, event.forB);
            }
            events.push_back(std::move(event));
            ++now;
        } else {
            ++before;
            ++now;
        }
    }
    // The new pairs are stored before the callbacks, so a `ForgetPairs` during one edits the list
    // that the next step will compare against.
    _pairs.swap(_current);
    _current.clear();

    for (Event& event : events) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? event.a : event.b).Get();
            Collider* other = (side == 0 ? event.b : event.a).Get();
            // Checked again for the second side, since the first side's callbacks may have
            // destroyed a collider or taken it out of the simulation (serial 0). Either way the
            // rest of the event is dropped.
            if (self == nullptr || other == nullptr || self->_serial == 0 || other->_serial == 0) {
                break;
            }
            const Collision& record = side == 0 ? event.forA : event.forB;
            SendTo(*self, self->_body, [&](Component& aComponent) {
                switch (event.kind) {
                    case Event::Kind::TriggerEnter:
                        aComponent.OnTriggerEnter(*other);
                        break;
                    case Event::Kind::TriggerExit:
                        aComponent.OnTriggerExit(*other);
                        break;
                    case Event::Kind::CollisionEnter:
                        aComponent.OnCollisionEnter(record);
                        break;
                }
            });
        }
    }
}

// Drops the collider's pairs without sending an exit; if it is found touching again later, that
// counts as a new enter. Erasing keeps the remaining pairs sorted, as `WasTouching` needs.
void PhysicsWorld::ForgetPairs(const Collider& aCollider) {
    std::erase_if(
        _pairs, [&](const Pair& aPair) { return aPair.a == &aCollider || aPair.b == &aCollider; });
}

}  // namespace Platform::PhysicsDetail
