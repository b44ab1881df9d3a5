/*
 * Moves a gem along two cosine curves driven by one clock. Awake picks the clock's random start;
 * Update advances it by the frame time and writes the height and the y angle as absolute local
 * values, so the authored offsets, not the gem's placement, set the centre of the motion.
 */
#include "gameplay/level/GemRotator.h"

#include <cmath>

#include "framework/utils/KorRandom.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Tovrik {

float GemRotator::AnimItem::At(float aTime) const {
    // With offset 1 and amplitude 0.5 the value swings between 0.5 and 1.5, and at time 0 it is at
    // the top, 1.5.
    return offset + std::cos(aTime * speed) * amplitude;
}

void GemRotator::Awake() {
    _t = &Transform();
    // [0, 5.5): the source can give the top end itself; that one starts at 0.
    _time = Korvel::Utils::KorRandom::Range(0.0f, MAX_START_TIME);
    if (_time >= MAX_START_TIME) {
        _time = 0.0f;
    }
}

void GemRotator::Update() {
    Platform::Transform* at = _t.Get();
    if (at == nullptr) {
        return;
    }
    _time += Platform::Time::DeltaTime();
    glm::vec3 angles = at->LocalEulerAngles();
    angles.y = rotation.At(_time);
    at->LocalEulerAngles(angles);
    glm::vec3 position = at->LocalPosition();
    position.y = levitation.At(_time);
    at->LocalPosition(position);
}

void GemRotator::AnimItem::Describe(Platform::TypeBuilder<AnimItem>& aType) {
    aType.Name("AnimItem")
        .Field("speed", &AnimItem::speed)
        .Field("amplitude", &AnimItem::amplitude)
        .Field("offset", &AnimItem::offset);
}

void GemRotator::Describe(Platform::TypeBuilder<GemRotator>& aType) {
    aType.Name("GemRotator")
        .Field("levitation", &GemRotator::levitation)
        .Field("rotation", &GemRotator::rotation);
}

}  // namespace Tovrik
