/*
 * Turns pointer events into scale tweens and listener calls. Awake and TweenTarget record the
 * target's resting scale; the hover and press handlers pass a factor to ScaleTo, which animates to
 * the resting scale times that factor. OnDisable kills the tween and puts the resting scale back.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Platform {

void Button::OnCloned(const Component& aOriginal) {
    // A target cleared on purpose looks the same as one never set, so without this flag Awake
    // would give the clone its own object as target.
    _targetChosen = static_cast<const Button&>(aOriginal)._targetChosen;
}

void Button::TweenTarget(Platform::Transform* aTarget) {
    _tween.Kill();
    _tweenTarget = aTarget;
    _targetChosen = true;
    if (aTarget != nullptr) {
        _baseScale = aTarget->LocalScale();
    }
}

void Button::Awake() {
    if (!_targetChosen && !_tweenTarget) {  // none authored: the button's own object
        _tweenTarget = &Transform();
        _targetChosen = true;
    }
    if (Platform::Transform* target = _tweenTarget.Get()) {
        _baseScale = target->LocalScale();
    }
}

void Button::OnDisable() {
    _tween.Kill();
    _hovered = false;
    if (Platform::Transform* target = _tweenTarget.Get()) {
        target->LocalScale(_baseScale);
    }
}

void Button::OnHover(bool aIsOver) {
    _hovered = aIsOver;
    if (isEnabled) {
        ScaleTo(aIsOver ? hoverScale : glm::vec3(1.0f));
    }
}

void Button::OnPress(bool aIsDown) {
    if (isEnabled) {
        // A release goes back to the hover scale while the pointer is still over the button.
        ScaleTo(aIsDown ? pressedScale : _hovered ? hoverScale : glm::vec3(1.0f));
    }
}

void Button::OnClick() {
    if (!isEnabled) {
        return;
    }
    const auto listeners = onClick;  // a listener may change the list
    for (const auto& listener : listeners) {
        if (listener) {
            listener();
        }
    }
}

void Button::ScaleTo(const glm::vec3& aFactor) {
    Platform::Transform* target = _tweenTarget.Get();
    if (target == nullptr) {
        return;
    }
    _tween.Kill();
    // The end value derives from the resting scale, not the current one, so interrupted tweens
    // don't compound: a resting 2 pressed at 0.95 ends at 1.9 each time.
    _tween = DoLocalScale(*target, _baseScale * aFactor, duration)
                 .SetEase(Ease::OutCubic)
                 .SetUpdate(true);
}

}  // namespace Platform
