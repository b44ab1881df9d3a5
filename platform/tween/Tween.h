#pragma once

#include <concepts>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <type_traits>

#include "platform/tween/Ease.h"

namespace Platform {

class Trackable;
namespace Detail {
class TweenCore;
}

/// Handle to one tween: a value moved from a start to an end over a duration through a
/// setter, once per frame. An empty handle, or one whose tween has finished or was
/// killed, ignores every call, so views can kill their last tween unconditionally.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease aEase);
    /// Seconds to wait before moving; the start value is read when the wait ends.
    Tween& SetDelay(float aSeconds);
    /// Counts with the unscaled frame time (unaffected by slow motion and pause).
    Tween& SetUpdate(bool aIsUnscaledTime);
    /// One-shot callback run when the tween reaches its end (or is killed completing).
    Tween& OnComplete(std::function<void()> aCallback);
    /// Ties the tween to a scene thing: once that is destroyed the tween stops quietly.
    Tween& SetTarget(const Trackable& aTarget);

    /// Stops the tween. `aComplete` false leaves the value where it is and drops the
    /// callback; true writes the end value and runs the callback.
    void Kill(bool aComplete = false);

    /// Running or waiting for its delay.
    [[nodiscard]] bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    [[nodiscard]] Ease GetEase() const;
    [[nodiscard]] float Duration() const;
    [[nodiscard]] float Delay() const;
    [[nodiscard]] bool IsUnscaled() const;

    friend bool operator==(const Tween& aLeft, const Tween& aRight) {
        return aLeft._core == aRight._core;
    }

private:
    friend class Tweens;
    explicit Tween(std::shared_ptr<Detail::TweenCore> aCore) : _core(std::move(aCore)) {}
    std::shared_ptr<Detail::TweenCore> _core;
};

/// The kinds of value a tween moves: floats, 2- and 3-vectors, colours (RGBA 4-vectors)
/// and rotations (quaternions, interpolated along the shortest arc).
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

/// The tween engine: starts tweens and advances all of them once per frame (the frame
/// loop's tween stage). A tween started during a frame moves from the next frame on, so
/// its duration counts from the frame that started it. Tweens count scaled time unless
/// `SetUpdate(true)` asks for the unscaled clock (UI that must move while the game is
/// paused), as delayed calls and routines do.
class Tweens {
public:
    template <TweenValue T>
    using Getter = std::function<T()>;
    template <TweenValue T>
    using Setter = std::function<void(const T&)>;

    /// Tweens from the value the getter reports when the tween starts to `aEnd`.
    template <TweenValue T>
    static Tween To(std::type_identity_t<Getter<T>> aGetter,
                    std::type_identity_t<Setter<T>> aSetter, const T& aEnd, float aDuration);
    /// Writes `aStart` at once, then tweens to `aEnd`.
    template <TweenValue T>
    static Tween FromTo(std::type_identity_t<Setter<T>> aSetter, const T& aStart, const T& aEnd,
                        float aDuration);

    /// Tweens running or waiting for their delay.
    [[nodiscard]] static int ActiveCount();
    /// Moves every tween by this frame's time; the runtime hooks it to the frame loop.
    static void Advance();
    /// Kills every tween (see `Tween::Kill`).
    static void KillAll(bool aComplete = false);

private:
    static Tween Start(std::shared_ptr<Detail::TweenCore> aCore);
};

}  // namespace Platform

#include "platform/tween/TweenCore.h"

namespace Platform {

template <TweenValue T>
Tween Tweens::To(std::type_identity_t<Getter<T>> aGetter, std::type_identity_t<Setter<T>> aSetter,
                 const T& aEnd, float aDuration) {
    return Start(std::make_shared<Detail::TypedTween<T>>(std::move(aGetter), std::move(aSetter),
                                                         aEnd, aDuration));
}

template <TweenValue T>
Tween Tweens::FromTo(std::type_identity_t<Setter<T>> aSetter, const T& aStart, const T& aEnd,
                     float aDuration) {
    aSetter(aStart);
    auto core =
        std::make_shared<Detail::TypedTween<T>>(nullptr, std::move(aSetter), aEnd, aDuration);
    core->FixStart(aStart);
    return Start(std::move(core));
}

}  // namespace Platform
