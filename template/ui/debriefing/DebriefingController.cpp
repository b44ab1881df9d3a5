/*
 * Runs the end-of-level screen, from the optional interstitial through the reward to loading the
 * next level or the same one again. `Show` prepares the view and reaches `ShowInternal` either
 * directly or when the advertisement closes. The view's events then lead to `LoadNextLevel` or a
 * reload, while the reward path goes through `CollectReward`, the flying coins and a last delay
 * before `LoadNextLevel`. `_wasRewarded` carries the result of the rewarded video into that path,
 * and `_rewardCall` holds its pending timer. The saved level number changes only in
 * `LoadNextLevel`, so whatever is tracked before that still reports the completed level.
 */
#include "template/ui/debriefing/DebriefingController.h"

#include <cmath>
#include <string>

#include "core/delayed/KorDelayed.h"
#include "core/delayed/DelayedCall.h"
#include "core/inject/Members.h"
#include "core/logger/A.h"
#include "platform/base/WordText.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdk/EventAnalytics.h"
#include "platform/ui/Label.h"
#include "template/game/DataLoadSave.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"
#include "template/game/MaterialSettings.h"
#include "template/levels/LevelManager.h"
#include "template/services/AdId.h"
#include "template/services/AdInterstitial.h"
#include "template/services/AdRewarded.h"
#include "template/services/AdWrapper.h"
#include "template/services/ConfigId.h"
#include "template/services/RemoteConfig.h"
#include "template/services/StatsWrapper.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/PopupNotifyController.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/LevelChange.h"
#include "template/ui/debriefing/RollerEnlarger.h"
#include "template/ui/hud/FlyingCoinsController.h"
#include "template/ui/hud/TouchStickController.h"
#include "template/ui/ingame/InGameController.h"

