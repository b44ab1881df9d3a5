/*
 * Runs one health bar from three shared numbers: the stored value, the value the trail shows and
 * the maximum. The setters store a value and take the blink decision, then UpdateVisual turns the
 * numbers into sprite widths. Update carries on from there each frame, moving the trail while
 * _isAnimate is set and stepping the background colour while _isBlink is set.
 */
#include "template/ui/hud/HealthBarItem.h"

#include <cmath>

#include "platform/resources/EnumNames.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/tween/CurveCodec.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Sprite.h"

namespace Tovrik {

void DescribeEnum(Platform::EnumNames<HealthBarKind>& aNames) {
    aNames.Type("HealthBarKind")
        .Value("Player", HealthBarKind::Player)
        .Value("Enemy", HealthBarKind::Enemy);
}

glm::vec3 HealthBarItem::Position() const {
    return Transform().LocalPosition();
}

void HealthBarItem::Position(const glm::vec3& aPosition) {
    Transform().LocalPosition(aPosition);
}

// Rescales both fills but does not retake the blink decision, so set the maximum before the value.
void HealthBarItem::MaxValue(float aMaxValue) {
    _maxValue = aMaxValue;
    UpdateVisual();
}

// Leaves _time and _prevValue stale, which does no harm because SetValue rewrites both before the
// next slide.
void HealthBarItem::Value(float aValue) {
    _value = _visualValue = aValue;
    _isAnimate = false;
    _isBlink = ShouldBlink(aValue);
    UpdateVisual();
}

// A kind with no entry in visuals keeps the sprite the fill already has.
void HealthBarItem::SetKind(HealthBarKind aKind) {
    _kind = aKind;
    for (const VisualItem& visual : visuals) {
        if (visual.kind == aKind) {
            if (Platform::Sprite* sprite = fill.Get()) {
                sprite->SpriteName(visual.spriteName);
            }
            break;
        }
    }
    if (Platform::Sprite* sprite = background.Get()) {
        sprite->Color(defaultColor);
    }
}

void HealthBarItem::SetValue(float aValue) {
    _isBlink = ShouldBlink(aValue);
    // Must run before _value is overwritten. The slide starts at the old target, not at what the
    // trail shows: going 1.0 to 0.6 and then to 0.3 restarts it from 0.6.
    _prevValue = _value;
    _value = aValue;
    _time = 0.0f;
    _isAnimate = true;
    UpdateVisual();
}

// The comparison is strict: with a limit of 0.2 and a maximum of 100, 19 blinks and 20 does not.
bool HealthBarItem::ShouldBlink(float aValue) const {
    // Without colours there is nothing to blink through.
    return _kind == HealthBarKind::Player && !blinkColors.empty() && _maxValue != 0.0f &&
           aValue / _maxValue < activateBlinkPercent;
}

void HealthBarItem::UpdateVisual() {
    // A zero maximum is replaced by 1 to avoid dividing by zero.
    const float max = _maxValue != 0.0f ? _maxValue : 1.0f;
    if (Platform::Sprite* sprite = fill.Get()) {
        // With offset 16, width 168, value 0.5 and maximum 1 this gives 16 + 84 = 100. Nothing is
        // clamped, so a value above the maximum draws wider than 184.
        sprite->Width(static_cast<float>(offset) + std::round(static_cast<float>(width) * _value / max));
    }
    if (Platform::Sprite* sprite = previousFill.Get()) {
        sprite->Width(static_cast<float>(offset) +
                      std::round(static_cast<float>(width) * _visualValue / max));
    }
    // During a blink Update owns the background colour; resetting it here would wipe it on each
    // frame of the slide.
    if (!_isBlink) {
        if (Platform::Sprite* sprite = background.Get()) {
            sprite->Color(defaultColor);
        }
    }
}

void HealthBarItem::Update() {
    const float dt = Platform::Time::DeltaTime();
    if (_isAnimate) {
        _time += dt;
        const float t = fillDuration > 0.0f ? _time / fillDuration : 1.0f;
        // The last step may pass 1: a 0.25 s slide at 0.1 s per frame samples t = 0.4, 0.8 and
        // 1.2. The result is not snapped to _value, so fillCurve has to give 1 there for the trail
        // to meet the fill.
        _visualValue = std::lerp(_prevValue, _value, fillCurve.Evaluate(t));
        if (_time >= fillDuration) {
            _isAnimate = false;
        }
        UpdateVisual();
    }
    // The list is public and may be emptied after the blink was decided, which would make the
    // modulo below divide by zero.
    if (_isBlink && !blinkColors.empty()) {
        _blinkInterval += dt;
        if (_blinkInterval > blinkInterval) {
            // Advances before use, so three colours starting from index 0 show as 1, 2, 0.
            _blinkIndex = (_blinkIndex + 1) % static_cast<int>(blinkColors.size());
            if (Platform::Sprite* sprite = background.Get()) {
                sprite->Color(blinkColors[static_cast<std::size_t>(_blinkIndex)]);
            }
            _blinkInterval = 0.0f;
        }
    }
}

void HealthBarItem::VisualItem::Describe(Platform::TypeBuilder<VisualItem>& aType) {
    aType.Name("VisualItem")
        .Field("kind", &VisualItem::kind)
        .Field("spriteName", &VisualItem::spriteName);
}

void HealthBarItem::Describe(Platform::TypeBuilder<HealthBarItem>& aType) {
    aType.Name("HealthBarItem")
        .Inherit<UIElement>()
        .Field("offset", &HealthBarItem::offset)
        .Field("width", &HealthBarItem::width)
        .Field("background", &HealthBarItem::background)
        .Field("fill", &HealthBarItem::fill)
        .Field("previousFill", &HealthBarItem::previousFill)
        .Field("fillDuration", &HealthBarItem::fillDuration)
        .Field("fillCurve", &HealthBarItem::fillCurve)
        .Field("activateBlinkPercent", &HealthBarItem::activateBlinkPercent)
        .Field("blinkInterval", &HealthBarItem::blinkInterval)
        .Colour("defaultColor", &HealthBarItem::defaultColor)
        .Field("blinkColors", &HealthBarItem::blinkColors)
        .Field("visuals", &HealthBarItem::visuals);
}

}  // namespace Tovrik
