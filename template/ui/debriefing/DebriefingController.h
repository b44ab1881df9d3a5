#pragma once

#include <memory>

#include "core/systems/ISystem.h"
#include "platform/scene/Ref.h"
#include "template/services/TrackId.h"
#include "template/ui/ViewController.h"
#include "template/ui/debriefing/DebriefingView.h"

class GameData;
class GameSettings;

namespace Korvel::Core {
class DelayedCall;
}

namespace Tovrik {

class LevelManager;

/// The debriefing's controller. With L the saved level number of the level just completed,
/// M and C the session's crystals (all, collected):
/// - `Show()`: the palette's crystal particles and icon on the view, "Level L+1"; then,
///   when L ≥ the remote `InterFromLvl`, `InterDebrief` is "before" and an interstitial is
///   ready, that interstitial first ("inter_level_between"); then the handlers, the reward
///   50, "finish" to the log, `LevelCompleted` (level L, crystal M − C) to analytics and
///   the publisher (success, score M − C), the needle reset and sweeping, the crystals
///   (C of M) and the view shown.
/// - each frame while the needle sweeps, its label reads "+" and `GetFactor()` × 50.
/// - Next (`NextHandler` → `LoadNextLevel`): the cash bar and the screen go, "Next" and
///   `LevelNext`, the level number incremented and saved, and 0.5 s later the cover goes up
///   and the next level replaces this one, then the lobby.
/// - Restart: `RestartInEnd`, the touch stick put away, the same level reloaded behind the
///   cover (0.25 s later), the screen hidden.
/// The handlers are removed as soon as one is chosen. The claim flow (`ClaimHandler`,
/// `NoThanksHandler`, `CollectReward`) has no button that starts it.
class DebriefingController final : public ViewController<DebriefingController, DebriefingView>,
                                   public Korvel::Core::IExecuteSystem {
public:
    static constexpr ViewPlacement VIEW{"UI/DebriefingView/DebriefingView"};
    static constexpr int _defaultReward = 50;
    static constexpr int _denomination = 10;
    static constexpr float NEXT_DELAY = 0.5f;
    static constexpr float RESTART_DELAY = 0.25f;
    static constexpr float REWARD_DELAY = 0.25f;
    static constexpr float REWARDED_DELAY = 2.0f;
    static constexpr float AFTER_COINS_DELAY = 0.5f;

    Platform::Ref<::GameData> GameData;
    Platform::Ref<::GameSettings> GameSettings;
    Platform::Ref<Tovrik::LevelManager> LevelManager;

    void Show() override;
    void Hide() override;
    void Execute() override;

    void NextHandler();
    void RestartHandler();
    void ClaimHandler();
    void NoThanksHandler();
    void CollectReward();
    void LoadNextLevel();
    void SpawnCoinHandler();
    void CollectCoinHandler();

    [[nodiscard]] int TotalReward() const { return _totalReward; }

    static void InjectedMembers(Korvel::Inject::Members<DebriefingController>& aMembers);

protected:
    void ViewCreated() override;
    void ViewRemoving() override;
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    void ShowInternal();
    [[nodiscard]] int LevelNumber() const;
    /// ("level", L) and ("crystal", M − C).
    void TrackWithCrystals(TrackId aId) const;
    [[nodiscard]] static bool IsInterstitialDue(int aLevel, const char* aWhen);

    int _totalReward = 0;
    bool _wasRewarded = false;
    std::shared_ptr<Korvel::Core::DelayedCall> _rewardCall;
};

}  // namespace Tovrik
