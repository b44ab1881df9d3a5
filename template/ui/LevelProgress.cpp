/*
 * Turns crystal counts into a label, a fill width and opened stars. Setting the count raises a
 * flag; while it is up, Update recomputes the target and moves the shown progress toward it, then
 * clears the flag once the two meet. Setting the progress directly skips the animation. Show is
 * independent of this and only moves and fades the container.
 */
#include "template/ui/LevelProgress.h"

#include <cmath>
#include <string>

#include "platform/resources/TypeBuilder.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

void LevelProgress::CurrentCrystals(int aValue) {
    _currentCrystals = aValue;
    RefreshLabel();
    // A count of 0 is a reset: the fill jumps to empty instead of draining. The next Update then
    // brings _progress to 0 too and ends the animation.
    if (aValue == 0) {
        OpenStars(0);
        _displayProgress = 0.0f;
        Redraw();
    }
    _isAnimate = true;
}

void LevelProgress::MaxCrystals(int aValue) {
    _maxCrystals = aValue;
    RefreshLabel();
}

void LevelProgress::Progress(float aValue) {
    _progress = _displayProgress = aValue;
    Redraw();
}

void LevelProgress::OpenStars(int aCount) {
    if (aCount == 0) {
        for (const auto& star : stars) {
            if (Platform::SceneObject* object = star.Get()) {
                object->SetActive(false);
            }
        }
        return;
    }
    // The count names a single star, starting from 1: a 2 activates stars[1] and leaves stars[0]
    // as it is. Numbers beyond the list do nothing.
    if (aCount >= 1 && aCount <= static_cast<int>(stars.size())) {
        if (Platform::SceneObject* object = stars[static_cast<std::size_t>(aCount - 1)].Get()) {
            object->SetActive(true);
        }
    }
}

void LevelProgress::Show(bool aVisible) {
    Platform::Widget* widget = container.Get();
    if (aVisible) {
        Active(true);
        if (widget == nullptr) {
            return;
        }
        // The fade below is given only its end value, so its start has to be set here.
        widget->Alpha(0.0f);
        _tweenPosition.Kill();
        _tweenPosition =
            UIWidgetExtension::DoPosition(*widget, {0, SLIDE, 0}, {0, 0, 0}, DURATION)
                .SetEase(Platform::Ease::OutSine);
        _tweenAlpha.Kill();
        _tweenAlpha =
            UIWidgetExtension::DoAlpha(*widget, 1.0f, DURATION).SetEase(Platform::Ease::OutSine);
        return;
    }
    if (widget == nullptr) {
        Active(false);
        return;
    }
    SlideUpAndFadeOut(*widget, SLIDE, DURATION, _tweenPosition, _tweenAlpha,
                      [this] { Active(false); });
}

float LevelProgress::TargetProgress() const {
    // With no crystals to collect the bar stays empty: 0 / 0 has no value.
    if (_maxCrystals == 0) {
        return 0.0f;
    }
    // Converting before the division keeps the fraction: 3 of 4 gives 0.75, where integers would
    // give 0.
    return static_cast<float>(_currentCrystals) / static_cast<float>(_maxCrystals);
}

void LevelProgress::Update() {
    if (!_isAnimate) {
        return;
    }
    _progress = TargetProgress();
    const float t = SPEED * Platform::Time::DeltaTime();
    // From 0 toward 0.5 with a frame of 0.05 s, t is 0.2 and the shown value goes to 0.1, then
    // 0.18. The steps shrink with the gap, so the snap below is what ends the animation.
    _displayProgress = _displayProgress * (1.0f - t) + _progress * t;
    if (std::abs(_displayProgress - _progress) <= SNAP) {
        _displayProgress = _progress;
        _isAnimate = false;
    }
    for (std::size_t i = 0; i < stars.size() && i < STAR_THRESHOLDS.size(); ++i) {
        Platform::SceneObject* star = stars[i].Get();
        // Stars follow the target, not the shown value: at 7 of 10 the first two open in the same
        // frame, while the fill is still growing.
        if (star != nullptr && !star->ActiveSelf() && _progress > STAR_THRESHOLDS[i]) {
            OpenStars(static_cast<int>(i) + 1);
        }
    }
    Redraw();
}

void LevelProgress::RefreshLabel() {
    if (Platform::Label* label = crystalLabel.Get()) {
        label->Text(std::to_string(_currentCrystals) + "/" + std::to_string(_maxCrystals));
    }
}

void LevelProgress::Redraw() {
    Platform::Sprite* sprite = fill.Get();
    if (sprite == nullptr) {
        return;
    }
    // With minFill 10 and maxFill 110, a shown progress of 0.255 gives 35.5, drawn as 35.
    const float width = minFill + _displayProgress * (maxFill - minFill);
    // A progress set from outside may be anything; only a finite width is truncated.
    sprite->Width(std::isfinite(width) ? std::trunc(width) : minFill);
}

void LevelProgress::Describe(Platform::TypeBuilder<LevelProgress>& aType) {
    aType.Name("LevelProgress")
        .Inherit<UIElement>()
        .Field("container", &LevelProgress::container)
        .Field("fill", &LevelProgress::fill)
        .Field("crystalLabel", &LevelProgress::crystalLabel)
        .Field("minFill", &LevelProgress::minFill)
        .Field("maxFill", &LevelProgress::maxFill)
        .Field("stars", &LevelProgress::stars);
}

}  // namespace Tovrik
