/*
 * Drives the in-game screen for the rest of the game: callers set counters, bars, hints and the
 * restart button here, and the calls go on to the elements the view refers to. A missing view or
 * bar turns a setter into a no-op and makes a getter return zero. The one flow that starts here is
 * the restart, which arrives as an event of the button bar, clears the screen and hands over to
 * the level reload. That event is subscribed while the restart button is shown, with a flag to
 * keep the pairing exact.
 */
#include "template/ui/ingame/InGameController.h"

#include "core/inject/Members.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"
#include "template/game/MaterialSettings.h"
#include "template/levels/LevelManager.h"
#include "template/services/StatsWrapper.h"
#include "template/ui/ButtonsBar.h"
#include "template/ui/LevelChange.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/hud/TouchStickController.h"
#include "template/ui/ingame/CashBar.h"

namespace Tovrik {

void InGameController::InjectedMembers(Korvel::Inject::Members<InGameController>& aMembers) {
    aMembers.Inherit<ViewController>()
        .Field(&InGameController::LevelManager)
        .Field(&InGameController::GameData)
        .Field(&InGameController::GameSettings);
}

void InGameController::Show() {
    InGameView* view = View();
    if (view == nullptr) {
        return;
    }
    // Settings, main settings and material settings may each be absent; the icon then keeps the
    // sprite it has and the view is still shown.
    const ::GameSettings* settings = GameSettings.Get();
    const MainSettings* main = settings != nullptr ? settings->mainSettings : nullptr;
    if (main != nullptr && main->materialSettings != nullptr) {
        view->SetSrpite(main->materialSettings->gemSpriteName);
    }
    // Hints are put away before the view is activated, so one left from the last showing does not
    // reappear.
    view->HideHints();
    view->Show();
}

void InGameController::Hide() {
    if (InGameView* view = View()) {
        view->Hide();
    }
}

float InGameController::Cash() const {
    const InGameView* view = View();
    // Read from the bar's target value, not from the amount being counted on screen, so a caller
    // sees the new value while the animation still runs.
    const CashBar* bar = view != nullptr ? view->cashBar.Get() : nullptr;
    return bar != nullptr ? bar->Value() : 0.0f;
}

InGameController& InGameController::Cash(float aValue) {
    if (CashBar* bar = View() != nullptr ? View()->cashBar.Get() : nullptr) {
        bar->Value(aValue);
    }
    return *this;
}

int InGameController::CurrentCrystals() const {
    const LevelProgress* bar = View() != nullptr ? View()->levelProgress.Get() : nullptr;
    return bar != nullptr ? bar->CurrentCrystals() : 0;
}

InGameController& InGameController::CurrentCrystals(int aValue) {
    if (LevelProgress* bar = View() != nullptr ? View()->levelProgress.Get() : nullptr) {
        bar->CurrentCrystals(aValue);
    }
    return *this;
}

int InGameController::MaxCrystals() const {
    const LevelProgress* bar = View() != nullptr ? View()->levelProgress.Get() : nullptr;
    return bar != nullptr ? bar->MaxCrystals() : 0;
}

InGameController& InGameController::MaxCrystals(int aValue) {
    if (LevelProgress* bar = View() != nullptr ? View()->levelProgress.Get() : nullptr) {
        bar->MaxCrystals(aValue);
    }
    return *this;
}

InGameController& InGameController::SetCashValue(int aValue) {
    if (CashBar* bar = View() != nullptr ? View()->cashBar.Get() : nullptr) {
        bar->SetValue(aValue);
    }
    return *this;
}

InGameController& InGameController::ShowCashBar(bool aVisible) {
    if (CashBar* bar = View() != nullptr ? View()->cashBar.Get() : nullptr) {
        bar->Show(aVisible);
    }
    return *this;
}

InGameController& InGameController::ShowProgressBar(bool aVisible) {
    if (LevelProgress* bar = View() != nullptr ? View()->levelProgress.Get() : nullptr) {
        bar->Show(aVisible);
    }
    return *this;
}

InGameController& InGameController::OpenLevelStars(int aCount) {
    if (LevelProgress* bar = View() != nullptr ? View()->levelProgress.Get() : nullptr) {
        bar->OpenStars(aCount);
    }
    return *this;
}

InGameController& InGameController::ShowRestartButton(bool aVisible) {
    ButtonsBar* bar = View() != nullptr ? View()->buttonsBar.Get() : nullptr;
    if (bar == nullptr) {
        return *this;
    }
    if (aVisible) {
        bar->Show();
        // Showing the button twice must not subscribe twice, or one press would run RestartHandler
        // two times. The flag changes together with the subscription in both branches.
        if (!_isRestartSubscribed) {
            _isRestartSubscribed = true;
            bar->EventRestart.Subscribe<&InGameController::RestartHandler>(*this);
        }
    } else {
        bar->Hide();
        if (_isRestartSubscribed) {
            _isRestartSubscribed = false;
            bar->EventRestart.Unsubscribe<&InGameController::RestartHandler>(*this);
        }
    }
    return *this;
}

InGameController& InGameController::ShowHint(HintKind aKind, bool aVisible) {
    if (InGameView* view = View()) {
        view->ShowHint(aKind, aVisible);
    }
    return *this;
}

bool InGameController::IsHintShown(HintKind aKind) const {
    const InGameView* view = View();
    return view != nullptr && view->IsHintShown(aKind);
}

// Adds up local positions and ignores rotation and scale of the ancestors, so the result holds for
// an unrotated, unscaled chain. With the bar at (100, 0, 0), its parent at (0, 300, 0) and the
// view at the origin, it gives (130, 300, 0). Without a bar it returns the origin.
glm::vec3 InGameController::GetCashBarPosition() const {
    const InGameView* view = View();
    const CashBar* bar = view != nullptr ? view->cashBar.Get() : nullptr;
    if (bar == nullptr) {
        return glm::vec3(0.0f);
    }
    glm::vec3 position = bar->Transform().LocalPosition() + glm::vec3(CASH_TARGET_OFFSET, 0, 0);
    const Platform::Transform* stop = &view->Transform();
    for (const Platform::Transform* at = bar->Transform().Parent(); at != nullptr;
         at = at->Parent()) {
        position += at->LocalPosition();
        // Tested after the addition, so the view's own position is counted and nothing above it
        // is. If the view were not among the ancestors, the walk would end at the topmost parent.
        if (at == stop) {
            break;
        }
    }
    return position;
}

int InGameController::LevelNumber() const {
    ::GameData* data = GameData.Get();
    return data != nullptr ? data->SavedData().levelNumber : 0;
}

// Runs when the button bar raises its restart event. The level number is reported before the
// reload is requested, so it belongs to the level being left.
void InGameController::RestartHandler() {
    StatsWrapper::Track(TrackId::RestartDuring, "level", LevelNumber());
    if (TouchStickController* stick = MenuController<TouchStickController>()) {
        stick->SetEnable(false).SetVisible(false).Reset();
    }
    // Also drops the subscription, so a further press is not handled until ShowRestartButton(true)
    // is called again.
    ShowRestartButton(false);
    ShowProgressBar(false);
    if (InGameView* view = View()) {
        view->HideHints();
    }
    ReloadBehindCover(LevelManager, 0.0f);
}

}  // namespace Tovrik
