/*
 * Swings the needle to and fro and tells which multiplier it points at. `_animationTime` is the
 * one shared state: Sweep() and Reset() change it, and both PlaceNeedle() and GetFactor() turn it
 * into an angle through AngleAt(). Animate(false) leaves it where it is, so the factor can be read
 * after the needle has stopped.
 */
#include "template/ui/debriefing/RollerEnlarger.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "framework/tasks/KorTaskManager.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/CurveCodec.h"
#include "platform/ui/Label.h"

namespace Tovrik {

namespace {

/// `aAngle` in degrees, brought into (−180, 180].
float Normalize(float aAngle) {
    // fmod keeps the sign of its input, so the result lies between −360 and 360 and one correction
    // is enough: 190 becomes −170, and −180 becomes 180.
    float angle = std::fmod(aAngle, 360.0f);
    if (angle <= -180.0f) {
        angle += 360.0f;
    } else if (angle > 180.0f) {
        angle -= 360.0f;
    }
    return angle;
}

}  // namespace

float RollerEnlarger::AngleAt(float aTime) const {
    // The shortest way round from the lower to the upper angle.
    float delta = std::fmod(upperAngle - lowerAngle, 360.0f);
    // From 170 to −170 the difference is −340, which becomes 20, so the needle crosses 180 instead
    // of going back through 0; halfway along the curve it stands at 180.
    if (delta < 0.0f) {
        delta += 360.0f;
    }
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return Normalize(lowerAngle + delta * curve.Evaluate(aTime));
}

void RollerEnlarger::PlaceNeedle() {
    if (Platform::Transform* needle = pivot.Get()) {
        needle->LocalRotation(
            glm::angleAxis(glm::radians(AngleAt(_animationTime)), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}

bool RollerEnlarger::Sweep(float aEnd) {
    // The needle is drawn before the time moves, so the time reached here shows on the next frame.
    PlaceNeedle();
    const float step = animationSpeed * Platform::Time::DeltaTime();
    _animationTime = std::clamp(_animationTime + (aEnd > _animationTime ? step : -step), 0.0f,
                                1.0f);
    // Exact comparison works because clamp returns precisely 0 or 1 once the step passes the end.
    // At speed 4 one direction takes about 0.25 s.
    return _animationTime == aEnd;
}

void RollerEnlarger::Animate(bool aValue) {
    // A repeated Animate(true) would otherwise start a second set of tasks moving the same needle.
    if (aValue == _isAnimate) {
        return;
    }
    _isAnimate = aValue;
    if (aValue) {
        _tm = Korvel::Tasks::KorTaskManager::Do(true);
        _tm->Task([this] { return Sweep(1.0f); }).Task([this] { return Sweep(0.0f); });
    } else if (_tm) {
        _tm->Kill();
        _tm.reset();
    }
}

void RollerEnlarger::Reset() {
    _animationTime = 0.5f;
    PlaceNeedle();
}

float RollerEnlarger::GetFactor() const {
    // Shifts the angle so that a negative `lowerAngle` counts as 0: with −40, a needle at 10 gives
    // 50. Sectors of 20, 20 and 40 degrees then yield the third one (40 to 80). A needle exactly
    // on a border belongs to the earlier sector.
    const float a = AngleAt(_animationTime) + std::abs(lowerAngle);
    float s = 0.0f;
    for (const FactorItem& item : factors) {
        if (s <= a && a <= s + item.length) {
            return item.coef;
        }
        s += item.length;
    }
    return 1.0f;
}

void RollerEnlarger::SetValue(const std::string& aValue) {
    if (Platform::Label* label = lblValue.Get()) {
        label->Text(aValue);
    }
}

void RollerEnlarger::OnDestroy() {
    // The sweep tasks capture `this`, so they must be stopped before the element goes.
    Animate(false);
}

void RollerEnlarger::FactorItem::Describe(Platform::TypeBuilder<FactorItem>& aType) {
    aType.Name("FactorItem")
        .Field("length", &FactorItem::length)
        .Field("coef", &FactorItem::coef);
}

void RollerEnlarger::Describe(Platform::TypeBuilder<RollerEnlarger>& aType) {
    aType.Name("RollerEnlarger")
        .Inherit<UIElement>()
        .Field("lowerAngle", &RollerEnlarger::lowerAngle)
        .Field("upperAngle", &RollerEnlarger::upperAngle)
        .Field("pivot", &RollerEnlarger::pivot)
        .Field("curve", &RollerEnlarger::curve)
        .Field("animationSpeed", &RollerEnlarger::animationSpeed)
        .Field("lblValue", &RollerEnlarger::lblValue)
        .Field("factors", &RollerEnlarger::factors);
}

}  // namespace Tovrik
