/*
 * Builds and runs a state machine whose states are child objects. Awake clones the preset's
 * templates, lists them through AddState and then adds the transitions; Update runs the current
 * state, and PerformState switches to another. States are addressed by their position in _states,
 * and the transitions, the current index and the default index all depend on that numbering, so
 * RemoveState has to renumber them together. _currentState refers to the same state as
 * _currentStateIndex, and the two are changed side by side.
 */
#include "framework/fsm/KorFsmAgent.h"

#include <algorithm>

#include "core/logger/A.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Korvel::Fsm {

using Core::A;

void KorFsmAgent::Describe(Platform::TypeBuilder<KorFsmAgent>& aType) {
    aType.Name("KorFsmAgent")
        .Field("finiteStateMachinePreset", &KorFsmAgent::finiteStateMachinePreset)
        .Field("debugLog", &KorFsmAgent::debugLog);
}

void KorFsmAgent::Awake() {
    _currentStateIndex = -1;
    if (finiteStateMachinePreset == nullptr) {
        A::Warning("KorFsmAgent `" + Object().Name() + "` have no FSM preset.", "KorFsmAgent");
        return;
    }
    const auto& preset = *finiteStateMachinePreset;
    const auto found = std::find_if(preset.states.begin(), preset.states.end(),
                                    [](const auto& aItem) { return aItem.isDefault; });
    _defaultStateIndex =
        found == preset.states.end() ? -1 : static_cast<int>(found - preset.states.begin());
    _currentStateIndex = _defaultStateIndex;
    for (const auto& item : preset.states) {
        if (item.templateObject == nullptr) {
            A::Assert(true,
                      "KorFsmPreset `" + preset.ResourceName() +
                          "` has no template for the state `" + item.name + "`!",
                      "KorFsmAgent");
            continue;
        }
        Platform::SceneObject& copy =
            Platform::World::Instantiate(item.templateObject->Root(), &Object().Transform());
        // The clone takes the state's name from the preset, which is the name StateName later puts
        // into warnings.
        copy.Name(item.name);
        auto* state = copy.Get<KorFsmState>();
        if (state == nullptr) {
            A::Assert(true, "Object `" + copy.Name() + "` has no KorFsmState component!",
                      "KorFsmAgent");
            continue;
        }
        // Create comes before AddState, which may call Enter at once, so a state is set up before
        // it is entered. Every clone is switched off first, and AddState switches the default one
        // back on.
        state->Create(Object());
        copy.SetActive(false);
        AddState(*state, item.isDefault);
    }
    // Transitions follow the states so that a duplicate warning can already show state names
    // instead of numbers.
    for (const auto& transition : preset.transitions) {
        AddTransition(transition.fromStateIndex, transition.toStateIndex);
    }
}

void KorFsmAgent::Update() {
    if (_currentStateIndex >= 0) {
        // The reference can be empty even while the index is set, so both are tested.
        if (KorFsmState* state = _currentState.Get()) {
            state->Execute();
        }
    }
}

int KorFsmAgent::IndexOf(const KorFsmState& aState) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].Get() == &aState) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Accepts any index, since PerformState reports with whatever it was asked for: with no current
// state the warning shows `-1`.
std::string KorFsmAgent::StateName(int aIndex) const {
    if (aIndex < 0 || aIndex >= StateCount()) {
        return std::to_string(aIndex);
    }
    const KorFsmState* state = _states[static_cast<std::size_t>(aIndex)].Get();
    return state != nullptr ? state->Object().Name() : std::to_string(aIndex);
}

void KorFsmAgent::AddState(KorFsmState& aState, bool aIsDefault) {
    if (Contains(aState)) {
        if (debugLog) {
            A::Warning(
                "Can't to add state `" + aState.Object().Name() + "` because it is already exists!",
                "KorFsmAgent");
        }
        return;
    }
    _states.emplace_back(&aState);
    if (aIsDefault) {
        // The new state is the last in the list, so a third state gets index 2. The default index
        // is not touched here; Awake sets it.
        _currentStateIndex = StateCount() - 1;
        _currentState = &aState;
        // The object is activated before Enter, so Enter runs on an active object; PerformState
        // keeps the same order.
        aState.Object().SetActive(true);
        aState.Enter();
    }
}

