/*
 * Runs a state machine over animation clips and poses the object's transforms with the result.
 * Advance drives a step: it tries one transition, moves the state time on, fires the events
 * passed, then samples the clips of the state now playing. Parameters of every type are kept as
 * floats in _values, which Holds reads to test conditions. The current state is held by name and
 * looked up in the controller when needed. Restart fills in the default values, so it has to run
 * with a controller before parameters can be set.
 */
#include "platform/render/Animator.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/Diagnostics.h"
#include "platform/render/AnimationEvents.h"
#include "platform/render/LiveList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

// Leaves the list that OnEnable joined, so that no pointer to this animator stays there.
Animator::~Animator() {
    LiveList<Animator>::Remove(this);
}

// A null controller leaves _started false, because Restart returns before setting it. With a real
// one Awake does not restart again, so parameters set in between are kept.
void Animator::Controller(AnimatorControllerPtr aController) {
    _controller = std::move(aController);
    _started = false;
    Restart();
}

void Animator::Awake() {
    if (!_started) {
        Restart();
    }
}

void Animator::OnEnable() {
    LiveList<Animator>::Add(this);
}

void Animator::OnDisable() {
    LiveList<Animator>::Remove(this);
}

// Resets every parameter, set triggers included. _reported is kept, so names already warned about
// stay quiet.
void Animator::Restart() {
    _values.clear();
    _stateName.clear();
    _stateTime = 0.0f;
    if (!_controller) {
        return;
    }
    for (const auto& parameter : _controller->parameters) {
        _values[parameter.name] = parameter.defaultValue;
    }
    if (const auto* state = _controller->DefaultState()) {
        Enter(*state, 0.0f);
    }
    _started = true;
}

std::string Animator::OwnerName() const {
    return Get<Platform::Transform>() != nullptr ? Object().Name() : std::string("(no object)");
}

// Parameters -----------------------------------------------------------------------------

float* Animator::Slot(std::string_view aName, ParameterType aType) {
    return const_cast<float*>(std::as_const(*this).Slot(aName, aType));
}

const float* Animator::Slot(std::string_view aName, ParameterType aType) const {
    const auto* parameter = _controller ? _controller->FindParameter(aName) : nullptr;
    // The wrong type counts as missing: SetFloat on an Int parameter warns and changes nothing,
    // and a getter returns zero or false.
    if (parameter == nullptr || parameter->type != aType) {
        ReportParameter(aName);
        return nullptr;
    }
    const auto found = _values.find(parameter->name);
    return found == _values.end() ? nullptr : &found->second;
}

void Animator::ReportParameter(std::string_view aName) const {
    // Game code sets parameters every frame; one warning per name is enough.
    if (!_reported.emplace(aName).second) {
        return;
    }
    Diagnostics::Warning("Animator on '" + OwnerName() + "': parameter '" + std::string(aName) +
                         "' does not exist or has another type.");
}

void Animator::SetFloat(std::string_view aName, float aValue) {
    if (float* slot = Slot(aName, ParameterType::Float)) {
        *slot = aValue;
    }
}

void Animator::SetInteger(std::string_view aName, int aValue) {
    if (float* slot = Slot(aName, ParameterType::Int)) {
        *slot = static_cast<float>(aValue);
    }
}

void Animator::SetBool(std::string_view aName, bool aValue) {
    if (float* slot = Slot(aName, ParameterType::Bool)) {
        *slot = aValue ? 1.0f : 0.0f;
    }
}

void Animator::SetTrigger(std::string_view aName) {
    if (float* slot = Slot(aName, ParameterType::Trigger)) {
        *slot = 1.0f;
    }
}

void Animator::ResetTrigger(std::string_view aName) {
    if (float* slot = Slot(aName, ParameterType::Trigger)) {
        *slot = 0.0f;
    }
}

float Animator::GetFloat(std::string_view aName) const {
    const float* slot = Slot(aName, ParameterType::Float);
    return slot ? *slot : 0.0f;
}

int Animator::GetInteger(std::string_view aName) const {
    const float* slot = Slot(aName, ParameterType::Int);
    return slot ? static_cast<int>(std::lround(*slot)) : 0;
}

bool Animator::GetBool(std::string_view aName) const {
    const float* slot = Slot(aName, ParameterType::Bool);
    return slot && *slot != 0.0f;
}

bool Animator::HasParameter(std::string_view aName) const {
    return _controller && _controller->FindParameter(aName) != nullptr;
}

// States ---------------------------------------------------------------------------------

float Animator::NormalizedTime() const {
    const auto* state = _controller ? _controller->FindState(_stateName) : nullptr;
    const float length = state && state->clip ? state->clip->length : 0.0f;
    // Not wrapped for looping clips: 3 s into a 2 s clip gives 1.5, so an exit time above 1 waits
    // for a later cycle. Without a clip or length the state counts as finished, at 1.
    return length > 0.0f ? _stateTime / length : 1.0f;
}

void Animator::Play(std::string_view aStateName, float aNormalizedTime) {
    const auto* state = _controller ? _controller->FindState(aStateName) : nullptr;
    if (state == nullptr) {
        // The prefix keeps state names apart from parameter names in the shared set.
        if (_reported.emplace("state " + std::string(aStateName)).second) {
            Diagnostics::Warning("Animator on '" + OwnerName() + "': state '" +
                                 std::string(aStateName) + "' does not exist.");
        }
        return;
    }
    Enter(*state, aNormalizedTime);
}

