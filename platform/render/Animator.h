#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/AnimatorController.h"
#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// Plays an animator controller on its object: keeps the parameter values, follows the
/// transitions, poses the object's subtree from the current state's clip every frame
/// (after `Update` and routines, before `LateUpdate`) and fires the clip's events on the
/// frame their time is reached.
class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(AnimatorControllerPtr aController) : _controller(std::move(aController)) {}
    ~Animator() override;

    float speed = 1.0f;

    [[nodiscard]] const AnimatorControllerPtr& Controller() const { return _controller; }
    /// Sets the controller and restarts from its default state and parameter defaults.
    void Controller(AnimatorControllerPtr aController);

    // Parameters by name. An unknown name or a name of another type is reported once and
    // ignored (reads give 0 / false).
    void SetFloat(std::string_view aName, float aValue);
    void SetInteger(std::string_view aName, int aValue);
    void SetBool(std::string_view aName, bool aValue);
    void SetTrigger(std::string_view aName);
    void ResetTrigger(std::string_view aName);
    [[nodiscard]] float GetFloat(std::string_view aName) const;
    [[nodiscard]] int GetInteger(std::string_view aName) const;
    [[nodiscard]] bool GetBool(std::string_view aName) const;
    [[nodiscard]] bool HasParameter(std::string_view aName) const;

    /// Jumps to a state at a normalised time (0 = its start); unknown names are reported.
    void Play(std::string_view aStateName, float aNormalizedTime = 0.0f);
    [[nodiscard]] const std::string& CurrentStateName() const { return _stateName; }
    [[nodiscard]] bool IsInState(std::string_view aName) const { return _stateName == aName; }
    /// Seconds into the current state's clip, and that as a fraction of its length
    /// (counting loops: 2.5 is half-way through the third cycle).
    [[nodiscard]] float StateTime() const { return _stateTime; }
    [[nodiscard]] float NormalizedTime() const;

    /// Advances by `aSeconds`: transitions, pose and events. The frame loop calls it.
    void Advance(float aSeconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Animator>& aType);

private:
    using ParameterType = AnimatorController::ParameterType;
    [[nodiscard]] float* Slot(std::string_view aName, ParameterType aType);
    [[nodiscard]] const float* Slot(std::string_view aName, ParameterType aType) const;
    void ReportParameter(std::string_view aName) const;
    [[nodiscard]] std::string OwnerName() const;
    void Restart();
    void Enter(const AnimatorController::State& aState, float aNormalizedTime);
    bool TryTransition();
    [[nodiscard]] bool Holds(const AnimatorController::Transition& aTransition) const;
    void FireEvents(const AnimatorController::State& aState, float aFrom, float aTo);

    AnimatorControllerPtr _controller;
    // Runtime state, rebuilt from the controller.
    std::unordered_map<std::string, float> _values;
    std::string _stateName;
    float _stateTime = 0.0f;
    bool _started = false;
    mutable std::unordered_set<std::string> _reported;  // names already warned about
};

}  // namespace Platform
