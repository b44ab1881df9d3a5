/*
 * Describes the level's markers, JumpCapsule and PlayerInput to the type builder; these functions
 * only register names and fields and hold no game logic.
 */
#include "gameplay/level/JumpCapsule.h"
#include "gameplay/level/Markers.h"
#include "gameplay/level/PlayerInput.h"
#include "platform/resources/TypeBuilder.h"

void StarterPlate::Describe(Platform::TypeBuilder<StarterPlate>& aType) {
    aType.Name("StarterPlate");
}
void StarterRing::Describe(Platform::TypeBuilder<StarterRing>& aType) {
    aType.Name("StarterRing");
}
void Glass::Describe(Platform::TypeBuilder<Glass>& aType) {
    aType.Name("Glass");
}
void Crystal::Describe(Platform::TypeBuilder<Crystal>& aType) {
    aType.Name("Crystal");
}
void JumpCapsule::Describe(Platform::TypeBuilder<JumpCapsule>& aType) {
    aType.Name("JumpCapsule");
}
void PlayerInput::Describe(Platform::TypeBuilder<PlayerInput>& aType) {
    // The movement is the one value described here; the other functions pass on a name alone,
    // which suits markers that are found by type.
    aType.Name("PlayerInput").Field("delta", &PlayerInput::delta);
}
void Threat::Describe(Platform::TypeBuilder<Threat>& aType) {
    aType.Name("Threat");
}
void AngryObject::Describe(Platform::TypeBuilder<AngryObject>& aType) {
    aType.Name("AngryObject");
}
