/*
 * Starts the grilling of the player's ball when it enters the trigger, leaving the effects to
 * BallGrilling.
 */
#include "gameplay/level/Grill.h"

#include "gameplay/level/BallGrilling.h"
#include "platform/physics/Collider.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

void Grill::OnTriggerEnter(Platform::Collider& aOther) {
    const Platform::SceneObject& other = aOther.Object();
    if (!other.CompareTag("Player")) {
        return;
    }
    // A tagged object without this component is ignored.
    if (BallGrilling* ball = other.Get<BallGrilling>()) {
        ball->StartGrill();
    }
}

void Grill::Describe(Platform::TypeBuilder<Grill>& aType) {
    aType.Name("Grill");
}
