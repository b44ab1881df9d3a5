/*
 * Displays an amount as a whole number that counts towards its target. Value only moves the target
 * and lets Update close the gap frame by frame, while SetValue writes target and shown amount
 * together. Show slides and fades the container in or out.
 */
#include "template/ui/ingame/CashBar.h"

#include <cmath>
#include <string>

#include "platform/resources/TypeBuilder.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

void CashBar::Value(float aValue) {
    // A difference this small would not be worth starting the count for.
    if (std::abs(aValue - _currentValue) <= EPSILON) {
        return;
    }
    _currentValue = aValue;
    _isAnimate = true;
}

// A count still running ends by itself: the next Update finds no gap and clears _isAnimate.
void CashBar::SetValue(int aValue) {
    _displayValue = _currentValue = static_cast<float>(aValue);
    RefreshLabel();
}

void CashBar::Show(bool aVisible) {
    Platform::Widget* widget = container.Get();
    if (aVisible) {
        Active(true);
        if (widget == nullptr) {
            return;
        }
        _tweenPosition.Kill();
        _tweenPosition = UIWidgetExtension::DoPosition(*widget, {0, SLIDE, 0}, {0, 0, 0}, DURATION)
                             .SetEase(Platform::Ease::OutSine);
        _tweenAlpha.Kill();
        _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, 0.0f, 1.0f, DURATION)
                          .SetEase(Platform::Ease::OutSine);
        return;
    }
    if (widget == nullptr) {
        Active(false);
        return;
    }
    // Deactivation waits for the callback, so the element stays active while it slides away.
    SlideUpAndFadeOut(*widget, SLIDE, DURATION, _tweenPosition, _tweenAlpha,
                      [this] { Active(false); });
}

void CashBar::Update() {
    if (!_isAnimate) {
        return;
    }
    // Moves by a fraction of the remaining gap: at speed 5 and 0.02 s per frame that is a tenth,
    // so a gap of 100 shrinks to 90, then 81.
    _displayValue += (_currentValue - _displayValue) * (animateSpeed * Platform::Time::DeltaTime());
    // Steps proportional to the gap keep getting smaller, so the snap is what ends the count on
    // the exact target.
    if (std::abs(_currentValue - _displayValue) <= SNAP) {
        _displayValue = _currentValue;
        _isAnimate = false;
    }
    RefreshLabel();
}

void CashBar::RefreshLabel() {
    if (Platform::Label* text = label.Get()) {
        // Format "0": the nearest whole number, halves away from zero.
        text->Text(std::to_string(std::llround(_displayValue)));
    }
}

void CashBar::Describe(Platform::TypeBuilder<CashBar>& aType) {
    aType.Name("CashBar")
        .Inherit<UIElement>()
        .Field("container", &CashBar::container)
        .Field("label", &CashBar::label)
        .Field("animateSpeed", &CashBar::animateSpeed);
}

}  // namespace Tovrik
