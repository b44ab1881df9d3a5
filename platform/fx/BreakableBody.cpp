/*
 * Breaks an object in two stages: Initialize cuts the mesh once and adds a collider and rigid body
 * where they are lacking, and Demolish later turns the stored pieces into scene objects. Two flags
 * keep the order: Demolish does nothing before a successful Initialize, and works once. Fragments
 * that may break again get a component of this same type, one level deeper and prepared on the
 * spot.
 */
#include "platform/fx/BreakableBody.h"

#include <algorithm>
#include <glm/common.hpp>
#include <numeric>
#include <string>

#include "platform/base/Diagnostics.h"
#include "platform/fx/Debris.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Platform {

void BreakableBody::SimulationType(int aType) {
    if (aType != DYNAMIC && aType != STATIC) {
        Diagnostics::Error("breakable body on `" + Object().Name() + "`: simulation type " +
                           std::to_string(aType) + " is not 0 (dynamic) or 4 (static); kept " +
                           std::to_string(_simulationType));
        return;
    }
    _simulationType = aType;
    // Before Initialize the type is only stored, and Initialize applies it; after demolition the
    // rigid body is left as it is.
    if (_initialized && !_demolished) {
        ApplySimulationType();
    }
}

MeshPtr BreakableBody::SourceMesh() const {
    if (mesh) {
        return mesh;
    }
    if (const auto* renderer = Object().Get<MeshRenderer>()) {
        return renderer->Mesh();
    }
    return nullptr;
}

void BreakableBody::Initialize() {
    if (_initialized) {
        return;
    }
    const MeshPtr source = SourceMesh();
    if (!source || !source->IsValid() || source->positions.empty()) {
        Diagnostics::Error("breakable body on `" + Object().Name() +
                           "` has no usable mesh; it cannot break");
        // `_initialized` stays false, so Demolish does nothing and a later call can try again once
        // a mesh is set.
        return;
    }
    _prepared = FractureConvex(*source, fragmentCount, Random::NextUInt());
    if (Object().Get<Collider>() == nullptr) {
        auto& collider = Object().AddComponent<MeshCollider>();
        collider.Convex(true);
        collider.Mesh(source);
    }
    _initialized = true;
    ApplySimulationType();
}

void BreakableBody::ApplySimulationType() {
    auto* body = Object().Get<Rigidbody>();
    if (body == nullptr) {
        body = &Object().AddComponent<Rigidbody>();
        // Only a body made here takes `mass`; one already on the object keeps its own, while the
        // fragments still share out `mass`.
        body->Mass(mass > 0.0f ? mass : 1.0f);
    }
    // Static: held where it stands until it breaks.
    body->IsKinematic(_simulationType == STATIC);
}

void BreakableBody::Demolish() {
    if (!_initialized || _demolished) {
        return;
    }
    // Set before the fragments are made and the event raised, so a handler that calls Demolish
    // again returns at once.
    _demolished = true;
    float totalVolume = 0.0f;
    for (const ConvexFragment& fragment : _prepared) {
        totalVolume += fragment.volume;
    }
    const float wholeMass = mass > 0.0f ? mass : 1.0f;
    for (std::size_t i = 0; i < _prepared.size(); ++i) {
        // Pieces of volume 1 and 3 with a whole mass of 2 get shares 0.25 and 0.75, so masses 0.5
        // and 1.5.
        const float share = totalVolume > 0.0f ? _prepared[i].volume / totalVolume : 1.0f;
        _fragments.emplace_back(
            &MakeFragment(_prepared[i], static_cast<int>(i), wholeMass * share));
    }
    _prepared.clear();
    // Raised once the fragments exist and before the whole is switched off, so handlers can
    // already use Fragments().
    demolished.Raise(*this);
    Object().SetActive(false);
}

