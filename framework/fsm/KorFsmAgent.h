#pragma once

#include <vector>

#include "framework/fsm/KorFsmPreset.h"
#include "framework/fsm/KorFsmState.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
}

namespace Korvel::Fsm {

/// Runs a state machine on its object: at creation it makes one child per state of its
/// preset, keeps exactly one state active (the preset's default), calls it every frame
/// and switches on request when a transition allows it, or when forced.
class KorFsmAgent : public Platform::Component {
public:
    struct Pair {
        int from = 0;
        int to = 0;
        friend bool operator==(const Pair&, const Pair&) = default;
    };

    KorFsmAgent() = default;

    KorFsmPreset* finiteStateMachinePreset = nullptr;
    bool debugLog = false;

    [[nodiscard]] int CurrentStateIndex() const { return _currentStateIndex; }
    [[nodiscard]] int DefaultStateIndex() const { return _defaultStateIndex; }
    [[nodiscard]] KorFsmState* CurrentState() const { return _currentState.Get(); }
    [[nodiscard]] int StateCount() const { return static_cast<int>(_states.size()); }

    /// Appends a state not yet listed; a default one becomes current and is entered.
    void AddState(KorFsmState& aState, bool aIsDefault);
    [[nodiscard]] bool Contains(const KorFsmState& aState) const { return IndexOf(aState) >= 0; }
    /// Destroys the state's object and drops it with its transitions. The remaining
    /// transitions and the current and default indexes are renumbered so that they keep
    /// naming the same states; an index of the removed state becomes -1.
    void RemoveState(KorFsmState& aState);
    void AddTransition(int aFromStateIndex, int aToStateIndex);
    [[nodiscard]] bool ContainsTransition(int aFrom, int aTo) const;
    void RemoveTransition(int aFrom, int aTo);
    /// Leaves the current state for `aToStateIndex` when a transition allows it or
    /// `aForce`; false (changing nothing) otherwise or for an index without a state.
    bool PerformState(int aToStateIndex, bool aForce = false);
    /// No current state; every state's object destroyed, no states, no transitions.
    void Clear();

    void Awake() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<KorFsmAgent>& aType);

private:
    [[nodiscard]] int IndexOf(const KorFsmState& aState) const;
    [[nodiscard]] std::string StateName(int aIndex) const;

    int _currentStateIndex = -1;
    int _defaultStateIndex = -1;
    std::vector<Platform::Ref<KorFsmState>> _states;
    Platform::Ref<KorFsmState> _currentState;
    std::vector<Pair> _transitions;
};

/// Adds the state-machine types content files may name: KorFsmPreset, KorFsmAgent.
void RegisterFsmTypes(Platform::ComponentRegistry& aRegistry);

}  // namespace Korvel::Fsm
