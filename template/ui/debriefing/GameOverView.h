#pragma once

#include "core/engine/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/debriefing/LevelEndView.h"

namespace Tovrik {

class UIButtonTrigger;

/// The screen of a failed level: a level label, Restart and Skip. `Show()` subscribes the
/// buttons (a click on `btnRestart` raises `EventRestart`, on `btnSkip` `EventSkip`),
/// activates the view, puts `btnRestart` up at full alpha and runs the common way in with
/// the background dimmed to 0.5. `ShowSkipButton` / `ShowRestartButton`: true activates
/// the button and fades it in (0.25 s, out-sine), false fades it out (0.25 s, in-sine)
/// and then deactivates it.
class GameOverView : public LevelEndView {
public:
    using GameOverViewDelegate = Korvel::Event<>;

    static constexpr float BACKGROUND_ALPHA = 0.5f;

    GameOverViewDelegate EventRestart;
    GameOverViewDelegate EventSkip;
    Platform::Ref<UIButtonTrigger> btnRestart;
    Platform::Ref<UIButtonTrigger> btnSkip;

    [[nodiscard]] int LevelValue() const { return _levelValue; }
    /// Writes "level {0}" on `lblLevel`.
    void LevelValue(int aValue);

    void Show();
    void ShowSkipButton(bool aValue);
    void ShowRestartButton(bool aValue);

    static void Describe(Platform::TypeBuilder<GameOverView>& aType);

protected:
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    void RestartHandler() { EventRestart.Raise(); }
    void SkipHandler() { EventSkip.Raise(); }

    Platform::Tween _tweenSkipAlpha;
    Platform::Tween _tweenRestartAlpha;
    int _levelValue = 0;
};

}  // namespace Tovrik
