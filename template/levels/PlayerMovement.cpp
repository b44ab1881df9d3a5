/*
 * Turns the touch stick into body velocity each frame and keeps one health bar above the
 * character. Awake caches the transform and body that Update reads, Start measures the goal
 * distance and asks for a bar, and OnDestroy gives the bar back. Menu controllers are looked up
 * afresh on each use and may be null, so each use is guarded.
 */
#include "template/levels/PlayerMovement.h"

#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/hud/HealthBarController.h"
#include "template/ui/hud/TouchStickController.h"

namespace Tovrik {

void PlayerMovement::Awake() {
    _t = &Transform();
    _body = Object().Get<Platform::Rigidbody>();
}

void PlayerMovement::Start() {
    // Straight-line distance, taken once: from (0, 0, 0) to a target at (3, 0, 4) it is 5. Without
    // a target it stays 0.
    if (const Platform::Transform* goal = target.Get()) {
        _totalDist = glm::distance(Transform().Position(), goal->Position());
    }
    if (HealthBarController* bars = MenuController<HealthBarController>()) {
        _healthBarIndex = bars->RequestBar(HealthBarKind::Player);
    }
}

void PlayerMovement::ShowControlsOnFirstTouch(HealthBarController* aBars,
                                              TouchStickController* aStick) {
    // The flag latches on the first touch, so later frames leave here and cannot undo a hide made
    // elsewhere.
    if (_areControlsShown || aStick == nullptr || !aStick->IsTouched()) {
        return;
    }
    _areControlsShown = true;
    aStick->SetVisible(true);
    if (aBars != nullptr) {
        aBars->Show();
    }
}

void PlayerMovement::Update() {
    const Platform::Transform* own = _t.Get();
    if (own == nullptr) {
        return;
    }
    HealthBarController* bars = MenuController<HealthBarController>();
    if (bars != nullptr) {
        // A level opened alone starts before the main scene brings the menu in.
        if (_healthBarIndex < 0) {
            _healthBarIndex = bars->RequestBar(HealthBarKind::Player);
        }
        // The bar takes a fraction, so a health of 50 is sent as 0.5. The value is not clamped
        // here.
        bars->UpdateBarWorld(_healthBarIndex, _health / FULL_HEALTH,
                             own->Position() + healthBarOffset);
    }
    TouchStickController* stick = MenuController<TouchStickController>();
    // Runs before the body check, so a character without a Rigidbody still brings the controls up.
    ShowControlsOnFirstTouch(bars, stick);
    Platform::Rigidbody* body = _body.Get();
    if (body == nullptr) {
        return;
    }
    // A missing stick gives a zero direction instead of an early return, so the velocity is still
    // written and the body stops.
    const glm::vec2 direction = stick != nullptr ? stick->Direction() : glm::vec2(0.0f);
    const Platform::Camera* camera = Platform::Camera::Main();
    // The glm constructor takes w first, so this fallback is the identity rotation.
    const glm::quat rotation =
        camera != nullptr ? camera->Transform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The stick's y becomes world z. With the camera turned 90 degrees about y, a stick of (0, 1)
    // rotates to (1, 0, 0), and at speed 2.8 the velocity is (2.8, 0, 0).
    const glm::vec3 rotated = rotation * glm::vec3(direction.x, 0.0f, direction.y);
    body->Velocity({rotated.x * movementSpeed, 0.0f, rotated.z * movementSpeed});
}

void PlayerMovement::OnDestroy() {
    if (HealthBarController* bars = MenuController<HealthBarController>()) {
        bars->ReleaseBar(_healthBarIndex);
    }
}

void PlayerMovement::Describe(Platform::TypeBuilder<PlayerMovement>& aType) {
    aType.Name("PlayerMovement")
        .Field("movementSpeed", &PlayerMovement::movementSpeed)
        .Field("healthBarOffset", &PlayerMovement::healthBarOffset)
        .Field("target", &PlayerMovement::target);
}

}  // namespace Tovrik
