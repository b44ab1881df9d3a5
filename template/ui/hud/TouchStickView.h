#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "core/engine/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandler.h"
#include "template/ui/UIView.h"

namespace Platform {
class Sprite;
class Transform;
}  // namespace Platform

namespace Tovrik {

/// The floating joystick. Its widget is the touch area (sized to the screen); a press
/// anywhere moves `container` (base and knob) under the finger, a drag of that finger
/// moves the knob up to `radius` units and gives `Direction` (length 0..1). One touch
/// owns the stick from press to release; other fingers are ignored. Drags are turned
/// from pixels into overlay units with W / screen width on both axes (W, H: the
/// screen-size tracker's overlay size). At rest the stick sits horizontally centred,
/// `StickOffset` × H up from the bottom, and an idle knob glides back to the centre by
/// lerp with factor 4 × frame time.
///  - Press: `EventTouch`, then the one-shot touch callback (cleared before the call).
///  - Release of the owning touch: back to rest, `EventRelease`, then the one-shot
///    release callback.
/// Disabled, it ignores touches; before its first frame `Reset` and re-placing do nothing.
class TouchStickView : public UIView, public Platform::PointerHandler {
public:
    using TouchStickViewDelegate = Korvel::Event<>;

    static constexpr float PLACE_DURATION = 0.25f;
    static constexpr float RETURN_SPEED = 4.0f;

    TouchStickViewDelegate EventTouch;
    TouchStickViewDelegate EventRelease;

    /// Moved to the touch point; holds base and knob.
    Platform::Ref<Platform::Transform> container;
    Platform::Ref<Platform::Sprite> sprStick;
    Platform::Ref<Platform::Sprite> sprBackground;
    /// Knob travel in overlay units.
    float radius = 0.0f;
    /// Alpha of knob and base when visible.
    float maxAlpha = 0.4f;

    [[nodiscard]] glm::vec2 Direction() const { return _axis; }
    /// Degrees of `Direction`, atan2(y, x).
    [[nodiscard]] float Angle() const;
    /// Knob distance / `radius`.
    [[nodiscard]] float Distance() const;
    [[nodiscard]] bool IsTouched() const { return _isTouched; }
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] glm::vec2 StickPosition() const { return _stickPosition; }
    [[nodiscard]] float StickOffset() const { return _stickOffset; }
    /// Also re-places the stick.
    void StickOffset(float aOffset);

    void Show();
    void Hide();
    /// Disabling does not release a held stick by itself (the controller resets it).
    void SetEnable(bool aEnable) { _isEnabled = aEnable; }
    /// Knob and base alpha to `maxAlpha` or 0 over 0.1 s.
    void SetVisible(bool aVisible);
    /// Knob to the centre, not touched, back to rest.
    void Reset();
    void OnTouch(std::function<void()> aCallback) { _touchCallback = std::move(aCallback); }
    void OnRelease(std::function<void()> aCallback) { _releaseCallback = std::move(aCallback); }
    /// Emphasis while held and after release (visible and enabled only).
    void Over();
    void Out();

    // From the widget toolkit.
    void OnPress(bool aIsDown) override;
    void OnDrag(const glm::vec2& aDelta) override;

    void UpdateVisual(glm::vec2 aScreenSize, float aScale) override;
    void Start() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<TouchStickView>& aType);

private:
    void Press();
    void Release();
    void ResetJoystickPosition();
    void PlaceKnob(const glm::vec2& aPosition);
    [[nodiscard]] glm::vec2 OverlaySize() const;
    void TweenViewAlpha(float aAlpha, float aDuration, float aDelay, Platform::Ease aEase);

    std::function<void()> _touchCallback;
    std::function<void()> _releaseCallback;
    Platform::Ref<Platform::Transform> _stickTransform;
    glm::vec3 _origPosition{0.0f};
    glm::vec3 _stickPos{0.0f};
    glm::vec2 _axis{0.0f};
    glm::vec2 _deltaPos{0.0f};
    glm::vec2 _stickPosition{0.0f};
    float _dist = 0.0f;
    float _stickOffset = 0.2f;
    int _currentTouchID = 0;
    bool _isTouched = false;
    bool _isVisible = false;
    bool _isEnabled = true;
    bool _isInit = false;
    Platform::Tween _tweenTotalAlpha;
    Platform::Tween _tweenStick;
    Platform::Tween _tweenBackground;
    Platform::Tween _tweenPosition;
};

}  // namespace Tovrik
