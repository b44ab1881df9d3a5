#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// The rest of a fragment's life. Once `lifetime` seconds (scaled time) have passed and
/// its body rests (asleep, or barely moving), or once twice the lifetime has passed
/// whatever it does, the fragment leaves the physics (its body and colliders go), shrinks
/// away over `FADE_SECONDS` and is destroyed. A lifetime of 0 or less keeps it for good.
class Debris final : public Component {
public:
    static constexpr float FADE_SECONDS = 0.5f;
    /// Below these speeds (units and radians per second) a body counts as resting.
    static constexpr float REST_SPEED = 0.2f;
    static constexpr float REST_SPIN = 1.0f;

    float lifetime = 4.0f;

    Debris() = default;

    [[nodiscard]] float Age() const { return _age; }
    /// True from the moment the fragment left the physics until it is gone.
    [[nodiscard]] bool IsFading() const { return _fadeLeft >= 0.0f; }

    void Update() override;

    static void Describe(TypeBuilder<Debris>& aType);

private:
    [[nodiscard]] bool IsResting() const;
    void LeaveThePhysics();

    float _age = 0.0f;
    float _fadeLeft = -1.0f;  // seconds of shrinking left; negative before the fade
    glm::vec3 _fullScale{1.0f};
};

}  // namespace Platform
