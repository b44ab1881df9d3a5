/*
 * Keeps the hand hint on the in-game screen in step with the ball's visits. Entering, leaving,
 * pressing and disabling all go through Show, which uses `_isShown` to pass on changes only.
 */
#include "gameplay/level/HintTrigger.h"

#include "gameplay/level/MainBall.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/ingame/InGameController.h"

void HintTrigger::OnTriggerEnter(Platform::Collider& aOther) {
    // A press already held takes it away again in this frame's update.
    if (aOther.Object().Has<MainBall>()) {
        Show(true);
    }
}

void HintTrigger::OnTriggerExit(Platform::Collider& aOther) {
    if (aOther.Object().Has<MainBall>()) {
        Show(false);
    }
}

void HintTrigger::Update() {
    // Only a new entry shows the hint again, so letting go of the pointer does not bring it back.
    if (_isShown && Platform::Input::PointerHeld()) {
        Show(false);
    }
}

void HintTrigger::OnDisable() {
    Show(false);
}

void HintTrigger::Show(bool aVisible) {
    if (_isShown == aVisible) {
        return;
    }
    auto* inGame = Tovrik::MenuController<Tovrik::InGameController>();
    if (inGame == nullptr) {
        return;
    }
    // Set only once the screen is found, so a call without one leaves the flag matching what was
    // last shown.
    _isShown = aVisible;
    inGame->ShowHint(kind, aVisible);
}

void HintTrigger::Describe(Platform::TypeBuilder<HintTrigger>& aType) {
    aType.Name("HintTrigger").Field("kind", &HintTrigger::kind);
}
