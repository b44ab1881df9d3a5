#pragma once

#include <functional>

#include "core/engine/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIView.h"

namespace Tovrik {

class PreloaderView;

/// The full-screen cover: fades in (0 → 1 over 0.25 s after a delay) and out (→ 0 over
/// 0.25 s, then deactivates), both out-cubic. A completed fade raises its event, then
/// calls and clears its one-shot callback; a fade cut short by another keeps the
/// callback for the next completed fade of the same kind.
class TransitionView : public UIView {
public:
    using TransitionDelegate = Korvel::Event<>;

    static constexpr float DURATION = 0.25f;

    TransitionDelegate EventShowComplete;
    TransitionDelegate EventHideComplete;
    /// The spinner; may be absent.
    Platform::Ref<PreloaderView> preloader;

    void Show(float aDelay = 0.0f);
    void Hide();
    /// Up at once at alpha 1: no fade, no callbacks.
    void ShowImmediately();
    /// The one-shot callbacks of the next completed show and hide.
    void OnShowFinish(std::function<void()> aCallback) { _showFinishCallback = std::move(aCallback); }
    void OnHideFinish(std::function<void()> aCallback) { _hideFinishCallback = std::move(aCallback); }

    static void Describe(Platform::TypeBuilder<TransitionView>& aType);

private:
    void ShowFinished();
    void HideFinished();

    std::function<void()> _showFinishCallback;
    std::function<void()> _hideFinishCallback;
    Platform::Tween _tweenAlpha;
};

}  // namespace Tovrik
