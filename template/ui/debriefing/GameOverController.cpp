/*
 * Runs the failed-level screen from its appearance to the loading of a level. Show() connects the
 * view's events and prepares the buttons; after that RestartHandler() or SkipHandler() decides
 * what follows, each removing the handlers before it acts so that a second click starts nothing
 * more. On the Skip path `_wasRewarded` carries the result from the advert's success callback to
 * its close callback, which picks SkipLevel() or RestartLevel(). Two delayed calls capture `this`,
 * so ViewRemoving() kills them.
 */
#include "template/ui/debriefing/GameOverController.h"

#include "core/delayed/KorDelayed.h"
#include "core/delayed/DelayedCall.h"
#include "core/inject/Members.h"
#include "template/game/DataLoadSave.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"
#include "template/levels/LevelManager.h"
#include "template/game/SaveBox.h"
#include "template/services/AdId.h"
#include "template/services/AdRewarded.h"
#include "template/services/AdWrapper.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/PopupNotifyController.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/LevelChange.h"

namespace Tovrik {

using Korvel::Core::KorDelayed;

namespace {

constexpr const char* NOT_READY = "Sorry, AD video not ready yet!";

// No wrapper, no rewarded advert and an advert that is not ready all come out as null, so callers
// have a single case to test.
[[nodiscard]] AdRewarded* ReadyRewarded() {
    if (AdWrapper::Current() == nullptr) {
        return nullptr;
    }
    AdRewarded* rewarded = AdWrapper::Rewarded();
    return rewarded != nullptr && rewarded->IsReady() ? rewarded : nullptr;
}

}  // namespace

void GameOverController::InjectedMembers(Korvel::Inject::Members<GameOverController>& aMembers) {
    aMembers.Inherit<ViewController>()
        .Field(&GameOverController::GameData)
        .Field(&GameOverController::GameSettings)
        .Field(&GameOverController::LevelManager);
}

void GameOverController::ViewCreated() {
    _saveBox = std::make_shared<SaveBox>();
}

void GameOverController::ViewRemoving() {
    CancelCalls();
    _saveBox.reset();
}

void GameOverController::CancelCalls() {
    // The loop runs over the addresses of the members, so reset() empties the members themselves
    // rather than copies of the pointers.
    for (auto* call : {&_restartButtonCall, &_levelCall}) {
        if (*call) {
            (*call)->Kill();
            call->reset();
        }
    }
}

void GameOverController::SubscribeHandlers() {
    if (GameOverView* view = View()) {
        view->EventRestart.Subscribe<&GameOverController::RestartHandler>(*this);
        view->EventSkip.Subscribe<&GameOverController::SkipHandler>(*this);
    }
}

void GameOverController::UnsubscribeHandlers() {
    if (GameOverView* view = View()) {
        view->EventRestart.Unsubscribe<&GameOverController::RestartHandler>(*this);
        view->EventSkip.Unsubscribe<&GameOverController::SkipHandler>(*this);
    }
}

void GameOverController::Show() {
    GameOverView* view = View();
    if (view == nullptr) {
        return;
    }
    // Cleared at each showing, so a reward earned on an earlier failure cannot turn a later
    // advert, closed without one, into a skip.
    _wasRewarded = false;
    AddHandlers();
    _saveBox = SaveBoxLoader::Load(_saveBox);
    view->LevelValue(_saveBox->displayLevelIndex);
    view->ShowRestartButton(false);
    if (UIButtonTrigger* skip = view->btnSkip.Get()) {
        const bool ready = ReadyRewarded() != nullptr;
        skip->IsLoading(!ready);
        if (!ready && AdWrapper::Current() != nullptr) {
            // The advert may become ready long after this method has returned, so the callback
            // keeps a Ref and asks it for the button again instead of holding the raw pointer.
            const Platform::Ref<UIButtonTrigger> button = skip;
            AdWrapper::Rewarded()->OnReady([button] {
                if (UIButtonTrigger* shown = button.Get()) {
                    shown->IsLoading(false);
                }
            });
        }
    }
    // A second Show() within 2 s would leave two calls pending; killing the older one makes the
    // button return 2 s after the latest showing.
    if (_restartButtonCall) {
        _restartButtonCall->Kill();
    }
    _restartButtonCall = KorDelayed::Call(RESTART_BUTTON_DELAY, [this] {
        if (GameOverView* shown = View()) {
            shown->ShowRestartButton(true);
        }
    });
    view->Show();
}

void GameOverController::Hide() {
    RemoveHandlers();
    if (GameOverView* view = View()) {
        view->Hide();
    }
}

void GameOverController::SkipHandler() {
    GameOverView* view = View();
    if (view == nullptr) {
        return;
    }
    // The loading look doubles as the "not ready" flag: Show() sets it and the ready callback
    // clears it. The handlers stay in place on this path, so Skip can be pressed again later.
    if (const UIButtonTrigger* skip = view->btnSkip.Get(); skip && skip->IsLoading()) {
        if (PopupNotifyController* notice = MenuController<PopupNotifyController>()) {
            notice->SetDescription(NOT_READY).Show();
        }
        return;
    }
    RemoveHandlers();
    view->ShowSkipButton(false);
    AdRewarded* rewarded = ReadyRewarded();
    if (rewarded == nullptr) {
        return;
    }
    // Callbacks left from an earlier advert are dropped before the new pair is set. Success just
    // records the reward, and the level change waits for the close; this relies on success being
    // reported before the close.
    rewarded->ClearCallbacks()
        .OnSuccess([this] { _wasRewarded = true; })
        .OnClosed([this] {
            if (GameOverView* shown = View()) {
                shown->ShowRestartButton(false);
            }
            Hide();
            if (_wasRewarded) {
                SkipLevel();
            } else {
                RestartLevel();
            }
        })
        .Show(RewardPlaceTo::String(RewardPlace::FailSkipLevel));
}

void GameOverController::RestartHandler() {
    RemoveHandlers();
    if (GameOverView* view = View()) {
        view->ShowSkipButton(false);
        view->ShowRestartButton(false);
    }
    Hide();
    RestartLevel();
}

void GameOverController::RestartLevel() {
    // The wait is as long as the popup's fade in the view's Hide(), so the popup has gone when the
    // reload begins, while the header still has its 0.5 s slide ahead.
    _levelCall = KorDelayed::Call(LEVEL_CHANGE_DELAY,
                                  [this] { ReloadBehindCover(LevelManager, COVER_DELAY); });
}

void GameOverController::SkipLevel() {
    // Skipping moves on as Next does: the next level, kept.
    int next = 0;
    if (::GameData* data = GameData.Get()) {
        // The number is raised and saved before the delay starts, so the progress is kept even if
        // CancelCalls() kills the pending load. From level number 7, the save holds 8 and 8 is
        // passed on to be loaded; without game data `next` stays 0.
        next = ++data->SavedData().levelNumber;
        DataLoadSave::Save(data->SavedData());
    }
    _levelCall = KorDelayed::Call(LEVEL_CHANGE_DELAY,
                                  [this, next] { LoadBehindCover(LevelManager, next, 0.0f); });
}

}  // namespace Tovrik
