#pragma once

#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIElement.h"

namespace Platform {
class Label;
class Widget;
}  // namespace Platform

namespace Tovrik {

/// The coin counter of the in-game screen. Setting `Value` to a new amount starts the
/// counting animation: each frame the shown amount moves toward it by
/// (value − shown) × `animateSpeed` × frame time (unclamped) and snaps once within
/// `SNAP`; the label shows the shown amount rounded to a whole number. `SetValue` jumps
/// at once. `Show` slides `container` in from (0, 60, 0) and fades it in, or out and away.
class CashBar : public UIElement {
public:
    /// A new value closer than this to the current one is no change.
    static constexpr float EPSILON = 0.00001f;
    /// The shown amount snaps to the value once this close.
    static constexpr float SNAP = 0.5f;
    static constexpr float SLIDE = 60.0f;
    static constexpr float DURATION = 0.25f;

    Platform::Ref<Platform::Widget> container;
    Platform::Ref<Platform::Label> label;
    /// Authored; no default of its own.
    float animateSpeed = 0.0f;

    [[nodiscard]] float Value() const { return _currentValue; }
    /// Starts counting toward `aValue` unless it is within `EPSILON` of the current value.
    void Value(float aValue);
    /// Shown and counted at once.
    void SetValue(int aValue);
    [[nodiscard]] float DisplayValue() const { return _displayValue; }
    [[nodiscard]] bool IsAnimating() const { return _isAnimate; }

    void Show(bool aVisible);

    void Update() override;

    static void Describe(Platform::TypeBuilder<CashBar>& aType);

private:
    void RefreshLabel();

    float _currentValue = 0.0f;
    float _displayValue = 0.0f;
    bool _isAnimate = false;
    Platform::Tween _tweenPosition;
    Platform::Tween _tweenAlpha;
};

}  // namespace Tovrik
