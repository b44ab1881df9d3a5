/*
 * Hands the component types of the UI to the registry it is given, in three chained groups: shared
 * widgets, HUD, leaderboard and settings first, then lobby and in-game, then debriefing. It keeps
 * no state of its own; the includes are there to supply the full class definitions that the
 * template arguments name.
 */
#include "template/ui/UiTypes.h"

#include "platform/resources/ComponentRegistry.h"
#include "template/ui/ButtonsBar.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/MenuScreens.h"
#include "template/ui/PopupNotifyView.h"
#include "template/ui/PreloaderView.h"
#include "template/ui/ResizeScreenHandler.h"
#include "template/ui/TransitionView.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/debriefing/DebriefingView.h"
#include "template/ui/debriefing/GameOverView.h"
#include "template/ui/debriefing/RollerEnlarger.h"
#include "template/ui/hud/FlyingCoin.h"
#include "template/ui/hud/FlyingCoinsView.h"
#include "template/ui/hud/FlyingLabel.h"
#include "template/ui/hud/FlyingLabelsView.h"
#include "template/ui/hud/HealthBarItem.h"
#include "template/ui/hud/HealthBarView.h"
#include "template/ui/hud/TouchStickView.h"
#include "template/ui/leaderboard/LeadboardList.h"
#include "template/ui/leaderboard/LeadboardRow.h"
#include "template/ui/leaderboard/LeadboardView.h"
#include "template/ui/ingame/CashBar.h"
#include "template/ui/ingame/CrossChair.h"
#include "template/ui/ingame/InGameView.h"
#include "template/ui/lobby/LobbyView.h"
#include "template/ui/lobby/TutorialDragToMove.h"
#include "template/ui/lobby/TutorialTapToPlay.h"
#include "template/ui/settings/RateUsView.h"
#include "template/ui/settings/SettingsToggle.h"
#include "template/ui/settings/SettingsView.h"
#include "template/ui/settings/StarButton.h"

namespace Tovrik {

// Each `AddComponent` call returns something the next one can be chained on, so a new component
// needs its header included above and one more link in a chain. `UIView` and `LevelEndView` are
// not listed: they are bases, which a concrete view such as `DebriefingView` names through
// `Inherit` in its own `Describe`.
void RegisterUiTypes(Platform::ComponentRegistry& aRegistry) {
    aRegistry.AddComponent<UIButtonTrigger>()
        .AddComponent<PreloaderView>()
        .AddComponent<ButtonsBar>()
        .AddComponent<ResizeScreenHandler>()
        .AddComponent<LevelProgress>()
        .AddComponent<TransitionView>()
        .AddComponent<TouchStickView>()
        .AddComponent<HealthBarItem>()
        .AddComponent<HealthBarView>()
        .AddComponent<FlyingCoin>()
        .AddComponent<FlyingCoinsView>()
        .AddComponent<FlyingLabel>()
        .AddComponent<FlyingLabelsView>()
        .AddComponent<LeadboardRow>()
        .AddComponent<LeadboardList>()
        .AddComponent<LeadboardView>()
        .AddComponent<PopupNotifyView>()
        .AddComponent<SettingsToggle>()
        .AddComponent<SettingsView>()
        .AddComponent<StarButton>()
        .AddComponent<RateUsView>();
    // The lobby's tutorial pieces and the in-game bar and crosshair are components in their own
    // right, so they are registered beside the views.
    aRegistry.AddComponent<LobbyView>()
        .AddComponent<TutorialTapToPlay>()
        .AddComponent<TutorialDragToMove>()
        .AddComponent<InGameView>()
        .AddComponent<CashBar>()
        .AddComponent<CrossChair>()
        .AddComponent<MenuScreens>();
    // `DebriefingView` holds a `RollerEnlarger` as a described field, and both types are
    // registered in this chain.
    aRegistry.AddComponent<RollerEnlarger>()
        .AddComponent<DebriefingView>()
        .AddComponent<GameOverView>();
}

}  // namespace Tovrik