namespace Tovrik {

using Korvel::Core::A;
using Korvel::Core::KorDelayed;

namespace {
constexpr const char* NOT_READY = "Sorry, AD video not ready yet!";
}  // namespace

void DebriefingController::InjectedMembers(
    Korvel::Inject::Members<DebriefingController>& aMembers) {
    // `Inherit` keeps the base's injected `Game`, through which `UiRoot()` finds the parent for
    // the view when no root was injected itself.
    aMembers.Inherit<ViewController>()
        .Field(&DebriefingController::GameData)
        .Field(&DebriefingController::GameSettings)
        .Field(&DebriefingController::LevelManager);
}

// The coin events are bound for as long as the view exists, not together with the buttons:
// `ClaimHandler` and `NoThanksHandler` call `RemoveHandlers` before the coins fly, and the coin
// events must still arrive after that.
void DebriefingController::ViewCreated() {
    if (FlyingCoinsController* coins = MenuController<FlyingCoinsController>()) {
        coins->EventCoinSpawn.Subscribe<&DebriefingController::SpawnCoinHandler>(*this);
        coins->EventCoinCollect.Subscribe<&DebriefingController::CollectCoinHandler>(*this);
    }
}

void DebriefingController::ViewRemoving() {
    if (FlyingCoinsController* coins = MenuController<FlyingCoinsController>()) {
        coins->EventCoinSpawn.Unsubscribe<&DebriefingController::SpawnCoinHandler>(*this);
        coins->EventCoinCollect.Unsubscribe<&DebriefingController::CollectCoinHandler>(*this);
    }
    // The pending call captures `this` and works on the view, so it has to be killed before the
    // view goes.
    if (_rewardCall) {
        _rewardCall->Kill();
        _rewardCall.reset();
    }
}

void DebriefingController::SubscribeHandlers() {
    if (DebriefingView* view = View()) {
        view->OnNextClick.Subscribe<&DebriefingController::NextHandler>(*this);
        view->OnRestartClick.Subscribe<&DebriefingController::RestartHandler>(*this);
    }
}

void DebriefingController::UnsubscribeHandlers() {
    if (DebriefingView* view = View()) {
        view->OnNextClick.Unsubscribe<&DebriefingController::NextHandler>(*this);
        view->OnRestartClick.Unsubscribe<&DebriefingController::RestartHandler>(*this);
    }
}

// Gives the saved number, which counts from 0, or 0 when there is no game data.
int DebriefingController::LevelNumber() const {
    ::GameData* data = GameData.Get();
    return data != nullptr ? data->SavedData().levelNumber : 0;
}

// The "crystal" value is the number missed, not collected: with 12 in the session and 9 picked up
// it sends "3". Without game data both values are "0".
void DebriefingController::TrackWithCrystals(TrackId aId) const {
    const ::GameData* data = GameData.Get();
    const int missed =
        data != nullptr ? data->SessionData.maxCrystals - data->SessionData.currentCrystals : 0;
    StatsWrapper::Track(aId, {{"level", std::to_string(LevelNumber())},
                              {"crystal", std::to_string(missed)}});
}

bool DebriefingController::IsInterstitialDue(int aLevel, const char* aWhen) {
    // Readiness first: without an advertising network the remote items are not read.
    if (AdWrapper::Current() == nullptr || !AdWrapper::Interstitial()->IsReady()) {
        return false;
    }
    // Both remote conditions must hold. With `InterFromLvl` at 3, level 2 gives false and level 3
    // goes on to the comparison of `InterDebrief` with `aWhen`, so one setting picks either the
    // "before" or the "after" slot.
    return aLevel >= RemoteConfig::GetConfigAsInt(ConfigId::InterFromLvl) &&
           RemoteConfig::GetConfig(ConfigId::InterDebrief) == aWhen;
}

void DebriefingController::Show() {
    DebriefingView* view = View();
    if (view == nullptr) {
        return;
    }
    const ::GameSettings* settings = GameSettings.Get();
    const MainSettings* main = settings != nullptr ? settings->mainSettings : nullptr;
    // The palette is optional at each step of the chain; when a link is null the view keeps the
    // particles and the icon it already has.
    if (main != nullptr && main->materialSettings != nullptr) {
        if (Platform::ParticleSystem* particles = view->crystalParticles.Get()) {
            particles->material = main->materialSettings->crystalParticles;
        }
        view->SetSrpite(main->materialSettings->gemSpriteName);
    }
    const int level = LevelNumber();
    if (Platform::Label* label = view->lblLevel.Get()) {
        // Saved numbers start at 0 and the player's at 1, so a saved 4 reads "Level 5".
        label->Text("Level " + std::to_string(level + 1));
    }
    if (IsInterstitialDue(level, "before")) {
        // The same interstitial object also serves the "after" slot in `CollectReward`, so
        // callbacks left from an earlier showing are cleared before new ones are set. The screen
        // itself waits for `OnClosed`: until then no handlers are added and nothing is tracked as
        // completed.
        AdWrapper::Interstitial()
            ->ClearCallbacks()
            .OnClosed([this] { ShowInternal(); })
            .Show(InterPlaceTo::String(InterPlace::LevelBetween));
        return;
    }
    ShowInternal();
}

void DebriefingController::ShowInternal() {
    DebriefingView* view = View();
    // The view is looked up again because this may run long after `Show`, from the advertisement's
    // callback.
    if (view == nullptr) {
        return;
    }
    AddHandlers();
    _totalReward = _defaultReward;
    view->RewardValue(_defaultReward);
    A::Log("finish");
    TrackWithCrystals(TrackId::LevelCompleted);
    const ::GameData* data = GameData.Get();
    const int max = data != nullptr ? data->SessionData.maxCrystals : 0;
    const int current = data != nullptr ? data->SessionData.currentCrystals : 0;
    // The score sent is again the number of crystals missed, so a lower score means a better run.
    Platform::Publisher::GameFinished(true, max - current, std::to_string(LevelNumber()));
    if (RollerEnlarger* roller = view->roller.Get()) {
        roller->Reset();
        roller->Animate(true);
    }
    // The counts go in before `Show`, because the view's delayed count-up runs towards the number
    // stored here.
    view->SetCrystals(current, max);
    view->Show();
}

void DebriefingController::Hide() {
    RemoveHandlers();
    if (DebriefingView* view = View()) {
        view->Hide();
    }
}

// Runs each frame but writes only while the needle sweeps, so the label keeps its last text once
// the needle stops. A factor of 1.5 gives "+75".
void DebriefingController::Execute() {
    const DebriefingView* view = View();
    RollerEnlarger* roller = view != nullptr ? view->roller.Get() : nullptr;
    if (roller != nullptr && roller->IsAnimate()) {
        roller->SetValue("+" + Platform::ShortestText(roller->GetFactor() * _defaultReward));
    }
}

void DebriefingController::NextHandler() {
    LoadNextLevel();
}

// Reached from the Next button and from each ending of the reward path. `Hide` comes first and
// removes the handlers, so a second click cannot advance the level twice.
void DebriefingController::LoadNextLevel() {
    if (InGameController* inGame = MenuController<InGameController>()) {
        inGame->ShowCashBar(false);
    }
    Hide();
    A::Log("Next");
    // Tracked before the increment below, so `LevelNext` carries the level just finished and not
    // the one about to load.
    TrackWithCrystals(TrackId::LevelNext);
    int next = 0;
    if (::GameData* data = GameData.Get()) {
        // The pre-increment stores the new number and returns it, so the level saved and the level
        // loaded agree: a saved 4 becomes 5 and level 5 loads. Without game data level 0 is
        // loaded.
        next = ++data->SavedData().levelNumber;
        DataLoadSave::Save(data->SavedData());
    }
    Platform::Ref<Tovrik::LevelManager> manager = LevelManager;
    LoadBehindCover(manager, next, NEXT_DELAY);
}

// The saved number is left alone, so the same level comes back.
void DebriefingController::RestartHandler() {
    TrackWithCrystals(TrackId::RestartInEnd);
    if (TouchStickController* stick = MenuController<TouchStickController>()) {
        // The stick is disabled, hidden and reset before the reload is requested, so no input from
        // the finished run is carried on.
        stick->SetEnable(false).SetVisible(false).Reset();
    }
    ReloadBehindCover(LevelManager, RESTART_DELAY);
    Hide();
}

void DebriefingController::ClaimHandler() {
    DebriefingView* view = View();
    if (view == nullptr) {
        return;
    }
    // While the button is still loading, only a notice appears. The handlers stay in place and the
    // needle keeps moving, so the player can try again.
    if (const UIButtonTrigger* claim = view->btnClaim.Get(); claim && claim->IsLoading()) {
        if (PopupNotifyController* notice = MenuController<PopupNotifyController>()) {
            notice->SetDescription(NOT_READY).Show();
        }
        return;
    }
    RemoveHandlers();
    view->ShowClaimButton(false);
    if (RollerEnlarger* roller = view->roller.Get()) {
        // The needle stops before the video starts, as `CollectReward` reads its factor after the
        // video has closed.
        roller->Animate(false);
    }
    if (AdWrapper::Current() == nullptr || !AdWrapper::Rewarded()->IsReady()) {
        return;
    }
    // `OnSuccess` only records that the reward was earned; the payout starts from `OnClosed`. A
    // video closed without success therefore still pays, but only the plain 50.
    AdWrapper::Rewarded()
        ->ClearCallbacks()
        .OnSuccess([this] { _wasRewarded = true; })
        .OnClosed([this] {
            if (DebriefingView* shown = View()) {
                shown->ShowNoThanksButton(false);
            }
            CollectReward();
        })
        .Show(RewardPlaceTo::String(RewardPlace::DebriefingCoins));
}

void DebriefingController::NoThanksHandler() {
    RemoveHandlers();
    if (DebriefingView* view = View()) {
        view->ShowClaimButton(false);
        view->ShowNoThanksButton(false);
        if (RollerEnlarger* roller = view->roller.Get()) {
            roller->Animate(false);
        }
    }
    CollectReward();
}

// Settles the amount, then starts the coins after a delay. The plain reward is 50 after 0.25 s. A
// rewarded one is multiplied by the roller's factor and rounded, so 1.5 gives 75, and waits 2 s. A
// missing roller counts as factor 1.
void DebriefingController::CollectReward() {
    _totalReward = _defaultReward;
    float delay = REWARD_DELAY;
    if (_wasRewarded) {
        const DebriefingView* view = View();
        const RollerEnlarger* roller = view != nullptr ? view->roller.Get() : nullptr;
        const float factor = roller != nullptr ? roller->GetFactor() : 1.0f;
        _totalReward = static_cast<int>(std::lround(factor * _defaultReward));
        if (DebriefingView* shown = View()) {
            shown->RewardValue(_totalReward);
        }
        delay = REWARDED_DELAY;
    }
    _rewardCall = KorDelayed::Call(delay, [this] {
        DebriefingView* view = View();
        FlyingCoinsController* coins = MenuController<FlyingCoinsController>();
        InGameController* inGame = MenuController<InGameController>();
        // The coins need a start, a target and a controller to fly them; if one is absent the
        // animation is skipped and the game still moves on.
        if (view == nullptr || coins == nullptr || inGame == nullptr) {
            LoadNextLevel();
            return;
        }
        // The completion callback is set before `SpawnCoins` starts the flight. The reward is read
        // as an argument before that call begins, so `SpawnCoinHandler` setting it to 0 does not
        // change the number of coins: 50 / 10 passes 5.
        coins
            ->OnComplete([this] {
                // Reusing `_rewardCall` for the second wait lets `ViewRemoving` cancel whichever
                // of the two is pending.
                _rewardCall = KorDelayed::Call(AFTER_COINS_DELAY, [this] {
                    // A player who has just earned the rewarded video is not shown an interstitial
                    // as well.
                    if (!_wasRewarded && IsInterstitialDue(LevelNumber() - 1, "after")) {
                        AdWrapper::Interstitial()
                            ->ClearCallbacks()
                            .OnClosed([this] { LoadNextLevel(); })
                            .Show(InterPlaceTo::String(InterPlace::LevelBetween));
                    } else {
                        LoadNextLevel();
                    }
                });
            })
            .SpawnCoins(view->RewardValue() / _denomination, view->GetCoinsIconPosition(),
                        inGame->GetCashBarPosition());
    });
}

// The reward leaves the view as soon as coins start to fly; further spawn events set the same 0
// again.
void DebriefingController::SpawnCoinHandler() {
    if (DebriefingView* view = View()) {
        view->RewardValue(0);
    }
}

void DebriefingController::CollectCoinHandler() {
    if (InGameController* inGame = MenuController<InGameController>()) {
        // Each collected coin is worth the same 10 that the reward was divided by, so 5 coins
        // raise the cash by 50.
        inGame->Cash(inGame->Cash() + static_cast<float>(_denomination));
    }
}

}  // namespace Tovrik
