#pragma once

#include <memory>

#include "platform/scene/Ref.h"
#include "template/ui/ViewController.h"
#include "template/ui/debriefing/GameOverView.h"

class GameData;
class GameSettings;

namespace Korvel::Core {
class DelayedCall;
}

namespace Tovrik {

class LevelManager;
struct SaveBox;

/// The game over's controller.
/// - `Show()`: the stored `displayLevelIndex` on the label; the restart button fades out
///   at once and back in 2 s later; Skip shows its loading look while no rewarded advert is
///   ready and leaves it when one is; the view shows.
/// - Skip: while loading, the notice "Sorry, AD video not ready yet!". Otherwise the
///   handlers go, Skip fades out and the rewarded advert plays ("reward_fail_skip_level");
///   when it closes the screen hides and the level is skipped if it was rewarded, else
///   restarted.
/// - Restart: the handlers go, both buttons fade out, the screen hides, `RestartLevel()`.
/// - `RestartLevel()`: 0.25 s later, the cover (after a further 0.25 s) and the same level
///   loaded again, then the lobby.
/// - `SkipLevel()`: 0.25 s later, the cover and the next level, as the debriefing's Next:
///   the level number is incremented and saved first.
class GameOverController final : public ViewController<GameOverController, GameOverView> {
public:
    static constexpr ViewPlacement VIEW{"UI/GameOverView/GameOverView"};
    static constexpr float RESTART_BUTTON_DELAY = 2.0f;
    static constexpr float LEVEL_CHANGE_DELAY = 0.25f;
    static constexpr float COVER_DELAY = 0.25f;

    Platform::Ref<::GameData> GameData;
    Platform::Ref<::GameSettings> GameSettings;
    Platform::Ref<Tovrik::LevelManager> LevelManager;

    void Show() override;
    void Hide() override;
    void SkipLevel();
    void RestartLevel();

    void RestartHandler();
    void SkipHandler();

    static void InjectedMembers(Korvel::Inject::Members<GameOverController>& aMembers);

protected:
    void ViewCreated() override;
    void ViewRemoving() override;
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    void CancelCalls();

    std::shared_ptr<SaveBox> _saveBox;
    bool _wasRewarded = false;
    std::shared_ptr<Korvel::Core::DelayedCall> _restartButtonCall;
    std::shared_ptr<Korvel::Core::DelayedCall> _levelCall;
};

}  // namespace Tovrik
