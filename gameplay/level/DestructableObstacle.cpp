/*
 * Breaks a body found among the children and throws its fragments about. Awake has to find the
 * body before OnEnable can subscribe to its demolished event; Init prepares the body, and Demolish
 * schedules the break. The event then leads back to DemolishListener, which launches the pieces.
 */
#include "gameplay/level/DestructableObstacle.h"

#include "platform/fx/BreakableBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"

using Platform::Random;

void DestructableObstacle::Awake() {
    Platform::BreakableBody* body = Object().GetInChildren<Platform::BreakableBody>(true);
    rigid = body;
    if (body != nullptr) {
        body->depthLimit = 0;
    }
}

void DestructableObstacle::OnEnable() {
    Platform::BreakableBody* body = rigid.Get();
    // Subscribing twice to the same body would launch each fragment twice.
    if (body == nullptr || _subscribedTo.Get() == body) {
        return;
    }
    _subscription = body->demolished.Subscribe(
        [this](Platform::BreakableBody& aBody) { DemolishListener(aBody); });
    _subscribedTo = body;
}

void DestructableObstacle::OnDisable() {
    // Unsubscribes from the body that was actually subscribed to, as the public `rigid` may have
    // changed since. The handler captures this component, so it must not stay registered.
    if (Platform::BreakableBody* body = _subscribedTo.Get()) {
        body->demolished.Unsubscribe(_subscription);
    }
    _subscribedTo = nullptr;
    _subscription = 0;
}

void DestructableObstacle::Init() {
    Platform::BreakableBody* body = rigid.Get();
    if (!isInitByMethod || body == nullptr) {
        return;
    }
    body->SimulationType(Platform::BreakableBody::DYNAMIC);
    body->Initialize();
    // Initialization runs with the body dynamic even for a static obstacle; it is made static only
    // afterwards.
    if (isStatic) {
        body->SimulationType(Platform::BreakableBody::STATIC);
    }
}

void DestructableObstacle::Demolish() {
    if (!isInitByMethod) {
        return;
    }
    // Set at once, a frame before the body breaks, so a reader of the flag sees the request and
    // not the finished break.
    isReadyToDemolish = true;
    StartRoutine(DemolishNextFrame());
}

Platform::Routine DestructableObstacle::DemolishNextFrame() {
    co_await Platform::NextFrame();
    if (Platform::BreakableBody* body = rigid.Get()) {
        body->Demolish();
    }
}

void DestructableObstacle::DemolishListener(Platform::BreakableBody& aBody) {
    for (Platform::SceneObject* fragment : aBody.Fragments()) {
        fragment->Tag("Untagged");
        auto* body = fragment->Get<Platform::Rigidbody>();
        if (body == nullptr) {
            continue;
        }
        // With the default powers the upward speed lies between 2 and 8, and depth runs from -20
        // to 2, so few fragments fly toward positive depth.
        const glm::vec3 velocity =
            Random::Range(glm::vec3(-1.0f, minYPower, -20.0f), glm::vec3(1.0f, yPower, 2.0f));
        const glm::vec3 spin =
            Random::Range(glm::vec3(-1.0f, 1.0f, -1.0f), glm::vec3(1.0f, 2.0f, 1.0f));
        body->AddForce(velocity, Platform::ForceMode::VelocityChange);
        body->AddTorque(spin, Platform::ForceMode::VelocityChange);
    }
}

void DestructableObstacle::Describe(Platform::TypeBuilder<DestructableObstacle>& aType) {
    aType.Name("DestructableObstacle")
        .Field("minYPower", &DestructableObstacle::minYPower)
        .Field("yPower", &DestructableObstacle::yPower)
        .Field("isInitByMethod", &DestructableObstacle::isInitByMethod)
        .Field("isStatic", &DestructableObstacle::isStatic);
}
