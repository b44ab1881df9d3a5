/*
 * Finds an animator controller's parameters and states by exact name with a front-to-back scan, so
 * among duplicates the earliest entry wins.
 */
#include "platform/render/AnimatorController.h"

namespace Platform {

const AnimatorController::Parameter* AnimatorController::FindParameter(
    std::string_view aName) const {
    for (const Parameter& parameter : parameters) {
        if (parameter.name == aName) {
            return &parameter;
        }
    }
    return nullptr;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view aName) const {
    for (const State& state : states) {
        if (state.name == aName) {
            return &state;
        }
    }
    return nullptr;
}

const AnimatorController::State* AnimatorController::DefaultState() const {
    // A default name that matches no state falls back to the first one.
    if (const State* state = FindState(defaultState)) {
        return state;
    }
    return states.empty() ? nullptr : &states.front();
}

}  // namespace Platform
