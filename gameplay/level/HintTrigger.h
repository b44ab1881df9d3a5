#pragma once

#include "platform/scene/Component.h"
#include "template/ui/ingame/InGameView.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

/// Shows the player when to press: while the ball is inside this trigger, the in-game
/// screen shows the hand hint of `kind`. It goes away while the pointer is held (and
/// stays away for the rest of that visit), when the ball leaves, or when the trigger
/// goes. Without the in-game screen (the sandbox) nothing shows.
class HintTrigger final : public Platform::Component {
public:
    Tovrik::HintKind kind = Tovrik::HintKind::Tap;

    void OnTriggerEnter(Platform::Collider& aOther) override;
    void OnTriggerExit(Platform::Collider& aOther) override;
    void Update() override;
    void OnDisable() override;

    static void Describe(Platform::TypeBuilder<HintTrigger>& aType);

private:
    void Show(bool aVisible);

    bool _isShown = false;
};
