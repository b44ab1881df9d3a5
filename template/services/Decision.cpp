/*
 * Gives the decision components their type names and gives each sample decision a visible effect,
 * one log line, so that the choice a test made can be followed.
 */
#include "template/services/Decision.h"

#include "core/logger/A.h"
#include "platform/resources/TypeBuilder.h"

namespace Tovrik {

void Decision::Describe(Platform::TypeBuilder<Decision>& aType) {
    aType.Name("Decision");
}

void DecisionA::Execute() {
    Korvel::Core::A::Log("Test decision A.");
}

void DecisionA::Describe(Platform::TypeBuilder<DecisionA>& aType) {
    aType.Name("DecisionA");
}

void DecisionB::Execute() {
    Korvel::Core::A::Log("Test decision B.");
}

void DecisionB::Describe(Platform::TypeBuilder<DecisionB>& aType) {
    aType.Name("DecisionB");
}

}  // namespace Tovrik
