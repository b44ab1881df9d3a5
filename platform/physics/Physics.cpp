/*
 * Checks the arguments of gravity changes and scene queries before passing them to the current
 * physics world. Gravity and the simulating flag live in the current PhysicsState, so both can be
 * set while there is no world; queries then find nothing. The OverlapSphere that fills a list does
 * the work for the other overload and for CheckSphere.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/base/Diagnostics.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

namespace {

bool IsFinite(const glm::vec3& aValue) {
    return std::isfinite(aValue.x) && std::isfinite(aValue.y) && std::isfinite(aValue.z);
}

}  // namespace

glm::vec3 Physics::Gravity() {
    return Current<PhysicsState>::Get().gravity;
}

bool Physics::AutoSimulation() {
    return Current<PhysicsState>::Get().simulating;
}

// Only a change from off to on restarts the world, so turning on what is already on leaves a
// running simulation alone.
void Physics::AutoSimulation(bool aOn) {
    PhysicsState& state = Current<PhysicsState>::Get();
    if (aOn && !state.simulating && state.world) {
        state.world->Restart();
    }
    state.simulating = aOn;
}

void Physics::Gravity(const glm::vec3& aGravity) {
    // One NaN or infinite component rejects the whole vector, before the state or the world is
    // touched.
    if (!IsFinite(aGravity)) {
        Diagnostics::Error("gravity must be finite; it stays as it was");
        return;
    }
    Current<PhysicsState>::Get().gravity = aGravity;
    if (auto* world = PhysicsDetail::PhysicsWorld::Current()) {
        world->SetGravity(aGravity);
    }
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& aCenter, float aRadius,
                                              std::uint32_t aLayerMask) {
    std::vector<Collider*> found;
    OverlapSphere(aCenter, aRadius, aLayerMask, found);
    return found;
}

void Physics::OverlapSphere(const glm::vec3& aCenter, float aRadius, std::uint32_t aLayerMask,
                            std::vector<Collider*>& aFound) {
    aFound.clear();
    auto* world = PhysicsDetail::PhysicsWorld::Current();
    // The negated comparison makes a NaN radius fail too, while a radius of 0 passes.
    if (world == nullptr || !(aRadius >= 0.0f) || !std::isfinite(aRadius) || !IsFinite(aCenter)) {
        return;
    }
    world->OverlapSphere(aCenter, aRadius, aLayerMask, aFound);
}

bool Physics::CheckSphere(const glm::vec3& aCenter, float aRadius, std::uint32_t aLayerMask) {
    auto* world = PhysicsDetail::PhysicsWorld::Current();
    if (world == nullptr) {
        return false;
    }
    // Borrows the world's own list instead of making a vector per call, and empties it again so
    // that no collider pointers stay behind.
    std::vector<Collider*>& found = world->QueryScratch();
    OverlapSphere(aCenter, aRadius, aLayerMask, found);
    const bool any = !found.empty();
    found.clear();
    return any;
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& aOrigin, const glm::vec3& aDirection,
                                           float aMaxDistance, std::uint32_t aLayerMask) {
    return Raycast(aOrigin, aDirection, aMaxDistance, RaycastFilter{aLayerMask});
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& aOrigin, const glm::vec3& aDirection,
                                           float aMaxDistance, const RaycastFilter& aFilter) {
    auto* world = PhysicsDetail::PhysicsWorld::Current();
    const float length = glm::length(aDirection);
    // The negated comparisons also turn away NaN, while an infinite distance passes. The direction
    // need not have unit length: (0, 0, 5) has length 5 and is handed on unscaled.
    if (world == nullptr || !(length > 1e-12f) || !std::isfinite(length) || !IsFinite(aOrigin) ||
        !(aMaxDistance > 0.0f)) {
        return std::nullopt;
    }
    return world->Raycast(aOrigin, aDirection, aMaxDistance, aFilter);
}

}  // namespace Platform
