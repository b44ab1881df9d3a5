/*
 * Puts the authored constraint bits on the rigidbody behind each collider that enters the trigger;
 * colliders without a body are ignored, and leaving the trigger restores nothing.
 */
#include "gameplay/level/ConstrainController.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/TypeBuilder.h"

void ConstrainController::OnTriggerEnter(Platform::Collider& aOther) {
    if (Platform::Rigidbody* body = aOther.AttachedRigidbody()) {
        body->Constraints(Constraints);
    }
}

void ConstrainController::Describe(Platform::TypeBuilder<ConstrainController>& aType) {
    aType.Name("ConstrainController")
        .Field("Constraints", &ConstrainController::Constraints)
        .Field("_other", &ConstrainController::_other);
}
