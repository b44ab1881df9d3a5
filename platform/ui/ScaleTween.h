#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// Plays a scale animation on its own object while enabled (a button's idle pulse):
/// from `from` to `to` over `duration`, once, looping or back and forth. Disabling it
/// stops the animation and puts the scale back to `from`.
class ScaleTween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    glm::vec3 from{1.0f};
    glm::vec3 to{1.1f};
    float duration = 1.0f;
    Ease ease = Ease::InOutSine;
    Style style = Style::PingPong;
    /// Runs on the unscaled clock, so the UI keeps moving while the game is paused.
    bool ignoreTimeScale = true;

    /// Progress of the current run, 0…1 (before easing).
    [[nodiscard]] float Progress() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    /// The fields scene and template files set (see UiTypes.cpp).
    static void Describe(TypeBuilder<ScaleTween>& aType);

private:
    float _time = 0.0f;
};

}  // namespace Platform
