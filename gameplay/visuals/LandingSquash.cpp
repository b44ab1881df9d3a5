/*
 * Deforms the ball's drawn shape after a hard contact and lets it spring back. A collision sets
 * the normal, the depth and an age of zero; LateUpdate then advances the age and sends the current
 * flattening to the renderers that Start gathered. A negative age means no squash is running, and
 * whatever ends one also has to draw the identity once.
 */
#include "gameplay/visuals/LandingSquash.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "platform/physics/Collision.h"
#include "platform/render/Renderer.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace {

/// The squash at `aPart` (0..1) of its time: flattest at the landing, a stretch of a
/// quarter as much halfway, round at the end.
float Curve(float aPart) {
    // The cosine passes zero at 0.25 and 0.75 of the time, and the squared factor fades the swing
    // so that it ends at exactly 0.
    const float left = 1.0f - aPart;
    return left * left * std::cos(2.0f * std::numbers::pi_v<float> * aPart);
}

}  // namespace

float LandingSquash::Flattening() const {
    if (_age < 0.0f) {
        return 0.0f;
    }
    // With the default duration of 0.3 s and an amount of 0.16, an age of 0.15 s gives 0.16 ×
    // −0.25 = −0.04, a slight stretch. The lower bound on the duration avoids a division by zero.
    return _amount * Curve(std::clamp(_age / std::max(duration, 1e-3f), 0.0f, 1.0f));
}

void LandingSquash::Start() {
    _renderers.clear();
    for (Platform::Renderer* renderer : Object().GetAll<Platform::Renderer>()) {
        _renderers.emplace_back(renderer);
    }
    for (const auto& part : parts) {
        if (const Platform::SceneObject* object = part.Get()) {
            for (Platform::Renderer* renderer :
                 object->GetAllInChildren<Platform::Renderer>(true)) {
                _renderers.emplace_back(renderer);
            }
        }
    }
}

void LandingSquash::OnCollisionEnter(const Platform::Collision& aCollision) {
    const float impulse = glm::length(aCollision.impulse);
    if (impulse <= minImpulse) {
        return;
    }
    glm::vec3 normal(0.0f);
    for (const Platform::ContactPoint& contact : aCollision.contacts) {
        normal += contact.normal;
    }
    // Normals that cancel each other out also end here, since a near-zero sum cannot be
    // normalized.
    if (glm::length(normal) < 1e-4f) {
        normal = aCollision.impulse;  // no contact points: the push tells the direction
    }
    // With the defaults an impulse of 5 gives 0.16 × 0.5 = 0.08, and anything from 10 up gives the
    // full 0.16.
    const float amount = depth * std::clamp(impulse / std::max(fullImpulse, 1e-3f), 0.0f, 1.0f);
    // A lighter knock during a deeper squash leaves it be.
    if (amount < Flattening()) {
        return;
    }
    _normal = glm::normalize(normal);
    _amount = amount;
    _age = 0.0f;
}

void LandingSquash::LateUpdate() {
    if (_age < 0.0f) {
        return;
    }
    _age += Platform::Time::DeltaTime();
    if (_age >= duration) {
        // Later frames return at the top, so the round shape has to be restored now or the last
        // deformation would stay.
        _age = -1.0f;
        Apply(0.0f);
        return;
    }
    Apply(Flattening());
}

void LandingSquash::OnDisable() {
    _age = -1.0f;
    Apply(0.0f);
}

void LandingSquash::Apply(float aFlattening) {
    glm::mat4 drawn(1.0f);
    if (aFlattening != 0.0f) {
        // Along the normal × (1 − f), across it × 1/√(1 − f): the volume stays.
        const float along = 1.0f - aFlattening;
        // The flattening must stay below 1 for this root: 0.16 gives 0.84 along and about 1.091
        // across, and 0.84 × 1.091² is 1.
        const float across = 1.0f / std::sqrt(along);
        const glm::mat3 normalPart = glm::outerProduct(_normal, _normal);
        // The outer product of the unit normal keeps the part along it, and the identity minus
        // that keeps the part across.
        const glm::mat3 shape = along * normalPart + across * (glm::mat3(1.0f) - normalPart);
        const glm::vec3 centre = Transform().Position();
        drawn = glm::translate(glm::mat4(1.0f), centre) * glm::mat4(shape) *
                glm::translate(glm::mat4(1.0f), -centre);
    }
    for (const auto& renderer : _renderers) {
        if (Platform::Renderer* live = renderer.Get()) {
            live->DrawnTransform(drawn);
        }
    }
}

void LandingSquash::Describe(Platform::TypeBuilder<LandingSquash>& aType) {
    aType.Name("LandingSquash")
        .Field("minImpulse", &LandingSquash::minImpulse)
        .Field("fullImpulse", &LandingSquash::fullImpulse)
        .Field("depth", &LandingSquash::depth)
        .Field("duration", &LandingSquash::duration)
        .Field("parts", &LandingSquash::parts);
}
