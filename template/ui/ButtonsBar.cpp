/*
 * Slides and fades a button bar in and out, and passes its restart click on as an event of its
 * own. Show and Hide work on the same two tween handles and on one flag that pairs the click
 * subscription with its removal.
 */
#include "template/ui/ButtonsBar.h"

#include "platform/resources/TypeBuilder.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

void ButtonsBar::Show() {
    // The flag keeps a repeated Show from subscribing twice, so one click raises EventRestart
    // once.
    if (!_isHasHandlers && btnRestart) {
        _isHasHandlers = true;
        btnRestart->EventClick.Subscribe<&ButtonsBar::RestartHandler>(*this);
    }
    Active(true);
    if (Platform::Widget* widget = container.Get()) {
        _tweenPosition.Kill();
        _tweenPosition =
            UIWidgetExtension::DoPosition(*widget, {0, SLIDE, 0}, {0, 0, 0}, DURATION)
                .SetEase(Platform::Ease::OutSine);
        _tweenAlpha.Kill();
        _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 0.0f, 1.0f, DURATION)
                          .SetEase(Platform::Ease::OutSine);
    }
}

void ButtonsBar::Hide() {
    // Clicks stop counting as soon as hiding begins, not when the fade ends.
    if (_isHasHandlers) {
        _isHasHandlers = false;
        if (btnRestart) {
            btnRestart->EventClick.Unsubscribe<&ButtonsBar::RestartHandler>(*this);
        }
    }
    Platform::Widget* widget = container.Get();
    // Without a container there is no fade whose end could deactivate the bar.
    if (widget == nullptr) {
        Active(false);
        return;
    }
    SlideUpAndFadeOut(*widget, SLIDE, DURATION, _tweenPosition, _tweenAlpha,
                      [this] { Active(false); });
}

void ButtonsBar::RestartHandler() {
    EventRestart.Raise();
}

void ButtonsBar::Describe(Platform::TypeBuilder<ButtonsBar>& aType) {
    aType.Name("ButtonsBar")
        .Inherit<UIElement>()
        .Field("container", &ButtonsBar::container)
        .Field("btnRestart", &ButtonsBar::btnRestart);
}

}  // namespace Tovrik
