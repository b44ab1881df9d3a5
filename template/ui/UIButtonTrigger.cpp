/*
 * Turns pointer calls into button events and keeps the button's look in step with its state.
 * `IsLoading` and `IsDisabled` store their flag and call `RefreshVisual`, which derives the whole
 * look from both flags, while presses animate through `ScaleTo`. Methods that use the cached
 * transform or widget call `Initialize` first, so they also work before `Awake`.
 */
#include "template/ui/UIButtonTrigger.h"

#include "core/logger/A.h"
#include "platform/audio/Audio.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScaleTween.h"
#include "platform/ui/Sprite.h"
#include "template/ui/PreloaderView.h"

namespace Tovrik {

void UIButtonTrigger::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _t = &Transform();
    _widget = Object().Get<Platform::Widget>();
    if (auto* button = Object().Get<Platform::Button>()) {
        button->TweenTarget(nullptr);  // only this class animates the button
    }
}

void UIButtonTrigger::IsLoading(bool aIsLoading) {
    _isLoading = aIsLoading;
    RefreshVisual();
}

void UIButtonTrigger::IsDisabled(bool aIsDisabled) {
    _isDisabled = aIsDisabled;
    RefreshVisual();
}

float UIButtonTrigger::Alpha() {
    Platform::Widget* widget = Widget();
    // 0 also stands for a missing widget, so callers cannot tell that from full transparency.
    return widget != nullptr ? widget->Alpha() : 0.0f;
}

void UIButtonTrigger::Alpha(float aAlpha) {
    if (Platform::Widget* widget = Widget()) {
        widget->Alpha(aAlpha);
    }
}

float UIButtonTrigger::Scale() {
    Initialize();
    return _t->LocalScale().x;
}

void UIButtonTrigger::Scale(float aScale) {
    Initialize();
    _t->LocalScale(glm::vec3(aScale));
}

Platform::Widget* UIButtonTrigger::Widget() {
    Initialize();
    return _widget.Get();
}

void UIButtonTrigger::Active(bool aActive) {
    // Remembers the last request made here; switching the scene object directly does not change
    // what `Active()` returns.
    _isActive = aActive;
    Object().SetActive(aActive);
}

std::string UIButtonTrigger::Caption() const {
    return label ? label->Text() : std::string();
}

void UIButtonTrigger::Caption(const std::string& aText) {
    if (Platform::Label* text = label.Get()) {
        text->Text(aText);
        return;
    }
    Korvel::Core::A::Warning("Button `" + Object().Name() + "` has no assigned label!",
                             "[ButtonTrigger]");
}

void UIButtonTrigger::OnHover(bool aIsOver) {
    if (_isDisabled) {
        return;
    }
    (aIsOver ? EventOver : EventOut).Raise();
}

void UIButtonTrigger::OnPress(bool aIsDown) {
    if (_isDisabled) {
        return;
    }
    if (aIsDown) {
        // `isAnimate` governs the scaling alone; the events go out either way.
        if (isAnimate) {
            ScaleTo(PRESSED_SCALE, PRESS_DURATION);
        }
        EventDown.Raise();
    } else {
        if (isAnimate) {
            ScaleTo(1.0f, RELEASE_DURATION);
        }
        EventUp.Raise();
    }
}

void UIButtonTrigger::OnClick() {
    // Tested once, before the event: a listener that disables the button does not silence the tap
    // of this click.
    if (!_isDisabled) {
        EventClick.Raise();
        // After the listeners: the sound toggle turned off is not heard, turned on is.
        Platform::Audio::Play(Platform::Sound::ButtonTap);
    }
}

void UIButtonTrigger::RefreshVisual() {
    // Depends on the disabled flag alone and overwrites an alpha set through `Alpha(float)`, even
    // when just the loading flag was changed.
    Alpha(_isDisabled ? 0.5f : 1.0f);
    if (auto* pulse = Object().Get<Platform::ScaleTween>()) {
        // Follows the disabled flag only, so a button that is loading keeps its pulse.
        pulse->Enabled(!_isDisabled);
    }
    if (PreloaderView* spinner = preloader.Get()) {
        // Spinner and icon trade places: with both assigned, exactly one is active. The object is
        // switched directly, without the fades of `PreloaderView::Show` and `Hide`.
        spinner->Object().SetActive(_isLoading);
    }
    if (Platform::Sprite* sprite = icon.Get()) {
        sprite->Object().SetActive(!_isLoading);
    }
}

void UIButtonTrigger::ScaleTo(float aScale, float aDuration) {
    Initialize();
    // A quick release arrives while the press tween may still run; without the kill, both would
    // write the same scale.
    _tween.Kill();
    _tween = Platform::DoLocalScale(*_t, glm::vec3(aScale), aDuration)
                 .SetEase(Platform::Ease::OutCubic);
}

void UIButtonTrigger::Describe(Platform::TypeBuilder<UIButtonTrigger>& aType) {
    // Only these four settings are registered; the loading, disabled and active flags are not
    // among them.
    aType.Name("UIButtonTrigger")
        .Field("isAnimate", &UIButtonTrigger::isAnimate)
        .Field("label", &UIButtonTrigger::label)
        .Field("preloader", &UIButtonTrigger::preloader)
        .Field("icon", &UIButtonTrigger::icon);
}

}  // namespace Tovrik
