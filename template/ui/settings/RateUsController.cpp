/*
 * Leads the player through the rating panel by means of delayed calls. Show opens it with the
 * "maybe later" button held back for a while; a rating or a click on that button ends in
 * MaybeLaterHandler, which hides the panel and, after another delay, runs the callback given to
 * OnNext. Each delayed call is kept in a member so that it can be killed when it is overtaken or
 * when the view is removed.
 */
#include "template/ui/settings/RateUsController.h"

#include <string>

#include "core/delayed/KorDelayed.h"
#include "core/engine/KorEngine.h"
#include "core/logger/A.h"
#include "template/ui/Menu.h"
#include "template/ui/PopupNotifyController.h"

namespace Tovrik {

using Korvel::Core::KorDelayed;

void RateUsController::Show() {
    RateUsView* view = View();
    if (view == nullptr) {
        return;
    }
    AddHandlers();
    view->Reset();
    view->ShowMaybeLaterButton(false);
    // A timer left from an earlier Show would reveal the button too soon.
    if (_maybeLaterCall) {
        _maybeLaterCall->Kill();
    }
    _maybeLaterCall = KorDelayed::Call(MAYBE_LATER_DELAY, [this] {
        // The view is looked up when the call fires, not captured when it is scheduled.
        if (RateUsView* shown = View()) {
            shown->ShowMaybeLaterButton(true);
        }
    });
    view->Show();
}

void RateUsController::Hide() {
    RemoveHandlers();
    if (RateUsView* view = View()) {
        view->Hide();
    }
}

RateUsController& RateUsController::OnNext(std::function<void()> aCallback) {
    _nextCallback = std::move(aCallback);
    return *this;
}

void RateUsController::RateHandler(int aStars) {
    // With no stars chosen only a notice appears; the panel stays open and subscribed, so the
    // player can try again.
    if (aStars == 0) {
        if (auto* notice = Korvel::Core::KorEngine::Get<Menu>()->Get<PopupNotifyController>()) {
            notice->SetDescription(NO_STARS_NOTICE).Show();
        }
        return;
    }
    if (_maybeLaterCall) {
        _maybeLaterCall->Kill();
    }
    // Done before the wait, so a second click cannot schedule another rating in the meantime.
    RemoveHandlers();
    if (RateUsView* view = View()) {
        view->SpawnSmile(aStars);
    }
    _ratedCall = KorDelayed::Call(RATED_DELAY, [this, aStars] {
        if (RateUsView* view = View()) {
            view->Hide();
        }
        Korvel::Core::A::Log("Set rating " + std::to_string(aStars));
        Korvel::Core::A::Warning("System rating popup is not implemented yet!");
        MaybeLaterHandler();
    });
}

void RateUsController::MaybeLaterHandler() {
    Hide();
    // Replacing the pending call keeps a single continuation waiting.
    if (_nextCall) {
        _nextCall->Kill();
    }
    _nextCall = KorDelayed::Call(NEXT_DELAY, [this] {
        // The callback is taken out before it runs, so it runs once per OnNext and may itself set
        // a new one without having it cleared afterwards.
        if (auto callback = std::exchange(_nextCallback, nullptr)) {
            callback();
        }
    });
}

void RateUsController::SubscribeHandlers() {
    if (RateUsView* view = View()) {
        view->EventRate.Subscribe<&RateUsController::RateHandler>(*this);
        view->EventMaybeLater.Subscribe<&RateUsController::MaybeLaterHandler>(*this);
    }
}

void RateUsController::UnsubscribeHandlers() {
    if (RateUsView* view = View()) {
        view->EventRate.Unsubscribe<&RateUsController::RateHandler>(*this);
        view->EventMaybeLater.Unsubscribe<&RateUsController::MaybeLaterHandler>(*this);
    }
}

void RateUsController::ViewRemoving() {
    // The pending calls point at this controller, which goes with its view.
    for (auto* call : {&_maybeLaterCall, &_ratedCall, &_nextCall}) {
        // A call that was not scheduled yet is null.
        if (*call) {
            (*call)->Kill();
            call->reset();
        }
    }
}

}  // namespace Tovrik
