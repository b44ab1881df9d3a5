/*
 * Drives the cover's view and adds events and one-shot callbacks for the caller. `Show` and `Hide`
 * hand the view a callback of their own before starting the fade; at its end the view calls back
 * into `ShowFinished` or `HideFinished`, which notify first the listeners, then the caller's
 * callback.
 */
#include "template/ui/TransitionController.h"

#include "core/logger/A.h"
#include "template/ui/PreloaderView.h"

namespace Tovrik {

TransitionController& TransitionController::OnShowComplete(std::function<void()> aCallback) {
    // One slot only: a callback still waiting here is replaced.
    _finishShowingCallback = std::move(aCallback);
    return *this;
}

TransitionController& TransitionController::OnHideComplete(std::function<void()> aCallback) {
    _finishHidingCallback = std::move(aCallback);
    return *this;
}

TransitionController& TransitionController::Show(float aDelay) {
    if (TransitionView* view = View()) {
        // Set again on each show, because the view clears its callback once it has been called.
        view->OnShowFinish([this] { ShowFinished(); });
        view->Show(aDelay);
    }
    return *this;
}

void TransitionController::Hide() {
    if (TransitionView* view = View()) {
        view->OnHideFinish([this] { HideFinished(); });
        view->Hide();
    }
}

TransitionController& TransitionController::ShowImmediately() {
    if (TransitionView* view = View()) {
        // Nothing is reported back from this path, so a callback given to `OnShowComplete` stays
        // stored until a faded show completes.
        view->ShowImmediately();
    }
    return *this;
}

PreloaderView* TransitionController::Preloader() const {
    PreloaderView* preloader = View() != nullptr ? View()->preloader.Get() : nullptr;
    // Also reports when the view itself is null, since `preloader` is null then too.
    Korvel::Core::A::Assert(preloader == nullptr, "No preloader in the Transition screen.");
    return preloader;
}

TransitionController& TransitionController::ShowPreloader(bool aVisible) {
    if (PreloaderView* preloader = Preloader()) {
        aVisible ? preloader->Show(true) : preloader->Hide(true);
    }
    return *this;
}

TransitionController& TransitionController::ShowPreloaderImmediately(bool aVisible) {
    if (PreloaderView* preloader = Preloader()) {
        aVisible ? preloader->Show(false) : preloader->Hide(false);
    }
    return *this;
}

void TransitionController::ShowFinished() {
    EventShowComplete.Raise();
    // Emptied before the call, so a callback that registers its successor through `OnShowComplete`
    // does not have it wiped.
    if (auto callback = std::exchange(_finishShowingCallback, nullptr)) {
        callback();
    }
}

void TransitionController::HideFinished() {
    EventHideComplete.Raise();
    // Read after the event, so a callback that a listener sets during `EventHideComplete` is
    // called in this same pass.
    if (auto callback = std::exchange(_finishHidingCallback, nullptr)) {
        callback();
    }
}

}  // namespace Tovrik
