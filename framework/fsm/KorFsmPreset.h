#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/resources/EnumNames.h"
#include "platform/resources/Resource.h"
#include "platform/resources/TypeBuilder.h"

namespace Korvel::Fsm {

enum class PropKind { Bool = 0, Int = 1, Float = 2, Trigger = 3 };
void DescribeEnum(Platform::EnumNames<PropKind>& aNames);

/// Settings asset of a state machine: states with their behaviour templates and the
/// allowed transitions between them (by index into `states`).
class KorFsmPreset : public Platform::SettingsAsset {
public:
    struct StateItem {
        std::string name;
        /// A template carrying the state's `KorFsmState` (authored as "template").
        Platform::Template* templateObject = nullptr;
        /// Placement in an editor graph; no run-time effect.
        glm::vec2 position{0.0f};
        bool isDefault = false;
        static void Describe(Platform::TypeBuilder<StateItem>& aType);
    };
    struct TransitionItem {
        int fromStateIndex = 0;
        int toStateIndex = 0;
        static void Describe(Platform::TypeBuilder<TransitionItem>& aType);
    };
    /// Stored with the preset; the agent does not read them.
    struct PropItem {
        std::string name;
        PropKind kind = PropKind::Bool;
        bool boolValue = false;
        int intValue = 0;
        float floatValue = 0.0f;
        static void Describe(Platform::TypeBuilder<PropItem>& aType);
    };

    std::vector<StateItem> states;
    std::vector<TransitionItem> transitions;
    std::vector<PropItem> properties;

    static void Describe(Platform::TypeBuilder<KorFsmPreset>& aType);
};

}  // namespace Korvel::Fsm
