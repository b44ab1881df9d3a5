#include "platform/tween/Tween.h"

#include <algorithm>
#include <vector>

#include "platform/app/FrameLoop.h"
#include "platform/scene/Trackable.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

// Frame times summed in floats fall a hair short of round durations (15 × 1/60 s).
constexpr float END_TOLERANCE = 1e-5f;

std::vector<std::shared_ptr<Detail::TweenCore>> g_tweens;
FrameLoop::HookId g_hook = 0;
bool g_advancing = false;  // the list is compacted once the walk is over

void EnsureHooked() {
    if (g_hook == 0) {
        g_hook = FrameLoop::AddHook(FrameLoop::Stage::Tweens, &Tweens::Advance);
    }
}

}  // namespace

// Core ----------------------------------------------------------------------------------

namespace Detail {

bool TweenCore::Step(float aSeconds) {
    if (!alive) {
        return true;
    }
    if (TargetGone()) {
        alive = false;
        return true;
    }
    if (delayLeft > 0.0f) {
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
    if (!started) {
        started = true;
        CaptureStart();
    }
    Apply(1.0f, true);
    Complete();
}

void TweenCore::Complete() {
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
    EnsureHooked();
    aCore->duration = std::max(aCore->duration, 0.0f);
    aCore->bornFrame = Time::FrameCount();
    g_tweens.push_back(aCore);
    return Tween(std::move(aCore));
}

int Tweens::ActiveCount() {
    return static_cast<int>(std::count_if(g_tweens.begin(), g_tweens.end(), [](const auto& aCore) {
        return aCore->alive && !aCore->TargetGone();
    }));
}

void Tweens::Advance() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    const std::uint64_t frame = Time::FrameCount();
    g_advancing = true;
    // Index walk: callbacks and setters may start (appended) or kill tweens.
    for (std::size_t i = 0; i < g_tweens.size(); ++i) {
        std::shared_ptr<Detail::TweenCore> core = g_tweens[i];
        if (core->bornFrame == frame) {
            continue;
        }
        core->Step(core->unscaled ? unscaled : scaled);
    }
    g_advancing = false;
    std::erase_if(g_tweens, [](const auto& aCore) { return !aCore->alive; });
}

void Tweens::KillAll(bool aComplete) {
    const auto snapshot = g_tweens;
    for (const auto& core : snapshot) {
        core->Kill(aComplete);
    }
    if (!g_advancing) {
        std::erase_if(g_tweens, [](const auto& aCore) { return !aCore->alive; });
    }
}

void Tweens::Reset() {
    for (const auto& core : g_tweens) {
        core->alive = false;
        core->onComplete = nullptr;
    }
    g_tweens.clear();
    if (g_hook != 0) {
        FrameLoop::RemoveHook(g_hook);
        g_hook = 0;
    }
}

}  // namespace Platform
