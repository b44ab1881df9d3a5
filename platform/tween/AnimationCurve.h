#pragma once

#include <initializer_list>
#include <vector>

namespace Platform {

/// An authored float curve, as animation tools draw them: keys of (time, value) with an
/// incoming and an outgoing slope; between two keys the curve is the cubic Hermite spline
/// through them with those slopes. Before the first key it holds the first value, after
/// the last key the last value; an empty curve is 0 everywhere.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        /// Slopes (value per unit of time) arriving at and leaving the key.
        float inTangent = 0.0f;
        float outTangent = 0.0f;
        friend bool operator==(const Key&, const Key&) = default;
    };

    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time (equal times keep their order).
    AnimationCurve(std::initializer_list<Key> aKeys);
    explicit AnimationCurve(std::vector<Key> aKeys);

    /// A straight line from (aTimeStart, aValueStart) to (aTimeEnd, aValueEnd).
    [[nodiscard]] static AnimationCurve Linear(float aTimeStart, float aValueStart, float aTimeEnd,
                                               float aValueEnd);
    /// Flat at both ends, smooth in between (a smoothstep).
    [[nodiscard]] static AnimationCurve EaseInOut(float aTimeStart, float aValueStart,
                                                  float aTimeEnd, float aValueEnd);
    /// Slopes for keys written without them: each inner key takes the slope between its
    /// neighbours, the end keys stay flat.
    [[nodiscard]] static std::vector<Key> SmoothTangents(std::vector<Key> aKeys);

    [[nodiscard]] float Evaluate(float aTime) const;
    [[nodiscard]] float operator()(float aTime) const { return Evaluate(aTime); }

    [[nodiscard]] const std::vector<Key>& Keys() const { return _keys; }
    [[nodiscard]] bool Empty() const { return _keys.empty(); }
    /// Inserts a key at its place by time.
    void AddKey(const Key& aKey);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Key> _keys;
};

}  // namespace Platform
