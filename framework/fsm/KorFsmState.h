#pragma once

#include "platform/scene/Component.h"

namespace Korvel::Fsm {

/// The behaviour of one state, carried by the state's template, which the agent clones. A
/// state kind is registered with its `Describe`, like any component (see Component.h).
class KorFsmState : public Platform::Component {
public:
    /// Once, when the agent builds its machine; `aAgentObject` is the agent's object.
    virtual void Create(Platform::SceneObject& /*aAgentObject*/) {}
    virtual void Enter() {}
    /// Every frame while the state is current.
    virtual void Execute() {}
    virtual void Exit() {}
};

}  // namespace Korvel::Fsm
