/*
 * Turns one finger's press and drag into a direction and a distance, and animates the stick around
 * them. Press records the owning touch and puts the container under it, OnDrag adds up the
 * movement and places the knob, and Release sends the container back to rest, after which Update
 * shrinks the knob's offset. Start has to run first, since the resting and reset steps wait for
 * _isInit. Position and overall alpha each have one tween handle, killed before something else
 * drives that property.
 */
#include "template/ui/hud/TouchStickView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/input/Input.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/UiCamera.h"
#include "template/ui/ResizeScreenHandler.h"
#include "template/ui/WidgetTweenHelpers.h"

namespace Tovrik {

namespace {

// Times the Show and Hide fades as well as SetVisible.
constexpr float VISIBLE_FADE = 0.1f;
constexpr float SHOW_DELAY = 0.2f;
// This and OUT_ALPHA are targets for the whole widget; the alpha of the knob and base sprites is
// set separately from maxAlpha.
constexpr float OVER_ALPHA = 0.75f;
constexpr float OVER_DURATION = 0.25f;
constexpr float OUT_ALPHA = 0.1f;
constexpr float OUT_DURATION = 0.5f;

/// Moves a one-shot callback out, clears it, then calls it (a callback set from inside
/// the call survives).
void CallOnce(std::function<void()>& aCallback) {
    if (auto callback = std::exchange(aCallback, nullptr)) {
        callback();
    }
}

}  // namespace

// Ranges from -180 to 180: (0, 1) gives 90, (0, -1) gives -90 and a zero axis gives 0.
float TouchStickView::Angle() const {
    return std::atan2(_axis.y, _axis.x) * 180.0f / std::numbers::pi_v<float>;
}

float TouchStickView::Distance() const {
    return radius > 0.0f ? _dist / radius : 0.0f;
}

// Re-placing also clears the touched state, so a call during a drag ends the hold without a
// release event.
void TouchStickView::StickOffset(float aOffset) {
    _stickOffset = aOffset;
    ResetJoystickPosition();
}

// The fixed size stands in until a handler exists; Press does not rely on it, as it refuses
// touches without one.
glm::vec2 TouchStickView::OverlaySize() const {
    const Tovrik::ResizeScreenHandler* handler = ResizeScreenHandler();
    return handler != nullptr ? glm::vec2(handler->Width(), handler->Height())
                              : glm::vec2(828.0f, 1792.0f);
}

void TouchStickView::Start() {
    // Set before the Reset below, which would otherwise return at once.
    _isInit = true;
    if (Platform::Sprite* stick = sprStick.Get()) {
        stick->Alpha(maxAlpha);
        // PlaceKnob and Update reach the knob only through this reference, so without the sprite
        // they move nothing.
        _stickTransform = &stick->Transform();
    }
    if (Platform::Sprite* background = sprBackground.Get()) {
        background->Alpha(maxAlpha);
    }
    _stickPos = glm::vec3(0.0f);
    Reset();
}

void TouchStickView::UpdateVisual(glm::vec2 aScreenSize, float /*aScale*/) {
    // The touch area covers the whole screen, whatever its shape.
    if (Platform::Widget* area = Widget()) {
        area->Width(aScreenSize.x);
        area->Height(aScreenSize.y);
    }
    // A held stick stays under the finger when the screen changes size.
    if (!_isTouched) {
        ResetJoystickPosition();
    }
}

void TouchStickView::ResetJoystickPosition() {
    if (!_isInit) {
        return;
    }
    // The stick (base and knob) rests horizontally centred, `_stickOffset` of the
    // height up from the bottom; the touch area itself never moves.
    if (Platform::Transform* stick = container.Get()) {
        const glm::vec2 size = OverlaySize();
        // An earlier placement still running would pull the container towards its own target. With
        // offset 0.2 and height 1792 the new one is y = 358.4 − 896 = −537.6.
        _tweenPosition.Kill();
        _tweenPosition =
            Platform::DoLocalPosition(*stick, {0.0f, _stickOffset * size.y - size.y / 2.0f, 0.0f},
                                      PLACE_DURATION)
                .SetEase(Platform::Ease::OutCubic);
    }
    // Release counts on this to zero the direction, so it happens even without a container.
    _axis = glm::vec2(0.0f);
    _isTouched = false;
}

void TouchStickView::Reset() {
    if (!_isInit) {
        return;
    }
    _origPosition = glm::vec3(0.0f);
    PlaceKnob(glm::vec2(0.0f));
    _stickPosition = glm::vec2(0.0f);
    _isTouched = false;
    ResetJoystickPosition();
}

void TouchStickView::PlaceKnob(const glm::vec2& aPosition) {
    if (Platform::Transform* knob = _stickTransform.Get()) {
        knob->LocalPosition({aPosition, 0.0f});
    }
}

void TouchStickView::OnPress(bool aIsDown) {
    aIsDown ? Press() : Release();
}

// The _isTouched test is what keeps a second finger from taking over the stick.
void TouchStickView::Press() {
    if (!_isEnabled || ResizeScreenHandler() == nullptr || _isTouched) {
        return;
    }
    _tweenTotalAlpha.Kill();
    _tweenPosition.Kill();
    const glm::vec2 size = OverlaySize();
    const glm::vec2 point = Platform::UiCamera::CurrentTouchPosition();
    const auto screenWidth = static_cast<float>(Platform::Input::ScreenWidth());
    const auto screenHeight = static_cast<float>(Platform::Input::ScreenHeight());
    if (Platform::Transform* stick = container.Get(); stick != nullptr && screenWidth > 0.0f &&
                                                      screenHeight > 0.0f) {
        // Pixels become units from the centre: on a screen 414 pixels wide with 828 units, x = 0
        // goes to −414 and x = 207 to 0.
        stick->LocalPosition({point.x / screenWidth * size.x - size.x / 2.0f,
                              point.y / screenHeight * size.y - size.y / 2.0f, 0.0f});
    }
    // State is complete before the event and callback run, so listeners already see the stick as
    // touched.
    _isTouched = true;
    _currentTouchID = Platform::UiCamera::CurrentTouchId();
    _deltaPos = glm::vec2(0.0f);
    Over();
    EventTouch.Raise();
    CallOnce(_touchCallback);
}

void TouchStickView::Release() {
    if (!_isTouched || Platform::UiCamera::CurrentTouchId() != _currentTouchID) {
        return;
    }
    _isTouched = false;
    // Comes before the notifications, so that listeners read a zero Direction.
    ResetJoystickPosition();
    Out();
    EventRelease.Raise();
    CallOnce(_releaseCallback);
}

void TouchStickView::OnDrag(const glm::vec2& aDelta) {
    if (!_isEnabled || !_isTouched || Platform::UiCamera::CurrentTouchId() != _currentTouchID) {
        return;
    }
    const auto screenWidth = static_cast<float>(Platform::Input::ScreenWidth());
    if (screenWidth <= 0.0f) {
        return;
    }
    // Both axes use the width ratio: a pixel is the same length either way.
    _deltaPos += aDelta * (OverlaySize().x / screenWidth);
    const float angle = std::atan2(_deltaPos.y, _deltaPos.x);
    // Only the result is capped, not the running sum. With radius 100, a total of (300, 400) has
    // length 500 and puts the knob at (60, 80), axis (0.6, 0.8); the finger must come back 400
    // units before the knob moves inwards.
    const float distance = std::min(glm::length(_deltaPos), radius);
    _dist = distance;
    const glm::vec2 knob{distance * std::cos(angle), distance * std::sin(angle)};
    PlaceKnob(knob);
    _stickPosition = knob;
    // A zero radius, the default, would divide zero by zero here.
    _axis = radius > 0.0f ? knob / radius : glm::vec2(0.0f);
}

void TouchStickView::Update() {
    if (!_isInit || _isTouched) {
        return;
    }
    // The idle knob glides back to the centre along its current direction.
    _dist = std::lerp(_dist, 0.0f, std::clamp(RETURN_SPEED * Platform::Time::DeltaTime(), 0.0f, 1.0f));
    if (Platform::Transform* knob = _stickTransform.Get()) {
        const glm::vec2 at = knob->LocalPosition();
        const float length = glm::length(at);
        // A knob already at the centre has no direction to normalise.
        PlaceKnob(length > 0.0f ? at / length * _dist : glm::vec2(0.0f));
    }
}

// Changes the sprites' own alpha and leaves _isVisible alone; that flag belongs to Show and Hide,
// which fade the whole widget.
void TouchStickView::SetVisible(bool aVisible) {
    const float alpha = aVisible ? maxAlpha : 0.0f;
    _tweenStick.Kill();
    if (Platform::Sprite* stick = sprStick.Get()) {
        _tweenStick = UISpriteExtension::DoAlpha(*stick, alpha, VISIBLE_FADE);
    }
    _tweenBackground.Kill();
    if (Platform::Sprite* background = sprBackground.Get()) {
        _tweenBackground = UISpriteExtension::DoAlpha(*background, alpha, VISIBLE_FADE);
    }
}

// Overwrites the tween handle without killing it, so callers kill the running fade first.
void TouchStickView::TweenViewAlpha(float aAlpha, float aDuration, float aDelay,
                                    Platform::Ease aEase) {
    if (Platform::Widget* widget = Widget()) {
        _tweenTotalAlpha =
            UIWidgetExtension::DoAlpha(*widget, aAlpha, aDuration).SetDelay(aDelay).SetEase(aEase);
    }
}

void TouchStickView::Show() {
    _tweenTotalAlpha.Kill();
    if (_isVisible) {
        return;
    }
    _isVisible = true;
    ResetJoystickPosition();
    TweenViewAlpha(1.0f, VISIBLE_FADE, SHOW_DELAY, Platform::Ease::OutCubic);
}

void TouchStickView::Hide() {
    _tweenTotalAlpha.Kill();
    if (!_isVisible) {
        return;
    }
    // Cleared before Release so that Out, called from there, does not start a fade of its own.
    // Release acts only if the current touch owns the stick.
    _isVisible = false;
    Release();
    TweenViewAlpha(0.0f, VISIBLE_FADE, 0.0f, Platform::Ease::InCubic);
}

void TouchStickView::Over() {
    if (_isVisible && _isEnabled) {
        _tweenTotalAlpha.Kill();
        TweenViewAlpha(OVER_ALPHA, OVER_DURATION, 0.0f, Platform::Ease::OutCubic);
    }
}

void TouchStickView::Out() {
    if (_isVisible && _isEnabled) {
        _tweenTotalAlpha.Kill();
        TweenViewAlpha(OUT_ALPHA, OUT_DURATION, 0.0f, Platform::Ease::InCubic);
    }
}

void TouchStickView::Describe(Platform::TypeBuilder<TouchStickView>& aType) {
    aType.Name("TouchStickView")
        .Inherit<UIView>()
        .Field("container", &TouchStickView::container)
        .Field("sprStick", &TouchStickView::sprStick)
        .Field("sprBackground", &TouchStickView::sprBackground)
        .Field("radius", &TouchStickView::radius)
        .Field("maxAlpha", &TouchStickView::maxAlpha);
}

}  // namespace Tovrik