// Entering the state already playing starts it over; parameters are untouched.
void Animator::Enter(const AnimatorController::State& aState, float aNormalizedTime) {
    _stateName = aState.name;
    const float length = aState.clip ? aState.clip->length : 0.0f;
    // Just below the start, so that events at the entry time fire on the next advance.
    _stateTime = aNormalizedTime * length - std::numeric_limits<float>::min();
}

bool Animator::Holds(const AnimatorController::Transition& aTransition) const {
    if (aTransition.conditions.empty() && !aTransition.hasExitTime) {
        return false;  // would fire every frame
    }
    if (aTransition.hasExitTime && NormalizedTime() < aTransition.exitTime) {
        return false;
    }
    using Mode = AnimatorController::ConditionMode;
    // All conditions must hold; one on an unknown parameter blocks the transition.
    for (const auto& condition : aTransition.conditions) {
        const auto found = _values.find(condition.parameter);
        if (found == _values.end()) {
            return false;
        }
        const float value = found->second;
        bool holds = false;
        switch (condition.mode) {
            case Mode::If:
                holds = value != 0.0f;
                break;
            case Mode::IfNot:
                holds = value == 0.0f;
                break;
            case Mode::Greater:
                holds = value > condition.threshold;
                break;
            case Mode::Less:
                holds = value < condition.threshold;
                break;
            case Mode::Equals:
                holds = value == condition.threshold;
                break;
            case Mode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// The first transition in the controller's order that holds wins, so that order matters. At most
// one is taken per call, so passing through several states takes several Advance calls.
bool Animator::TryTransition() {
    for (const auto& transition : _controller->transitions) {
        const bool fromAny = transition.from == AnimatorController::ANY_STATE;
        if (!fromAny && transition.from != _stateName) {
            continue;
        }
        // Without this, an any-state transition whose conditions stay true would restart its own
        // target on each Advance.
        if (fromAny && transition.to == _stateName && !transition.canTransitionToSelf) {
            continue;
        }
        const auto* target = _controller->FindState(transition.to);
        if (target == nullptr || !Holds(transition)) {
            continue;
        }
        // Triggers are consumed by the transition they fire.
        for (const auto& condition : transition.conditions) {
            const auto* parameter = _controller->FindParameter(condition.parameter);
            if (parameter && parameter->type == ParameterType::Trigger) {
                _values[parameter->name] = 0.0f;
            }
        }
        Enter(*target, 0.0f);
        return true;
    }
    return false;
}

// Fires the events after aFrom and up to aTo inclusive, so one exactly at the end of a step is not
// fired again by the next. aState must have a clip.
void Animator::FireEvents(const AnimatorController::State& aState, float aFrom, float aTo) {
    const AnimationClip& clip = *aState.clip;
    if (clip.events.empty() || aTo <= aFrom) {
        return;
    }
    const float length = clip.length;
    // Cycles of a looping clip that the step touched; a clip that does not loop has one.
    const bool loops = clip.loop && length > 0.0f;
    // For a length of 1 and a step from 0.9 to 2.1 the cycles are 0 to 2, and an event at 0.5
    // fires once, at 1.5. The max keeps the entry time just below zero from giving cycle -1.
    const int firstCycle = loops ? static_cast<int>(std::floor(std::max(aFrom, 0.0f) / length)) : 0;
    const int lastCycle = loops ? static_cast<int>(std::floor(aTo / length)) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const auto& event : clip.events) {
            const float at = static_cast<float>(cycle) * (loops ? length : 0.0f) + event.time;
            if (at > aFrom && at <= aTo && (loops || event.time <= length)) {
                // The operation may change this animator (Play, parameters); stop if so.
                const std::string state = _stateName;
                AnimationEvents::Invoke(Object(), event.functionName);
                if (_stateName != state) {
                    return;
                }
            }
        }
    }
}

void Animator::Advance(float aSeconds) {
    if (!_controller) {
        return;
    }
    if (!_started) {
        Restart();
    }
    // Runs before the time moves, so exit times are judged by the time already reached, and a
    // newly entered state gets this whole step.
    TryTransition();
    const auto* state = _controller->FindState(_stateName);
    if (state == nullptr) {
        return;
    }
    const float from = _stateTime;
    _stateTime += aSeconds * speed * state->speed;
    if (state->clip) {
        FireEvents(*state, from, _stateTime);
    }
    // Events may have moved the animator on; pose what it plays now.
    state = _controller->FindState(_stateName);
    if (state == nullptr) {
        return;
    }
    // The state time keeps growing, so each clip fits it to its own length: at 5 s a looping 2 s
    // clip is sampled at 1 s, while one that does not loop holds its end at 2 s.
    auto clipTime = [&](const AnimationClip& aClip) {
        const float t = std::max(_stateTime, 0.0f);
        if (aClip.length <= 0.0f) {
            return 0.0f;
        }
        return aClip.loop ? std::fmod(t, aClip.length) : std::min(t, aClip.length);
    };
    if (state->clip) {
        state->clip->Sample(Transform(), clipTime(*state->clip));
    }
    // Must follow the main clip, as it blends over the pose just written: a parameter of 0.25
    // moves that pose a quarter of the way. Sample clamps the weight to 0..1, and a missing
    // parameter gives 0.
    if (state->blendClip && !state->blendParameter.empty()) {
        const auto found = _values.find(state->blendParameter);
        const float weight = found == _values.end() ? 0.0f : found->second;
        state->blendClip->Sample(Transform(), clipTime(*state->blendClip), weight);
    }
}

}  // namespace Platform
