/*
 * Switches the referenced figure off whenever this component is enabled; without a figure nothing
 * happens, and nothing here switches it on again.
 */
#include "gameplay/level/RagdollStandIn.h"

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

void RagdollStandIn::OnEnable() {
    if (Platform::SceneObject* shown = figure.Get()) {
        shown->SetActive(false);
    }
}

void RagdollStandIn::Describe(Platform::TypeBuilder<RagdollStandIn>& aType) {
    aType.Name("RagdollStandIn").Field("figure", &RagdollStandIn::figure);
}