SceneObject& BreakableBody::MakeFragment(const ConvexFragment& aFragment, int aIndex, float aMass) {
    Platform::Transform& whole = Transform();
    SceneObject& fragment =
        World::Create(Object().Name() + " Fragment " + std::to_string(aIndex), whole.Parent());
    fragment.Tag(Object().Tag());
    fragment.Layer(Object().Layer());
    Platform::Transform& placement = fragment.Transform();
    placement.LocalScale(whole.LocalScale());
    placement.LocalRotation(whole.LocalRotation());
    // The centre is in mesh space, so it is scaled, then rotated, then moved into the parent's
    // space. Unrotated at (5, 0, 0) with scale 2, a centre of (1, 0, 0) lands at (7, 0, 0).
    placement.LocalPosition(whole.LocalPosition() +
                            whole.LocalRotation() * (whole.LocalScale() * aFragment.centre));

    auto& renderer = fragment.AddComponent<MeshRenderer>(aFragment.mesh);
    if (const auto* original = Object().Get<MeshRenderer>()) {
        renderer.Materials(original->Materials());
    }
    AddFragmentCollider(fragment, aFragment, whole.LocalScale());
    auto& body = fragment.AddComponent<Rigidbody>();
    body.Mass(std::max(aMass, 1e-4f));
    body.CanSleep(true);  // debris at rest costs nothing
    // Fragments inherit motion only from a simulated whole; those of a static one get no starting
    // velocity.
    if (const auto* wholeBody = Object().Get<Rigidbody>(); wholeBody && !wholeBody->IsKinematic()) {
        body.Velocity(wholeBody->Velocity());
        body.AngularVelocity(wholeBody->AngularVelocity());
    }
    // With a limit of 1, the whole at depth 0 makes breakable fragments at depth 1, and theirs are
    // plain pieces. This also ends the recursion through Initialize.
    if (_depth + 1 <= depthLimit) {
        auto& again = fragment.AddComponent<BreakableBody>();
        again.mesh = aFragment.mesh;
        again.fragmentCount = fragmentCount;
        again.depthLimit = depthLimit;
        again.mass = body.Mass();
        again.fragmentLifetime = fragmentLifetime;
        again.boxFragmentSize = boxFragmentSize;
        again._depth = _depth + 1;
        // Called last, because it reads the mesh and count set above and keeps the collider and
        // rigid body already added.
        again.Initialize();
    }
    if (fragmentLifetime > 0.0f) {
        fragment.AddComponent<Debris>().lifetime = fragmentLifetime;
    }
    return fragment;
}

void BreakableBody::AddFragmentCollider(SceneObject& aObject, const ConvexFragment& aFragment,
                                        const glm::vec3& aScale) const {
    const std::vector<glm::vec3>& corners =
        aFragment.points.empty() ? aFragment.mesh->positions : aFragment.points;
    glm::vec3 low(0.0f);
    glm::vec3 high(0.0f);
    if (!corners.empty()) {
        low = high = corners.front();
        for (const glm::vec3& corner : corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // The absolute scale keeps a mirrored object's extents positive; negative ones would pass for
    // small and always get a box.
    const glm::vec3 extent = (high - low) * glm::abs(aScale);
    if (std::max({extent.x, extent.y, extent.z}) < boxFragmentSize) {
        // The size test uses scaled extents, but the box is given in the object's unscaled units,
        // like the mesh. An extent of 0.5 at scale 2 counts as 1.0 and keeps its hull under the
        // default limit of 0.8.
        auto& box = aObject.AddComponent<BoxCollider>();
        box.Center((low + high) * 0.5f);
        box.Size(high - low);
        return;
    }
    auto& collider = aObject.AddComponent<MeshCollider>();
    collider.Convex(true);
    collider.Mesh(aFragment.mesh);
}

std::vector<SceneObject*> BreakableBody::Fragments() const {
    std::vector<SceneObject*> result;
    for (const auto& fragment : _fragments) {
        if (SceneObject* live = fragment.Get()) {
            result.push_back(live);
        }
    }
    return result;
}

}  // namespace Platform
