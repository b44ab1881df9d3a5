#pragma once

// Internal part of Tween.h: the state behind a tween handle.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace Platform::Detail {

class TweenCore {
public:
    TweenCore(float aDuration) : duration(aDuration) {}
    virtual ~TweenCore() = default;

    /// Reads the start value (unless fixed) when the tween begins to move.
    virtual void CaptureStart() = 0;
    /// Writes the value at eased progress `aEased`; `aAtEnd` writes the end exactly.
    virtual void Apply(float aEased, bool aAtEnd) = 0;

    /// Moves the tween by `aSeconds`; true once it is finished (completed or dead).
    bool Step(float aSeconds);
    void Kill(bool aComplete);
    [[nodiscard]] bool TargetGone() const { return hasTarget && target.Target() == nullptr; }

    Ease ease = DEFAULT_EASE;
    float duration;
    float delay = 0.0f;
    float delayLeft = 0.0f;
    float elapsed = 0.0f;
    bool unscaled = false;
    bool started = false;
    bool alive = true;
    bool hasTarget = false;
    std::uint64_t bornFrame = 0;
    RefBase target;
    std::function<void()> onComplete;

private:
    void Complete();
};

inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
template <int N>
glm::vec<N, float> Mix(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
    return a + (b - a) * t;
}
inline glm::quat Mix(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, t);
}

template <class T>
class TypedTween final : public TweenCore {
public:
    TypedTween(std::function<T()> aGetter, std::function<void(const T&)> aSetter, const T& aEnd,
               float aDuration)
        : TweenCore(aDuration),
          _getter(std::move(aGetter)),
          _setter(std::move(aSetter)),
          _end(aEnd) {}

    void FixStart(const T& aStart) {
        _start = aStart;
        _startFixed = true;
    }
    void CaptureStart() override {
        if (!_startFixed && _getter) {
            _start = _getter();
        }
    }
    void Apply(float aEased, bool aAtEnd) override {
        if (_setter) {
            _setter(aAtEnd ? _end : Mix(_start, _end, aEased));
        }
    }

private:
    std::function<T()> _getter;
    std::function<void(const T&)> _setter;
    T _start{};
    T _end;
    bool _startFixed = false;
};

}  // namespace Platform::Detail
