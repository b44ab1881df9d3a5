#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandler.h"

namespace Platform {

template <class T>
class TypeBuilder;

class Transform;

/// A tappable widget's behaviour: it scales its tween target while pressed (and while
/// hovered, when `hoverScale` is not 1) and calls its click listeners. The tween target
/// is the button's own object unless another, or none, is set; with none the button
/// animates nothing, so another component can own the animation.
class Button : public Component, public PointerHandler {
public:
    Button() = default;

    [[nodiscard]] Platform::Transform* TweenTarget() const { return _tweenTarget.Get(); }
    /// Null clears the target.
    void TweenTarget(Platform::Transform* aTarget);

    glm::vec3 hoverScale{1.0f};
    glm::vec3 pressedScale{0.95f};
    float duration = 0.2f;
    /// A disabled button neither animates nor calls its listeners.
    bool isEnabled = true;
    std::vector<std::function<void()>> onClick;

    void Awake() override;
    void OnDisable() override;
    void OnHover(bool aIsOver) override;
    void OnPress(bool aIsDown) override;
    void OnClick() override;

    /// The fields scene and template files set (see UiTypes.cpp).
    static void Describe(TypeBuilder<Button>& aType);

private:
    /// Keeps "no tween target" when one was chosen in code (`TweenTarget(nullptr)`).
    void OnCloned(const Component& aOriginal) override;
    void ScaleTo(const glm::vec3& aFactor);

    Ref<Platform::Transform> _tweenTarget;
    bool _targetChosen = false;
    bool _hovered = false;
    glm::vec3 _baseScale{1.0f};
    Tween _tween;
};

}  // namespace Platform
