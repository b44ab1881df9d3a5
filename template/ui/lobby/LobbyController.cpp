/*
 * Runs the lobby between a level being ready and its play beginning. Show prepares palette, badge
 * and touch stick, and from there control leaves by one of two ways: a touch goes to
 * StartGameHandler, a click on the settings button to SettingsHandler. Both hide the lobby, and
 * the settings way hands the panel a callback that leads back to Show. The saved level number is
 * read afresh on each entry, 0-based for palette and reports and one higher on the badge.
 */
#include "template/ui/lobby/LobbyController.h"

#include <string>

#include "core/inject/Members.h"
#include "gameplay/level/BallStarter.h"
#include "gameplay/visuals/MaterialsSetup.h"
#include "platform/scene/World.h"
#include "platform/sdk/EventAnalytics.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"
#include "template/services/StatsWrapper.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/hud/TouchStickController.h"
#include "template/ui/ingame/InGameController.h"
#include "template/ui/settings/SettingsController.h"

namespace Tovrik {

void LobbyController::InjectedMembers(Korvel::Inject::Members<LobbyController>& aMembers) {
    aMembers.Inherit<ViewController>()
        .Field(&LobbyController::GameData)
        .Field(&LobbyController::GameSettings);
}

// Falls back to 0, the first level, when there is no game data, so the badge then reads 1.
int LobbyController::LevelNumber() const {
    ::GameData* data = GameData.Get();
    return data != nullptr ? data->SavedData().levelNumber : 0;
}

// Missing settings count as a visible UI.
bool LobbyController::IsHideUI() const {
    const ::GameSettings* settings = GameSettings.Get();
    return settings != nullptr && settings->mainSettings != nullptr &&
           settings->mainSettings->isHideUI;
}

void LobbyController::Show() {
    const int level = LevelNumber();
    if (::GameSettings* settings = GameSettings.Get(); settings && settings->mainSettings) {
        ApplyLevelPalette(*settings->mainSettings, level);
    }
    AddHandlers();
    if (LobbyView* view = View()) {
        view->CurrentLevel(level + 1);
    }
    // Set up outside the hidden-UI check below, because a touch must start the level even when no
    // view is shown.
    if (TouchStickController* stick = MenuController<TouchStickController>()) {
        stick->SetEnable(true).OnTouch([this] { StartGameHandler(); });
    }
    if (!IsHideUI()) {
        if (LobbyView* view = View()) {
            view->Show();
        }
    }
    StatsWrapper::Track(TrackId::LevelLoaded, "level", level);
}

void LobbyController::Hide() {
    RemoveHandlers();
    if (LobbyView* view = View()) {
        view->Hide();
    }
}

void LobbyController::SubscribeHandlers() {
    if (LobbyView* view = View()) {
        view->EventSettings.Subscribe<&LobbyController::SettingsHandler>(*this);
    }
}

void LobbyController::UnsubscribeHandlers() {
    if (LobbyView* view = View()) {
        view->EventSettings.Unsubscribe<&LobbyController::SettingsHandler>(*this);
    }
}

void LobbyController::StartGameHandler() {
    // Read once, so both reports below carry the same number.
    const int level = LevelNumber();
    if (BallStarter* starter = Platform::World::FindFirst<BallStarter>()) {
        starter->Release();
    }
    StatsWrapper::Track(TrackId::LevelStart, "level", level);
    Platform::Publisher::GameStarted(std::to_string(level));
    if (!IsHideUI()) {
        if (InGameController* inGame = MenuController<InGameController>()) {
            inGame->Show();
            inGame->ShowProgressBar(true).ShowRestartButton(true);
        }
    }
    // Needed with a hidden UI too, since Show added the handlers in either case.
    Hide();
}

void LobbyController::SettingsHandler() {
    Hide();
    if (TouchStickController* stick = MenuController<TouchStickController>()) {
        // Hide leaves the stick alone, so it is disarmed here; otherwise a touch meant for the
        // panel could start the level behind it.
        stick->SetEnable(false).OnTouch(nullptr);
    }
    if (SettingsController* settings = MenuController<SettingsController>()) {
        // The callback is set before the panel opens. Running it repeats the whole of Show, which
        // arms the stick again and also reports LevelLoaded once more.
        settings->OnNext([this] { Show(); }).Show();
    }
}

}  // namespace Tovrik
