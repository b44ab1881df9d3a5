#pragma once

#include <functional>

#include "core/engine/Event.h"
#include "template/ui/TransitionView.h"
#include "template/ui/ViewController.h"

namespace Tovrik {

/// The cover put up while levels are replaced. The usual call is
/// `OnShowComplete(replaceLevel).Show()`; the level's loaded callback later calls
/// `Hide()`. A completed show raises `EventShowComplete`, then calls and clears the
/// show callback; a completed hide the same with its own. A fade cut short keeps its
/// callback for the next completed fade of the same kind.
class TransitionController final
    : public ViewController<TransitionController, TransitionView> {
public:
    using TransitionControllerDelegate = Korvel::Event<>;
    static constexpr ViewPlacement VIEW{"UI/TransitionView/TransitionView"};

    TransitionControllerDelegate EventShowComplete;
    TransitionControllerDelegate EventHideComplete;

    TransitionController& OnShowComplete(std::function<void()> aCallback);
    TransitionController& OnHideComplete(std::function<void()> aCallback);

    void Show() override { Show(0.0f); }
    /// Fades in after `aDelay` seconds.
    TransitionController& Show(float aDelay);
    void Hide() override;
    /// Up at once: alpha 1, no fade, no callbacks.
    TransitionController& ShowImmediately();
    /// The spinner's fade in or out; both assert that the view has one.
    TransitionController& ShowPreloader(bool aVisible);
    TransitionController& ShowPreloaderImmediately(bool aVisible);

private:
    void ShowFinished();
    void HideFinished();
    [[nodiscard]] PreloaderView* Preloader() const;

    std::function<void()> _finishShowingCallback;
    std::function<void()> _finishHidingCallback;
};

}  // namespace Tovrik
