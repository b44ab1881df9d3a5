/*
 * Builds and samples curves over a key list sorted by time. The constructors sort and AddKey
 * inserts in order, so Evaluate can find its segment by binary search.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>

namespace Platform {

namespace {

bool EarlierThan(const AnimationCurve::Key& aLeft, const AnimationCurve::Key& aRight) {
    return aLeft.time < aRight.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Key> aKeys)
    : AnimationCurve(std::vector<Key>(aKeys)) {}

AnimationCurve::AnimationCurve(std::vector<Key> aKeys) : _keys(std::move(aKeys)) {
    std::stable_sort(_keys.begin(), _keys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float aTimeStart, float aValueStart, float aTimeEnd,
                                      float aValueEnd) {
    const float span = aTimeEnd - aTimeStart;
    // Two keys at the same time would divide by zero, so their slope is 0. From (0, 0) to (2, 1)
    // it is 0.5.
    const float slope = span != 0.0f ? (aValueEnd - aValueStart) / span : 0.0f;
    return {{aTimeStart, aValueStart, 0.0f, slope}, {aTimeEnd, aValueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float aTimeStart, float aValueStart, float aTimeEnd,
                                         float aValueEnd) {
    return {{aTimeStart, aValueStart, 0.0f, 0.0f}, {aTimeEnd, aValueEnd, 0.0f, 0.0f}};
}

std::vector<AnimationCurve::Key> AnimationCurve::SmoothTangents(std::vector<Key> aKeys) {
    std::stable_sort(aKeys.begin(), aKeys.end(), EarlierThan);
    for (std::size_t i = 0; i < aKeys.size(); ++i) {
        float slope = 0.0f;
        if (i > 0 && i + 1 < aKeys.size()) {
            const float span = aKeys[i + 1].time - aKeys[i - 1].time;
            // The key's own value plays no part: for (0, 0), (1, 3), (4, 8) the middle slope is (8
            // - 0) / (4 - 0) = 2.
            slope = span > 0.0f ? (aKeys[i + 1].value - aKeys[i - 1].value) / span : 0.0f;
        }
        aKeys[i].inTangent = aKeys[i].outTangent = slope;
    }
    return aKeys;
}

void AnimationCurve::AddKey(const Key& aKey) {
    // upper_bound puts a key after those already at the same time.
    _keys.insert(std::upper_bound(_keys.begin(), _keys.end(), aKey, EarlierThan), aKey);
}

float AnimationCurve::Evaluate(float aTime) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (!(aTime > _keys.front().time)) {  // NaN reads as the start
        return _keys.front().value;
    }
    if (aTime >= _keys.back().time) {
        return _keys.back().value;
    }
    // The first key later than aTime; the one before it starts the segment.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), Key{aTime}, EarlierThan);
    // The early returns leave only times strictly between the first and last key, so next is
    // neither begin nor end and span is above 0.
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    const float s = (aTime - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights; at s = 0.5 they are 0.5, 0.125, 0.5 and -0.125. The slopes are per unit of
    // time while s runs from 0 to 1, hence the factor span.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Platform
