#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/AnimationClip.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// The shared description of an animator: named parameters, states that play clips, and
/// transitions between states on parameter conditions. Animators keep their own
/// parameter values and current state; the controller is never changed by them.
class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultValue = 0.0f;  // bools and triggers: non-zero is set
        static void Describe(TypeBuilder<Parameter>& aType);
    };
    struct State {
        std::string name;
        AnimationClipPtr clip;  // null: an empty state that holds the pose
        float speed = 1.0f;
        /// A one-dimensional blend: `clip` at parameter 0, `blendClip` at 1.
        std::string blendParameter;
        AnimationClipPtr blendClip;
        static void Describe(TypeBuilder<State>& aType);
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
        static void Describe(TypeBuilder<Condition>& aType);
    };
    struct Transition {
        std::string from;  // ANY_STATE: from every state
        std::string to;
        std::vector<Condition> conditions;  // all must hold
        /// When set, also waits until the state's normalised time reaches `exitTime`.
        bool hasExitTime = false;
        float exitTime = 1.0f;
        /// An any-state transition may re-enter the state it leads to only when set.
        bool canTransitionToSelf = false;
        static void Describe(TypeBuilder<Transition>& aType);
    };

    static constexpr std::string_view ANY_STATE = "Any State";

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::string defaultState;             // empty: the first state
    std::vector<Transition> transitions;  // checked in order; any-state ones first

    [[nodiscard]] const Parameter* FindParameter(std::string_view aName) const;
    [[nodiscard]] const State* FindState(std::string_view aName) const;
    [[nodiscard]] const State* DefaultState() const;

    static void Describe(TypeBuilder<AnimatorController>& aType);
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace Platform
