/*
 * Fades the full-screen cover and signals the end of each completed fade. The show and hide
 * methods share `_tweenAlpha` and kill it before changing the alpha, so two fades never compete.
 */
#include "template/ui/TransitionView.h"

#include "platform/resources/TypeBuilder.h"
#include "template/ui/PreloaderView.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

namespace {

/// Moves a one-shot callback out, clears it, then calls it (a callback set from inside
/// the call survives).
void CallOnce(std::function<void()>& aCallback) {
    if (auto callback = std::exchange(aCallback, nullptr)) {
        callback();
    }
}

}  // namespace

void TransitionView::Show(float aDelay) {
    Active(true);
    // A hide still running would otherwise deactivate the cover on completion, in the middle of
    // the new show.
    _tweenAlpha.Kill();
    if (Platform::Widget* widget = Widget()) {
        _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 0.0f, 1.0f, DURATION)
                          .SetDelay(aDelay)
                          .SetEase(Platform::Ease::OutCubic)
                          .OnComplete([this] { ShowFinished(); });
    }
}

void TransitionView::Hide() {
    _tweenAlpha.Kill();
    if (Platform::Widget* widget = Widget()) {
        // Unlike the show, this passes no start alpha: a show cut short at 0.4 fades out from
        // there without a jump.
        _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 0.0f, DURATION)
                          .SetEase(Platform::Ease::OutCubic)
                          .OnComplete([this] { HideFinished(); });
    }
}

void TransitionView::ShowImmediately() {
    // A fade left running would overwrite the alpha set below.
    _tweenAlpha.Kill();
    Active(true);
    Alpha(1.0f);
}

void TransitionView::ShowFinished() {
    EventShowComplete.Raise();
    CallOnce(_showFinishCallback);
}

void TransitionView::HideFinished() {
    // Comes before the event and callback, so that either may show the cover again without this
    // call undoing it.
    Active(false);
    EventHideComplete.Raise();
    CallOnce(_hideFinishCallback);
}

void TransitionView::Describe(Platform::TypeBuilder<TransitionView>& aType) {
    aType.Name("TransitionView").Inherit<UIView>().Field("preloader", &TransitionView::preloader);
}

}  // namespace Tovrik
