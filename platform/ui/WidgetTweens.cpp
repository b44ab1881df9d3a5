/*
 * Builds tweens that read and write a widget through its own getters and setters, so a tweened
 * alpha is clamped like any other. The lambdas hold a bare pointer to the widget, so the
 * `SetTarget` call in each function must stay: it is the tie that ends the tween when the widget
 * is destroyed.
 */
#include "platform/ui/WidgetTweens.h"

#include "platform/ui/Widget.h"

namespace Platform {

Tween DoAlpha(Widget& aTarget, float aAlpha, float aDuration) {
    Widget* w = &aTarget;
    return Tweens::To<float>([w] { return w->Alpha(); }, [w](float aValue) { w->Alpha(aValue); },
                             aAlpha, aDuration)
        .SetTarget(aTarget);
}

// No getter is passed: the start comes from `aFromAlpha`, whatever alpha the widget has now.
Tween DoAlpha(Widget& aTarget, float aFromAlpha, float aToAlpha, float aDuration) {
    Widget* w = &aTarget;
    return Tweens::FromTo<float>([w](float aValue) { w->Alpha(aValue); }, aFromAlpha, aToAlpha,
                                 aDuration)
        .SetTarget(aTarget);
}

Tween DoColor(Widget& aTarget, const glm::vec4& aColor, float aDuration) {
    Widget* w = &aTarget;
    return Tweens::To<glm::vec4>([w] { return w->Color(); },
                                 [w](const glm::vec4& aValue) { w->Color(aValue); }, aColor,
                                 aDuration)
        .SetTarget(aTarget);
}

Tween DoSize(Widget& aTarget, const glm::vec2& aSize, float aDuration) {
    Widget* w = &aTarget;
    return Tweens::To<glm::vec2>([w] { return w->Size(); },
                                 [w](const glm::vec2& aValue) {
                                     w->Width(aValue.x);
                                     w->Height(aValue.y);
                                 },
                                 aSize, aDuration)
        .SetTarget(aTarget);
}

}  // namespace Platform
