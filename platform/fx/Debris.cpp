/*
 * Ages a fragment through flight, rest and fade, then destroys its object. Update advances the age
 * and a spin that is only drawn, the rigid body's rotation staying untouched. Once the piece is
 * old enough it gives up its physics and fades out. A collision with something other than debris
 * ends the spin and eases the drawing back to the body's real pose.
 */
#include "platform/fx/Debris.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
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
    Tumble(step);
    if (!IsFading()) {
        // With a lifetime of 2, a resting piece starts to fade at 2 seconds and one still moving
        // at 4, so none stays for ever.
        if (_age >= lifetime && (_age >= 2.0f * lifetime || IsResting())) {
            LeaveThePhysics();
        }
        Draw();
        return;
    }
    _fadeLeft -= step;
    if (_fadeLeft <= 0.0f) {
        World::Destroy(Object());
        return;
    }
    Draw();
}

void Debris::OnCollisionEnter(const Collision& aCollision) {
    // Neighbouring fragments touch as they part; only a strike on something else ends
    // the flight.
    if (!_struck && aCollision.object != nullptr && aCollision.object->Get<Debris>() == nullptr) {
        _struck = true;
        _settleLeft = SETTLE_SECONDS;
    }
}

void Debris::Tumble(float aStep) {
    if (tumble <= 0.0f || aStep <= 0.0f) {
        return;
    }
    if (!_struck) {
        // A zero axis means none is drawn yet. Its direction is the spin axis and its length the
        // speed, between half and all of `tumble`.
        if (_axis == glm::vec3(0.0f)) {
            RandomStream& random = Random::Effects();
            _axis = random.OnUnitSphere() * random.Range(0.5f, 1.0f) * tumble;
        }
        const float speed = glm::length(_axis);
        // Normalised every step, so rounding does not build up into a distorted picture.
        _turn = glm::normalize(glm::angleAxis(speed * aStep, _axis / speed) * _turn);
    } else if (_settleLeft > 0.0f) {
        // Taking the step's share of the time left gives an even turn: with 0.4 s left and steps
        // of 0.1, the shares are 1/4, 1/3, 1/2 and 1.
        _turn = glm::slerp(_turn, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                           std::min(aStep / _settleLeft, 1.0f));
        _settleLeft -= aStep;
        if (_settleLeft <= 0.0f) {
            _turn = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        }
    }
}

void Debris::Draw() {
    auto* renderer = Object().Get<Renderer>();
    if (renderer == nullptr) {
        return;
    }
    if (_turn == glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        // Set even without a turn, to clear the last tumbling matrix.
        renderer->DrawnTransform(glm::mat4(1.0f));
    } else {
        // Turned about the fragment's centre, where its object stands.
        const glm::vec3 centre = Transform().Position();
        // Applied from right to left: centre to the origin, turn, and back.
        renderer->DrawnTransform(glm::translate(glm::mat4(1.0f), centre) * glm::mat4_cast(_turn) *
                                 glm::translate(glm::mat4(1.0f), -centre));
    }
    renderer->DrawnAlpha(IsFading() ? _fadeLeft / FADE_SECONDS : 1.0f);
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
    // From here the piece is only a picture: nothing can hit it or rest on it while it fades.
    for (Collider* collider : Object().GetAll<Collider>()) {
        World::Destroy(*collider);
    }
    if (auto* body = Object().Get<Rigidbody>()) {
        World::Destroy(*body);
    }
    _fadeLeft = FADE_SECONDS;
}

}  // namespace Platform
