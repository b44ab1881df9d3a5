/*
 * Runs tweens, each a TweenCore shared between the engine's list and the Tween handles. Start adds
 * a core to the list, Advance steps the listed cores and then removes the dead ones, and handles
 * change settings or kill. Clearing alive is what ends a tween; leaving the list follows later.
 * Advance reads the frame's delta times and number, so Time::BeginFrame has to come before it.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Trackable.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenState.h"

namespace Platform {

namespace {

// Frame times summed in floats fall a hair short of round durations (15 × 1/60 s).
constexpr float END_TOLERANCE = 1e-5f;

TweenState& S() {
    return Current<TweenState>::Get();
}

}  // namespace

// Core ----------------------------------------------------------------------------------

namespace Detail {

// Returns true once the tween is over.
bool TweenCore::Step(float aSeconds) {
    if (!alive) {
        return true;
    }
    // Must come before CaptureStart and Apply, whose getter and setter may point into the target.
    if (TargetGone()) {
        alive = false;
        return true;
    }
    if (delayLeft > 0.0f) {
        // With 0.1 s left and a 0.25 s frame, delayLeft becomes -0.15 and the tween moves by 0.15
        // s.
        delayLeft -= aSeconds;
        if (delayLeft > 0.0f) {
            return false;
        }
        aSeconds = -delayLeft;  // the rest of the frame already moves the tween
        delayLeft = 0.0f;
    }
    if (!started) {
        started = true;
        CaptureStart();
    }
    elapsed += aSeconds;
    // A zero duration is at its end on the first step, so the division below is not reached.
    const bool atEnd = elapsed >= duration - END_TOLERANCE;
    Apply(atEnd ? 1.0f : Evaluate(ease, elapsed / duration), atEnd);
    if (atEnd && alive) {  // the setter may have killed its own tween
        Complete();
    }
    return !alive;
}

void TweenCore::Kill(bool aComplete) {
    if (!alive) {
        return;
    }
    if (!aComplete || TargetGone()) {
        alive = false;
        onComplete = nullptr;
        return;
    }
    // A tween killed while still waiting has no start value yet, so it is captured before the end
    // is applied.
    if (!started) {
        started = true;
        CaptureStart();
    }
    Apply(1.0f, true);
    Complete();
}

void TweenCore::Complete() {
    // Cleared before the callback runs, so that the callback sees a finished tween and a Kill from
    // inside it does nothing. Moving the callback out first makes it run once and lets it go
    // afterwards.
    alive = false;
    if (auto callback = std::move(onComplete)) {
        onComplete = nullptr;
        callback();
    }
}

}  // namespace Detail

// Handle --------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease aEase) {
    if (_core) {
        _core->ease = aEase;
    }
    return *this;
}

Tween& Tween::SetDelay(float aSeconds) {
    // Ignored once the tween has started; during the wait a new delay begins the wait again in
    // full.
    if (_core && !_core->started) {
        _core->delay = std::max(aSeconds, 0.0f);
        _core->delayLeft = _core->delay;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool aIsUnscaledTime) {
    if (_core) {
        _core->unscaled = aIsUnscaledTime;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> aCallback) {
    if (_core && _core->alive) {
        _core->onComplete = std::move(aCallback);
    }
    return *this;
}

Tween& Tween::SetTarget(const Trackable& aTarget) {
    if (_core) {
        _core->target = RefBase(&aTarget);
        _core->hasTarget = true;
    }
    return *this;
}

void Tween::Kill(bool aComplete) {
    if (_core) {
        auto keep = _core;  // the callback may overwrite this handle
        keep->Kill(aComplete);
    }
}

bool Tween::IsActive() const {
    return _core && _core->alive && !_core->TargetGone();
}
Ease Tween::GetEase() const {
    return _core ? _core->ease : DEFAULT_EASE;
}
float Tween::Duration() const {
    return _core ? _core->duration : 0.0f;
}
float Tween::Delay() const {
    return _core ? _core->delay : 0.0f;
}
bool Tween::IsUnscaled() const {
    return _core && _core->unscaled;
}

// Engine --------------------------------------------------------------------------------

Tween Tweens::Start(std::shared_ptr<Detail::TweenCore> aCore) {
    // A negative duration counts as 0 and ends on the first step after any delay.
    aCore->duration = std::max(aCore->duration, 0.0f);
    // Lets Advance skip the tween for the rest of this frame.
    aCore->bornFrame = Time::FrameCount();
    S().tweens.push_back(aCore);
    return Tween(std::move(aCore));
}

int Tweens::ActiveCount() {
    const auto& tweens = S().tweens;
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const auto& aCore) {
        return aCore->alive && !aCore->TargetGone();
    }));
}

void Tweens::Advance() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    const std::uint64_t frame = Time::FrameCount();
    TweenState& s = S();
    s.advancing = true;
    // Index walk: callbacks and setters may start (appended) or kill tweens.
    for (std::size_t i = 0; i < s.tweens.size(); ++i) {
        // A copy, not a reference: a tween started during the step may make the vector reallocate.
        std::shared_ptr<Detail::TweenCore> core = s.tweens[i];
        if (core->bornFrame == frame) {
            continue;
        }
        core->Step(core->unscaled ? unscaled : scaled);
    }
    s.advancing = false;
    std::erase_if(s.tweens, [](const auto& aCore) { return !aCore->alive; });
}

void Tweens::KillAll(bool aComplete) {
    // Callbacks may start tweens while this loop runs. The copy keeps the loop valid, and those
    // new tweens survive.
    const auto snapshot = S().tweens;
    for (const auto& core : snapshot) {
        core->Kill(aComplete);
    }
    // Erasing during Advance would shift the entries under its index and skip some; Advance
    // removes the dead ones itself when its walk ends.
    if (!S().advancing) {
        std::erase_if(S().tweens, [](const auto& aCore) { return !aCore->alive; });
    }
}

// Handles can outlive the state, so their cores are marked dead and report inactive. The callbacks
// are dropped without being run, which also frees what they captured.
TweenState::~TweenState() {
    for (const auto& core : tweens) {
        core->alive = false;
        core->onComplete = nullptr;
    }
}

}  // namespace Platform
