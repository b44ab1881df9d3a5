/*
 * Registers the field names of the state machine preset, its nested items and the property kinds
 * with the type builder. The names are separate strings, so renaming a C++ member does not change
 * them.
 */
#include "framework/fsm/KorFsmPreset.h"

namespace Korvel::Fsm {

void DescribeEnum(Platform::EnumNames<PropKind>& aNames) {
    // Each name is paired with its enumerator, so a new kind needs its own entry here.
    aNames.Type("PropKind")
        .Value("Bool", PropKind::Bool)
        .Value("Int", PropKind::Int)
        .Value("Float", PropKind::Float)
        .Value("Trigger", PropKind::Trigger);
}

void KorFsmPreset::StateItem::Describe(Platform::TypeBuilder<StateItem>& aType) {
    aType.Name("KorFsmPreset.StateItem")
        .Field("name", &StateItem::name)
        .Field("template", &StateItem::templateObject)
        .Field("position", &StateItem::position)
        .Field("isDefault", &StateItem::isDefault);
}

void KorFsmPreset::TransitionItem::Describe(Platform::TypeBuilder<TransitionItem>& aType) {
    aType.Name("KorFsmPreset.TransitionItem")
        .Field("fromStateIndex", &TransitionItem::fromStateIndex)
        .Field("toStateIndex", &TransitionItem::toStateIndex);
}

void KorFsmPreset::PropItem::Describe(Platform::TypeBuilder<PropItem>& aType) {
    // All three values are registered whatever the kind is; kind does not select among them here.
    aType.Name("KorFsmPreset.PropItem")
        .Field("name", &PropItem::name)
        .Field("kind", &PropItem::kind)
        .Field("boolValue", &PropItem::boolValue)
        .Field("intValue", &PropItem::intValue)
        .Field("floatValue", &PropItem::floatValue);
}

void KorFsmPreset::Describe(Platform::TypeBuilder<KorFsmPreset>& aType) {
    aType.Name("KorFsmPreset")
        .Field("states", &KorFsmPreset::states)
        .Field("transitions", &KorFsmPreset::transitions)
        .Field("properties", &KorFsmPreset::properties);
}

}  // namespace Korvel::Fsm
