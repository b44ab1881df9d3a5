#pragma once

#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIElement.h"

namespace Platform {
class Label;
class Sprite;
}  // namespace Platform

namespace Tovrik {

/// One row of the leaderboard: flag, name, place and the up and down arrows of the
/// player's moving row. A row deactivates itself at creation and is switched on and off
/// through `IsUsed` as the list takes it from and gives it back to its pool.
class LeadboardRow : public UIElement {
public:
    static constexpr float INDICATOR_DURATION = 0.25f;

    Platform::Ref<Platform::Sprite> sprFlag;
    Platform::Ref<Platform::Label> lblName;
    Platform::Ref<Platform::Label> lblPlace;
    Platform::Ref<Platform::Sprite> sprUp;
    Platform::Ref<Platform::Sprite> sprDown;

    /// Whether the list uses the row; setting also (de)activates its object.
    [[nodiscard]] bool IsUsed() const { return _isActive; }
    void IsUsed(bool aValue);
    /// When the list last found the row visible (seconds since start).
    [[nodiscard]] float Time() const { return _time; }
    void Time(float aValue) { _time = aValue; }
    /// The row's y before scrolling.
    [[nodiscard]] float Position() const { return _position; }
    void Position(float aValue) { _position = aValue; }
    /// The data index the row shows.
    [[nodiscard]] int Index() const { return _index; }
    void Index(int aValue) { _index = aValue; }
    /// The widget's height (0 without a widget).
    [[nodiscard]] float Height();

    /// Local y = `Position` + `aY`; x and z kept.
    void SetScroll(float aY);
    /// Both arrows off at once.
    void HideIndicators();
    /// true: the arrow on, its alpha to 1 over 0.25 s; false: its alpha to 0 over 0.25 s,
    /// then off. Out-sine both ways.
    void ShowUpIndicator(bool aValue);
    void ShowDownIndicator(bool aValue);

    void Awake() override;

    static void Describe(Platform::TypeBuilder<LeadboardRow>& aType);

private:
    static void ShowIndicator(Platform::Sprite* aArrow, Platform::Tween& aTween, bool aValue);

    bool _isActive = false;
    float _time = 0.0f;
    float _position = 0.0f;
    int _index = -1;
    Platform::Tween _tweenUpIndicator;
    Platform::Tween _tweenDownIndicator;
};

}  // namespace Tovrik
