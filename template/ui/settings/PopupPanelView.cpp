/*
 * Opens and closes a modal panel by running tweens on background, popup and title side by side,
 * staggered by delays. Show subscribes and activates before animating, while Hide unsubscribes at
 * once but leaves the deactivation to the end of the title's move, the last tween to finish. Every
 * tween is killed before its successor starts, so either call may interrupt the other. The title's
 * two heights are computed from the current sizes when needed, and UpdateVisual uses the same
 * resting height.
 */
#include "template/ui/settings/PopupPanelView.h"

#include "platform/resources/TypeBuilder.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

namespace {

/// The view's height (the design height with the 10 units of anchoring on each side
/// when it has no widget).
float HeightOf(UIElement& aView) {
    Platform::Widget* widget = aView.Widget();
    return widget != nullptr ? widget->Height() : 1812.0f;
}

}  // namespace

// Reads top without a check, so callers must have made sure it is set; the same holds for
// TopHiddenY. With a view 1812 high and a title 200 high, it rests at 906 - 100 + 10 = 816 and
// hides at 906 + 100 = 1006.
float PopupPanelView::TopRestY() {
    return HeightOf(*this) / 2 - top->Height() / 2 + TOP_MARGIN;
}

float PopupPanelView::TopHiddenY() {
    return HeightOf(*this) / 2 + top->Height() / 2;
}

void PopupPanelView::Show() {
    AddHandlers();
    Active(true);
    // The button comes from the derived view and may be null.
    if (UIButtonTrigger* button = MainButton()) {
        button->Alpha(1.0f);
        button->Active(true);
    }
    using Platform::Ease;
    if (Platform::Sprite* dim = background.Get()) {
        _tweenBgAlpha.Kill();
        _tweenBgAlpha =
            UISpriteExtension::DoAlpha(*dim, 0.0f, DIM_ALPHA, FADE).SetEase(Ease::OutSine);
    }
    if (Platform::Widget* panel = popup.Get()) {
        _tweenPopupAlpha.Kill();
        // The delay of one FADE lets the background finish dimming first, so the popup runs from
        // 0.25 s to 0.5 s.
        _tweenPopupAlpha = UIWidgetExtension::DoAlpha(*panel, 0.0f, 1.0f, FADE)
                               .SetDelay(FADE)
                               .SetEase(Ease::OutSine);
        _tweenPopupScale.Kill();
        _tweenPopupScale =
            UIWidgetExtension::DoScale(*panel, glm::vec3(POPUP_HIDDEN_SCALE), glm::vec3(1.0f), FADE)
                .SetDelay(FADE)
                .SetEase(Ease::OutBack);
    }
    if (Platform::Widget* title = top.Get()) {
        _tweenTopAlpha.Kill();
        _tweenTopAlpha = UIWidgetExtension::DoAlpha(*title, 0.0f, 1.0f, DROP)
                             .SetDelay(FADE)
                             .SetEase(Ease::OutSine);
        // The authored x is kept, so only the height is animated.
        const float x = title->Transform().LocalPosition().x;
        // Also stops a move left over from Hide, whose completion would deactivate the panel that
        // is opening.
        _tweenTopPosition.Kill();
        _tweenTopPosition =
            UIWidgetExtension::DoPosition(*title, {x, TopHiddenY(), 0}, {x, TopRestY(), 0}, DROP)
                .SetEase(Ease::OutCubic);
    }
}

void PopupPanelView::Hide() {
    // Unsubscribing first keeps a click during the closing animation from being handled again.
    RemoveHandlers();
    using Platform::Ease;
    if (Platform::Sprite* dim = background.Get()) {
        _tweenBgAlpha.Kill();
        _tweenBgAlpha =
            UISpriteExtension::DoAlpha(*dim, 0.0f, FADE).SetDelay(HIDE_DELAY).SetEase(Ease::InSine);
    }
    if (Platform::Widget* panel = popup.Get()) {
        _tweenPopupAlpha.Kill();
        _tweenPopupAlpha = UIWidgetExtension::DoAlpha(*panel, 0.0f, FADE).SetEase(Ease::OutSine);
        _tweenPopupScale.Kill();
        _tweenPopupScale = UIWidgetExtension::DoScale(*panel, glm::vec3(POPUP_HIDDEN_SCALE), FADE)
                               .SetEase(Ease::InSine);
    }
    Platform::Widget* title = top.Get();
    // The title's move carries the deactivation, so without a title the view is switched off
    // directly.
    if (title == nullptr) {
        Active(false);
        return;
    }
    _tweenTopAlpha.Kill();
    _tweenTopAlpha =
        UIWidgetExtension::DoAlpha(*title, 0.0f, FADE).SetDelay(HIDE_DELAY).SetEase(Ease::InSine);
    const float x = title->Transform().LocalPosition().x;
    _tweenTopPosition.Kill();
    // This ends at 0.1 + 0.5 = 0.6 s, after the popup at 0.25 s and both delayed fades at 0.35 s,
    // so nothing is still visible in motion when the view goes inactive.
    _tweenTopPosition = UIWidgetExtension::DoPosition(*title, {x, TopHiddenY(), 0}, DROP)
                            .SetDelay(HIDE_DELAY)
                            .SetEase(Ease::InCubic)
                            .OnComplete([this] { Active(false); });
}

// Corrects the height alone; x and z stay as they are.
void PopupPanelView::UpdateVisual(glm::vec2 /*aScreenSize*/, float /*aScale*/) {
    if (Platform::Widget* title = top.Get()) {
        const glm::vec3 at = title->Transform().LocalPosition();
        title->Transform().LocalPosition({at.x, TopRestY(), at.z});
    }
}

void PopupPanelView::Describe(Platform::TypeBuilder<PopupPanelView>& aType) {
    aType.Name("PopupPanelView")
        .Inherit<UIView>()
        .Field("top", &PopupPanelView::top)
        .Field("popup", &PopupPanelView::popup)
        .Field("background", &PopupPanelView::background);
}

}  // namespace Tovrik
