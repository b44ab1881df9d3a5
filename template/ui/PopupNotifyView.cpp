/*
 * Runs the notice as a chain: `Show` starts the fade-in and the rise, the end of the rise calls
 * `RiseFinished`, and the end of the fade-out calls `FadeFinished`. `_isAnimate` stays set along
 * the chain and turns away a second `Show`.
 */
#include "template/ui/PopupNotifyView.h"

#include "platform/resources/TypeBuilder.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

void PopupNotifyView::Show() {
    Platform::Widget* widget = container.Get();
    if (_isAnimate || widget == nullptr) {
        return;
    }
    _isAnimate = true;
    _tweenAlpha.Kill();
    _tweenAlpha =
        UIWidgetExtension::DoAlpha(*widget, 0.0f, 1.0f, FADE).SetEase(Platform::Ease::OutSine);
    _tweenPosition.Kill();
    _tweenPosition =
        UIWidgetExtension::DoPosition(*widget, {0, START_Y, 0}, {0, 0, 0}, RISE).OnComplete([this] {
            RiseFinished();
        });
}

void PopupNotifyView::RiseFinished() {
    Platform::Widget* widget = container.Get();
    if (widget == nullptr) {
        return;
    }
    _tweenPosition =
        UIWidgetExtension::DoPosition(*widget, {0, END_Y, 0}, FADE).SetEase(Platform::Ease::InSine);
    _tweenAlpha.Kill();
    // Drift and fade-out both last FADE, so the completion of this one alone ends the notice.
    _tweenAlpha =
        UIWidgetExtension::DoAlpha(*widget, 0.0f, FADE).OnComplete([this] { FadeFinished(); });
}

void PopupNotifyView::FadeFinished() {
    // Cleared before the event, so a listener that calls `Show` from it is not turned away.
    _isAnimate = false;
    EventComplete.Raise();
}

void PopupNotifyView::Describe(Platform::TypeBuilder<PopupNotifyView>& aType) {
    aType.Name("PopupNotifyView")
        .Inherit<UIView>()
        .Field("description", &PopupNotifyView::description)
        .Field("container", &PopupNotifyView::container);
}

}  // namespace Tovrik
