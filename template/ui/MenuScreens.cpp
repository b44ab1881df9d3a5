/*
 * Follows each level from loaded to over and switches the menu's screens along the way. Every load
 * puts the state back to Waiting; a released ball or a touch of the stick makes it Running, and a
 * completion or failure makes it Over. Each of these steps goes through Report, which logs a line
 * and tells onFlow. Controllers are looked up at the moment of use, and a missing one is skipped.
 */
#include "template/ui/MenuScreens.h"

#include "core/logger/A.h"
#include "gameplay/level/BallStarter.h"
#include "gameplay/level/TrackEnd.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/World.h"
#include "template/levels/LevelEndTriggers.h"
#include "template/levels/LevelManager.h"
#include "template/services/StatsWrapper.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/TransitionController.h"
#include "template/ui/debriefing/DebriefingController.h"
#include "template/ui/hud/TouchStickController.h"
#include "template/ui/ingame/InGameController.h"
#include "template/ui/leaderboard/LeadboardController.h"
#include "template/ui/lobby/LobbyController.h"

namespace Tovrik {

namespace {
constexpr const char* SENDER = "[Level]";
}  // namespace

void MenuScreens::Start() {
    _manager = Get<Tovrik::LevelManager>();
    if (Tovrik::LevelManager* manager = _manager.Get()) {
        manager->EventFinishLoading.Subscribe<&MenuScreens::LoadedHandler>(*this);
        // The bootstrapper before it has adopted the level opened alone.
        if (manager->IsLevelLoaded()) {
            // A level that is already open may have raised its event before the subscription
            // above, so the handler is run by hand.
            LoadedHandler();
        }
    }
}

// The manager and the stick's view can outlive this component, so their events must no longer call
// into it.
void MenuScreens::OnDestroy() {
    if (Tovrik::LevelManager* manager = _manager.Get()) {
        manager->EventFinishLoading.Unsubscribe<&MenuScreens::LoadedHandler>(*this);
    }
    StopWatchingStick();
}

void MenuScreens::LoadedHandler() {
    _starter = Platform::World::FindFirst<BallStarter>();
    for (TrackEnd* end : Platform::World::FindAll<TrackEnd>()) {
        end->EventReached.Subscribe<&MenuScreens::EndReachedHandler>(*this);
    }
    // Without a ball the lobby's touch of the stick starts the level: the stick is
    // disabled from the level's end until the lobby shows.
    StopWatchingStick();
    // Finding a starter decides how the start is noticed: with one, Update watches its ball;
    // without one, the stick's touch is the signal.
    if (!_starter) {
        if (TouchStickController* stick = MenuController<TouchStickController>()) {
            _stick = stick->View();
        }
        if (TouchStickView* view = _stick.Get()) {
            view->EventTouch.Subscribe<&MenuScreens::StickTouchHandler>(*this);
        }
    }
    _state = State::Waiting;
    Report(LevelFlow::Loaded);
}

void MenuScreens::StickTouchHandler() {
    // The first touch is enough, so the subscription ends here and later touches in the same level
    // do not arrive.
    StopWatchingStick();
    if (_state == State::Waiting) {
        _state = State::Running;
        Report(LevelFlow::Started);
    }
}

void MenuScreens::StopWatchingStick() {
    if (TouchStickView* view = _stick.Get()) {
        view->EventTouch.Unsubscribe<&MenuScreens::StickTouchHandler>(*this);
    }
    // Clearing the reference makes a repeated call harmless, which matters because loading,
    // touching and destroying all come through here.
    _stick = nullptr;
}

void MenuScreens::EndLevel(LevelFlow aFlow) {
    // Over lasts until the next load, so when several end pieces call this, the first one decides
    // the result.
    if (_state == State::Over) {
        return;
    }
    _state = State::Over;
    Report(aFlow);
}

void MenuScreens::Update() {
    // The lobby releases the ball on the first touch: the level has started then.
    if (_state != State::Waiting) {
        return;
    }
    const BallStarter* starter = _starter.Get();
    const Platform::Rigidbody* ball = starter != nullptr ? starter->ball.Get() : nullptr;
    // Gravity switched on is the sign that the ball was released. Leaving Waiting makes the check
    // above return early from then on, so the start is reported once per load.
    if (ball != nullptr && ball->UseGravity()) {
        _state = State::Running;
        Report(LevelFlow::Started);
    }
}

bool MenuScreens::IsWaitingForStart() const {
    const auto* stick = MenuController<TouchStickController>();
    // The state alone is not enough: a level can be loaded while the stick is still disabled, and
    // a touch would not start it yet.
    return _state == State::Waiting && stick != nullptr && stick->View() != nullptr &&
           stick->View()->IsEnabled();
}

void MenuScreens::EndReachedHandler() {
    // Reaching the end counts only in a running level, not before its start or after a failure.
    // The state is left for ShowDebriefing to change, because that method returns early once it is
    // Over.
    if (_state == State::Running) {
        HideInGame();
        ShowDebriefing();
    }
}

void MenuScreens::HideInGame() {
    if (InGameController* inGame = MenuController<InGameController>()) {
        inGame->Hide();
    }
}

void MenuScreens::ShowDebriefing() {
    if (_state == State::Over) {
        return;
    }
    _state = State::Over;
    Report(LevelFlow::Completed);
    // The player's climb on the leaderboard first, then the level's result.
    LeadboardController* board = MenuController<LeadboardController>();
    // Without a leaderboard the debriefing follows directly.
    if (board == nullptr) {
        if (DebriefingController* debriefing = MenuController<DebriefingController>()) {
            debriefing->Show();
        }
        return;
    }
    board->SetRange(LevelCompleteTrigger::PLACES_FROM, LevelCompleteTrigger::PLACES_TO)
        .OnNext([] {
            // The debriefing is looked up when the leaderboard moves on, so no pointer is held
            // while that screen is up.
            if (DebriefingController* debriefing = MenuController<DebriefingController>()) {
                debriefing->Show();
            }
        })
        .Show();
}

void MenuScreens::ReportLevelFailed(int aLevelNumber) {
    // The number travels as decimal text: level 12 is sent as the property "level" with the value
    // "12".
    StatsWrapper::Track(TrackId::LevelFailed, "level", aLevelNumber);
    // From here on a track end that is still reached no longer completes the level.
    _state = State::Over;
    Report(LevelFlow::Failed);
}

void MenuScreens::ShowTransition(std::function<void()> aOnShowComplete) {
    if (TransitionController* transition = MenuController<TransitionController>()) {
        transition->OnShowComplete(std::move(aOnShowComplete)).Show();
    } else if (aOnShowComplete) {
        // With no cover, the work that waits for it still has to run, so it runs at once. An empty
        // function is skipped, since calling one throws.
        aOnShowComplete();
    }
}

void MenuScreens::HideTransition() {
    if (TransitionController* transition = MenuController<TransitionController>()) {
        transition->Hide();
    }
}

void MenuScreens::ShowLobby() {
    if (LobbyController* lobby = MenuController<LobbyController>()) {
        lobby->Show();
    }
}

std::string MenuScreens::FlowLine(LevelFlow aFlow) const {
    const Tovrik::LevelManager* manager = _manager.Get();
    // Without a manager the level name is empty and the line starts with the colon.
    const std::string level = manager != nullptr ? manager->LastScene() : std::string();
    return level + ": " + std::string(LevelFlowName(aFlow));
}

void MenuScreens::Report(LevelFlow aFlow) {
    Korvel::Core::A::Verbose(FlowLine(aFlow), SENDER);
    if (onFlow) {
        onFlow(aFlow);
    }
}

void MenuScreens::Describe(Platform::TypeBuilder<MenuScreens>& aType) {
    aType.Name("MenuScreens");
}

}  // namespace Tovrik
