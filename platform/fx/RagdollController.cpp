/*
 * Puts a figure's limbs and animator into one of two opposite modes: `State(int)` checks and
 * stores the mode, and `Apply`, also run by `Awake`, pushes it onto the rigid bodies and the
 * animator.
 */
#include "platform/fx/RagdollController.h"

#include <string>

#include "platform/base/Diagnostics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void RagdollController::State(int aState) {
    if (aState != ANIMATED && aState != DEAD) {
        // A refused value leaves the current state and the limbs untouched.
        Diagnostics::Error("ragdoll on `" + Object().Name() + "`: state " + std::to_string(aState) +
                           " is not 0 (animated) or 1 (dead)");
        return;
    }
    _state = aState;
    Apply();
}

void RagdollController::Apply() {
    const bool dead = _state == DEAD;
    // Inactive limbs too: the controller's object is often switched on right after.
    for (Rigidbody* limb : Object().GetAllInChildren<Rigidbody>(true)) {
        limb->IsKinematic(!dead);
        limb->UseGravity(dead);
    }
    if (auto* animator = Object().Get<Animator>()) {
        animator->Enabled(!dead);
    }
}

}  // namespace Platform
