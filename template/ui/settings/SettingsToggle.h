#pragma once

#include <string>
#include <vector>

#include "core/engine/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIElement.h"

namespace Platform {
template <class E>
class EnumNames;
class Sprite;
}  // namespace Platform

namespace Tovrik {

class UIButtonTrigger;

/// An on/off switch of the settings panel, on an object that also carries a
/// `UIButtonTrigger`: a click raises `EventChange` with the toggle itself (the owner
/// decides the new value). The look of each value comes from `states`: the entry for
/// `On` when the value is true, `Off` when false (all zero when missing) gives the
/// icon's sprite, the background's alpha and the knob's x (the knob sits at
/// (x, −2, 0)). `Value(v)` shows it at once; `SetValue(v)` animates: alpha over 0.25 s
/// (default ease), knob over 0.25 s (out-sine).
class SettingsToggle : public UIElement {
public:
    enum class State { On = 0, Off = 1 };

    struct StateItem {
        State state = State::On;
        float togglePosition = 0.0f;
        float backgroundAlpha = 0.0f;
        std::string iconSpriteName;
        static void Describe(Platform::TypeBuilder<StateItem>& aType);
    };

    using SettingsToggleDelegate = Korvel::Event<SettingsToggle&>;

    static constexpr float DURATION = 0.25f;
    static constexpr float KNOB_Y = -2.0f;

    SettingsToggleDelegate EventChange;
    Platform::Ref<Platform::Sprite> sprBackground;
    Platform::Ref<Platform::Sprite> sprIcon;
    Platform::Ref<Platform::Sprite> sprToggle;
    std::vector<StateItem> states;

    [[nodiscard]] bool Value() const { return _value; }
    /// Stores the value and shows it without animation.
    void Value(bool aValue);
    /// Stores the value and animates to it.
    void SetValue(bool aValue);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::TypeBuilder<SettingsToggle>& aType);

private:
    void ClickHandler();
    void Refresh(bool aAnimate);
    [[nodiscard]] StateItem StateOf(bool aValue) const;

    Platform::Ref<UIButtonTrigger> _trigger;
    bool _value = false;
    Platform::Tween _tweenBackgroundAlpha;
    Platform::Tween _tweenTogglePosition;
};

void DescribeEnum(Platform::EnumNames<SettingsToggle::State>& aNames);

}  // namespace Tovrik
