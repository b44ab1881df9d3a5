/*
 * Poses a transform subtree from key-framed curves. Sample finds each curve's target by path, gets
 * the value from Evaluate and blends it over the target's current local pose. A second call
 * therefore layers on the first.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace Platform {

glm::vec3 AnimationClip::Evaluate(const Curve& aCurve, float aTime) {
    const auto& keys = aCurve.keys;
    if (keys.empty()) {
        return glm::vec3(0.0f);
    }
    if (aTime <= keys.front().time) {
        return keys.front().value;
    }
    if (aTime >= keys.back().time) {
        return keys.back().value;
    }
    // With keys at 0 and 2 and aTime 0.5, next is the key at 2 and t is 0.25. The returns above
    // rule out begin() and end(), provided the keys are in increasing time.
    const auto next = std::upper_bound(keys.begin(), keys.end(), aTime,
                                       [](float aT, const Key& aKey) { return aT < aKey.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (aTime - a.time) / span : 1.0f;
    return glm::mix(a.value, b.value, t);
}

void AnimationClip::Sample(Transform& aRoot, float aTime, float aWeight) const {
    aWeight = std::clamp(aWeight, 0.0f, 1.0f);
    for (const Curve& curve : curves) {
        Transform* target = curve.path.empty() ? &aRoot : aRoot.Find(curve.path);
        if (target == nullptr || curve.keys.empty()) {
            continue;
        }
        const glm::vec3 value = Evaluate(curve, aTime);
        switch (curve.property) {
            case Property::LocalPosition:
                target->LocalPosition(glm::mix(target->LocalPosition(), value, aWeight));
                break;
            case Property::LocalEulerAngles:
                // Keys are mixed as angles, so 0 to 360 degrees is a full turn; only the blend
                // with the current pose uses quaternions.
                target->LocalRotation(
                    glm::slerp(target->LocalRotation(), EulerToQuat(value), aWeight));
                break;
            case Property::LocalScale:
                target->LocalScale(glm::mix(target->LocalScale(), value, aWeight));
                break;
        }
    }
}

}  // namespace Platform
