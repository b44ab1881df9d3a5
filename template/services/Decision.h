#pragma once

#include "platform/scene/Component.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

/// What an A/B test applies when its key is chosen (`RemoteConfig::GetDecision`); the
/// caller calls `Execute`. The base does nothing.
class Decision : public Platform::Component {
public:
    virtual void Execute() {}

    static void Describe(Platform::TypeBuilder<Decision>& aType);
};

/// Sample decision: logs "Test decision A.".
class DecisionA : public Decision {
public:
    void Execute() override;
    static void Describe(Platform::TypeBuilder<DecisionA>& aType);
};

/// Sample decision: logs "Test decision B.".
class DecisionB : public Decision {
public:
    void Execute() override;
    static void Describe(Platform::TypeBuilder<DecisionB>& aType);
};

}  // namespace Tovrik
