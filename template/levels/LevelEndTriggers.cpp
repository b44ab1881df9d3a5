/*
 * Turns trigger contacts into the end of a level. Both outcomes take the same path: the level flow
 * is told first, the play controls are put away at once, and a delayed call then opens the
 * leaderboard, whose Next step shows the result screen. They differ in flow value, delay, range of
 * places and result screen, and the failing one first takes health and may stop there. Screens are
 * looked up at the moment of use and skipped when absent.
 */
#include "template/levels/LevelEndTriggers.h"

#include "core/delayed/KorDelayed.h"
#include "platform/physics/Collider.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "template/levels/PlayerMovement.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/MenuScreens.h"
#include "template/ui/PopupNotifyController.h"
#include "template/ui/debriefing/DebriefingController.h"
#include "template/ui/debriefing/GameOverController.h"
#include "template/ui/hud/HealthBarController.h"
#include "template/ui/hud/TouchStickController.h"
#include "template/ui/ingame/InGameController.h"
#include "template/ui/leaderboard/LeadboardController.h"

namespace Tovrik {

namespace {

/// What both ends of a level put away at once: the stick, the in-game bars, the health bars.
void PutPlayAway() {
    if (TouchStickController* stick = MenuController<TouchStickController>()) {
        stick->SetEnable(false).SetVisible(false).Reset();
    }
    if (InGameController* inGame = MenuController<InGameController>()) {
        inGame->ShowRestartButton(false).ShowProgressBar(false);
    }
    if (HealthBarController* bars = MenuController<HealthBarController>()) {
        bars->Hide();
    }
}

/// The level flow hears how the level ended.
void TellFlow(LevelFlow aFlow) {
    if (MenuScreens* screens = Platform::World::FindFirst<MenuScreens>()) {
        screens->EndLevel(aFlow);
    }
}

/// After `aDelay`, the leaderboard with a move of `aFrom`…`aTo` places, then the screen T.
template <class T>
void LeaderboardThen(float aDelay, int aFrom, int aTo) {
    // The range is captured by value because the call runs after this function has returned. The
    // board is looked up once the delay has passed; without a board, screen T is not shown either.
    Korvel::Core::KorDelayed::Call(aDelay, [aFrom, aTo] {
        if (LeadboardController* board = MenuController<LeadboardController>()) {
            board->SetRange(aFrom, aTo)
                .OnNext([] {
                    if (T* result = MenuController<T>()) {
                        result->Show();
                    }
                })
                .Show();
        }
    });
}

}  // namespace

void LevelCompleteTrigger::OnTriggerEnter(Platform::Collider& /*aOther*/) {
    TellFlow(LevelFlow::Completed);
    PutPlayAway();
    LeaderboardThen<DebriefingController>(LEADERBOARD_DELAY, PLACES_FROM, PLACES_TO);
}

void LevelCompleteTrigger::Describe(Platform::TypeBuilder<LevelCompleteTrigger>& aType) {
    aType.Name("LevelCompleteTrigger");
}

void GameOverTrigger::OnTriggerEnter(Platform::Collider& aOther) {
    PlayerMovement* player = aOther.Object().Get<PlayerMovement>();
    if (player == nullptr) {
        return;
    }
    // The health is read back to decide. From 30, a contact asks for 5 and play goes on; the next
    // asks for -20, which is not above 0, so the level fails.
    player->Health(player->Health() - DAMAGE);
    if (player->Health() > 0.0f) {
        return;
    }
    if (PopupNotifyController* notice = MenuController<PopupNotifyController>()) {
        notice->SetDescription(NOTICE).Show();
    }
    TellFlow(LevelFlow::Failed);
    PutPlayAway();
    // Both bounds are negative here, -10 to -3, because places are lost; completing a level passes
    // 3 to 10.
    LeaderboardThen<GameOverController>(LEADERBOARD_DELAY, PLACES_FROM, PLACES_TO);
}

void GameOverTrigger::Describe(Platform::TypeBuilder<GameOverTrigger>& aType) {
    aType.Name("GameOverTrigger");
}

}  // namespace Tovrik
