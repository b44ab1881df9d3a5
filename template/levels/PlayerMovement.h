#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace Platform

namespace Tovrik {

class HealthBarController;
class TouchStickController;

/// The joystick-driven character of the template's levels. Before the first frame it
/// measures its distance to `target` and requests a player's health bar (or on the first
/// frame the menu is there: a level opened alone starts before the main scene brings the
/// menu in). Every frame the bar follows it (at `healthBarOffset`) showing `Health` / 100,
/// and its body's velocity becomes the stick's direction (x, 0, y) turned by the main
/// camera's rotation, times `movementSpeed`, flat: the vertical velocity is 0 every frame.
/// The first touch of the stick (the lobby's start) brings the controls up: the stick is
/// made visible and the health bars shown, which the bootstrap left invisible and hidden
/// and the level's end puts away again. The bar is released when the character goes. The
/// touch stick and the health bars are the menu's, looked up when used (they are the
/// menu's to destroy); without them the character stands still.
class PlayerMovement : public Platform::Component {
public:
    static constexpr float FULL_HEALTH = 100.0f;

    float movementSpeed = 2.8f;
    glm::vec3 healthBarOffset{0.0f, 0.75f, 0.0f};
    Platform::Ref<Platform::Transform> target;

    [[nodiscard]] float Health() const { return _health; }
    void Health(float aValue) { _health = aValue; }
    /// The distance to `target` at the start.
    [[nodiscard]] float TotalDist() const { return _totalDist; }
    [[nodiscard]] int HealthBarIndex() const { return _healthBarIndex; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(Platform::TypeBuilder<PlayerMovement>& aType);

private:
    void ShowControlsOnFirstTouch(HealthBarController* aBars, TouchStickController* aStick);

    Platform::Ref<Platform::Transform> _t;
    Platform::Ref<Platform::Rigidbody> _body;
    int _healthBarIndex = -1;
    float _totalDist = 0.0f;
    float _health = FULL_HEALTH;
    bool _areControlsShown = false;
};

}  // namespace Tovrik
