/*
 * Draws an on/off switch and reports clicks on it without changing its own value. A click on the
 * sibling button trigger goes out as `EventChange`; the listener decides and answers with
 * SetValue, which stores the value and redraws through Refresh. Both setters share Refresh and
 * differ only in whether background and knob glide or jump. The trigger is found in Awake and
 * released in OnDestroy.
 */
#include "template/ui/settings/SettingsToggle.h"

#include "platform/resources/EnumNames.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/ui/Sprite.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

void SettingsToggle::Value(bool aValue) {
    _value = aValue;
    Refresh(false);
}

void SettingsToggle::SetValue(bool aValue) {
    _value = aValue;
    Refresh(true);
}

void SettingsToggle::Awake() {
    UIElement::Awake();
    _trigger = Object().Get<UIButtonTrigger>();
    if (UIButtonTrigger* trigger = _trigger.Get()) {
        trigger->EventClick.Subscribe<&SettingsToggle::ClickHandler>(*this);
    }
}

void SettingsToggle::OnDestroy() {
    if (UIButtonTrigger* trigger = _trigger.Get()) {
        trigger->EventClick.Unsubscribe<&SettingsToggle::ClickHandler>(*this);
    }
}

void SettingsToggle::ClickHandler() {
    // `_value` is still the old one while listeners run; if none of them calls SetValue, the look
    // stays as it was.
    EventChange.Raise(*this);
}

SettingsToggle::StateItem SettingsToggle::StateOf(bool aValue) const {
    const State wanted = aValue ? State::On : State::Off;
    // The first entry with the wanted state wins, so a duplicate further down the list has no
    // effect.
    for (const StateItem& item : states) {
        if (item.state == wanted) {
            return item;
        }
    }
    StateItem missing;
    // The other members keep their defaults: knob at x 0, background fully transparent and no icon
    // name set.
    missing.state = wanted;
    return missing;
}

void SettingsToggle::Refresh(bool aAnimate) {
    const StateItem item = StateOf(_value);
    if (Platform::Sprite* icon = sprIcon.Get()) {
        // The icon changes at once even when the rest is animated.
        icon->SpriteName(item.iconSpriteName);
    }
    // Killed in the direct case too, otherwise a tween still running would overwrite the alpha set
    // below. The knob's tween is treated the same way.
    _tweenBackgroundAlpha.Kill();
    if (Platform::Sprite* background = sprBackground.Get()) {
        if (aAnimate) {
            _tweenBackgroundAlpha =
                UISpriteExtension::DoAlpha(*background, item.backgroundAlpha, DURATION);
        } else {
            background->Alpha(item.backgroundAlpha);
        }
    }
    _tweenTogglePosition.Kill();
    if (Platform::Sprite* knob = sprToggle.Get()) {
        // Only x comes from the state: a `togglePosition` of 20 puts the knob at (20, -2, 0).
        const glm::vec3 place{item.togglePosition, KNOB_Y, 0.0f};
        if (aAnimate) {
            _tweenTogglePosition = UISpriteExtension::DoPosition(*knob, place, DURATION)
                                       .SetEase(Platform::Ease::OutSine);
        } else {
            knob->Transform().LocalPosition(place);
        }
    }
}

void SettingsToggle::StateItem::Describe(Platform::TypeBuilder<StateItem>& aType) {
    aType.Name("SettingsToggle.StateItem")
        .Field("state", &StateItem::state)
        .Field("togglePosition", &StateItem::togglePosition)
        .Field("backgroundAlpha", &StateItem::backgroundAlpha)
        .Field("iconSpriteName", &StateItem::iconSpriteName);
}

void SettingsToggle::Describe(Platform::TypeBuilder<SettingsToggle>& aType) {
    aType.Name("SettingsToggle")
        .Inherit<UIElement>()
        .Field("sprBackground", &SettingsToggle::sprBackground)
        .Field("sprIcon", &SettingsToggle::sprIcon)
        .Field("sprToggle", &SettingsToggle::sprToggle)
        .Field("states", &SettingsToggle::states);
}

void DescribeEnum(Platform::EnumNames<SettingsToggle::State>& aNames) {
    aNames.Type("SettingsToggle.State")
        .Value("On", SettingsToggle::State::On)
        .Value("Off", SettingsToggle::State::Off);
}

}  // namespace Tovrik