void KorFsmAgent::RemoveState(KorFsmState& aState) {
    // The index is looked up before the object is destroyed, and aState is not used after that. An
    // unlisted state is left alone.
    const int index = IndexOf(aState);
    if (index < 0) {
        return;
    }
    Platform::World::Destroy(aState.Object());
    _states.erase(_states.begin() + index);
    // Walking backwards keeps an erase from shifting pairs that are still to be visited.
    for (int i = static_cast<int>(_transitions.size()) - 1; i >= 0; --i) {
        const Pair& pair = _transitions[static_cast<std::size_t>(i)];
        if (pair.from == index || pair.to == index) {
            _transitions.erase(_transitions.begin() + i);
        }
    }
    // No pair names the removed index any more, so only higher ones move down. Removing state 1
    // drops 0 to 1 and turns 2 to 3 into 1 to 2.
    for (auto& pair : _transitions) {
        pair.from -= pair.from > index ? 1 : 0;
        pair.to -= pair.to > index ? 1 : 0;
    }
    if (_currentStateIndex == index) {
        // Exit is not called on a removed current state. Update then does nothing until another
        // state becomes current.
        _currentStateIndex = -1;
        _currentState = nullptr;
    } else if (_currentStateIndex > index) {
        --_currentStateIndex;
    }
    if (_defaultStateIndex == index) {
        _defaultStateIndex = -1;
    } else if (_defaultStateIndex > index) {
        --_defaultStateIndex;
    }
}

// A duplicate is stored all the same, with a warning only when debugLog is on. RemoveTransition
// takes out one match per call, so a pair added twice needs two removals. The indexes are not
// range-checked here; PerformState checks its target.
void KorFsmAgent::AddTransition(int aFromStateIndex, int aToStateIndex) {
    if (debugLog && ContainsTransition(aFromStateIndex, aToStateIndex)) {
        A::Warning("Transition from `" + StateName(aFromStateIndex) + "` to `" +
                       StateName(aToStateIndex) + " already exists!",
                   "KorFsmAgent");
    }
    _transitions.push_back({aFromStateIndex, aToStateIndex});
}

bool KorFsmAgent::ContainsTransition(int aFrom, int aTo) const {
    return std::find(_transitions.begin(), _transitions.end(), Pair{aFrom, aTo}) !=
           _transitions.end();
}

void KorFsmAgent::RemoveTransition(int aFrom, int aTo) {
    const auto found = std::find(_transitions.begin(), _transitions.end(), Pair{aFrom, aTo});
    if (found != _transitions.end()) {
        _transitions.erase(found);
    }
}

bool KorFsmAgent::PerformState(int aToStateIndex, bool aForce) {
    KorFsmState* target = aToStateIndex >= 0 && aToStateIndex < StateCount()
                              ? _states[static_cast<std::size_t>(aToStateIndex)].Get()
                              : nullptr;
    // Forcing skips the transition test but not the need for an existing target. A forced switch
    // to the current state restarts it: Exit, off, on, Enter.
    if (target != nullptr && (aForce || ContainsTransition(_currentStateIndex, aToStateIndex))) {
        if (KorFsmState* current = _currentState.Get()) {
            current->Exit();
            current->Object().SetActive(false);
        }
        // The index and reference change before Enter, so code called from there already sees the
        // new state as current.
        _currentStateIndex = aToStateIndex;
        _currentState = target;
        target->Object().SetActive(true);
        target->Enter();
        return true;
    }
    if (debugLog) {
        A::Warning("Can't find transition from `" + StateName(_currentStateIndex) + "` to `" +
                       StateName(aToStateIndex) + "` state!",
                   "KorFsmAgent");
    }
    return false;
}

void KorFsmAgent::Clear() {
    _currentStateIndex = -1;
    _currentState = nullptr;
    for (auto& state : _states) {
        // A state's object may already be gone, so each reference is tested before Destroy. The
        // current state gets no Exit call.
        if (KorFsmState* alive = state.Get()) {
            Platform::World::Destroy(alive->Object());
        }
    }
    _states.clear();
    _transitions.clear();
}

void RegisterFsmTypes(Platform::ComponentRegistry& aRegistry) {
    aRegistry.AddAsset<KorFsmPreset>().AddComponent<KorFsmAgent>();
}

}  // namespace Korvel::Fsm
