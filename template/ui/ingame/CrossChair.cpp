/*
 * Plays a recoil on a group of items. A shot puts the items at their out positions and stamps the
 * start time; the update called per frame then blends them back along the curve and stops itself
 * once the time has run out. The two methods share the running flag and the start time, so a shot
 * during a running recoil simply starts it over.
 */
#include "template/ui/ingame/CrossChair.h"

#include <algorithm>

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/CurveCodec.h"

namespace Tovrik {

void CrossChair::ShotAnimation() {
    _time = static_cast<float>(Platform::Time::TimeSinceStart());
    _isAnimate = true;
    for (const Item& item : items) {
        if (Platform::Transform* at = item.transform.Get()) {
            at->LocalPosition(item.outPos);
        }
    }
}

void CrossChair::Update() {
    if (!_isAnimate) {
        return;
    }
    const float elapsed = static_cast<float>(Platform::Time::TimeSinceStart()) - _time;
    // With a zero or negative duration the curve is read at 1 instead of dividing. The clamp keeps
    // an overshooting curve from carrying items past either end.
    const float k = std::clamp(
        animationCurve.Evaluate(animationTime > 0.0f ? elapsed / animationTime : 1.0f), 0.0f, 1.0f);
    for (const Item& item : items) {
        if (Platform::Transform* at = item.transform.Get()) {
            at->LocalPosition(item.outPos + (item.defaultPos - item.outPos) * k);
        }
    }
    // Tested after the positions are set, so the frame that passes the end still places the items.
    if (elapsed > animationTime) {
        _isAnimate = false;
    }
}

void CrossChair::Item::Describe(Platform::TypeBuilder<Item>& aType) {
    aType.Name("CrossChairItem")
        .Field("transform", &Item::transform)
        .Field("defaultPos", &Item::defaultPos)
        .Field("outPos", &Item::outPos);
}

void CrossChair::Describe(Platform::TypeBuilder<CrossChair>& aType) {
    aType.Name("CrossChair")
        .Inherit<UIElement>()
        .Field("animationCurve", &CrossChair::animationCurve)
        .Field("animationTime", &CrossChair::animationTime)
        .Field("items", &CrossChair::items);
}

}  // namespace Tovrik
