#include "platform/fx/Debris.h"

#include <glm/geometric.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace Platform {

void Debris::Update() {
    if (lifetime <= 0.0f) {
        return;
    }
    const float step = Time::DeltaTime();
    _age += step;
    if (!IsFading()) {
        if (_age < lifetime || (_age < 2.0f * lifetime && !IsResting())) {
            return;
        }
        LeaveThePhysics();
        return;
    }
    _fadeLeft -= step;
    if (_fadeLeft <= 0.0f) {
        World::Destroy(Object());
        return;
    }
    Transform().LocalScale(_fullScale * (_fadeLeft / FADE_SECONDS));
}

bool Debris::IsResting() const {
    const auto* body = Object().Get<Rigidbody>();
    if (body == nullptr || body->IsSleeping()) {
        return true;
    }
    return glm::length(body->Velocity()) < REST_SPEED &&
           glm::length(body->AngularVelocity()) < REST_SPIN;
}

void Debris::LeaveThePhysics() {
    for (Collider* collider : Object().GetAll<Collider>()) {
        World::Destroy(*collider);
    }
    if (auto* body = Object().Get<Rigidbody>()) {
        World::Destroy(*body);
    }
    _fullScale = Transform().LocalScale();
    _fadeLeft = FADE_SECONDS;
}

}  // namespace Platform
