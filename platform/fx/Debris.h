#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// The rest of a fragment's life. Once `lifetime` seconds (scaled time) have passed and
/// its body rests (asleep, or barely moving), or once twice the lifetime has passed
/// whatever it does, the fragment leaves the physics (its body and colliders go), fades
/// out over `FADE_SECONDS` (its drawn alpha) and is destroyed. A lifetime of 0 or less
/// keeps it for good.
///
/// While it flies, before it first strikes something other than debris, its picture
/// tumbles about its centre at up to `tumble` radians per second (axis and speed from the
/// effects' random stream); on that strike the picture turns back onto the body within
/// `SETTLE_SECONDS`, so what lies on the track is drawn where its collider is. The
/// tumble is drawn only: the body's motion is the physics' alone.
class Debris final : public Component {
public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float SETTLE_SECONDS = 0.15f;
    /// Below these speeds (units and radians per second) a body counts as resting.
    static constexpr float REST_SPEED = 0.2f;
    static constexpr float REST_SPIN = 1.0f;

    float lifetime = 4.0f;
    /// Fastest drawn spin in flight; 0 draws the body as it turns.
    float tumble = 9.0f;

    Debris() = default;

    [[nodiscard]] float Age() const { return _age; }
    /// True from the moment the fragment left the physics until it is gone.
    [[nodiscard]] bool IsFading() const { return _fadeLeft >= 0.0f; }
    /// The drawn turn on top of the body's own rotation (identity once settled).
    [[nodiscard]] const glm::quat& DrawnTurn() const { return _turn; }

    void Update() override;
    void OnCollisionEnter(const Collision& aCollision) override;

    static void Describe(TypeBuilder<Debris>& aType);

private:
    [[nodiscard]] bool IsResting() const;
    void LeaveThePhysics();
    void Tumble(float aStep);
    void Draw();

    float _age = 0.0f;
    float _fadeLeft = -1.0f;  // seconds of fading left; negative before the fade
    glm::vec3 _axis{0.0f};    // drawn spin axis times its speed; zero until the first frame
    glm::quat _turn{1.0f, 0.0f, 0.0f, 0.0f};
    float _settleLeft = -1.0f;  // seconds left to turn back; negative while flying
    bool _struck = false;
};

}  // namespace Platform
