#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/engine/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "template/ui/debriefing/LevelEndView.h"

namespace Korvel::Core {
class DelayedCall;
}
namespace Platform {
class ParticleSystem;
}

namespace Tovrik {

class LevelProgress;
class RollerEnlarger;
class UIButtonTrigger;

/// The screen of a completed level: the level, the collected crystals counted up on the
/// crystal bar, the reward needle, Next and Restart.
/// `Show()` subscribes the buttons (a click on `btnNext` raises `OnNextClick`, on
/// `btnRestart` `OnRestartClick`), activates the view with both buttons away, starts the
/// crystal count-up after 1 s and brings both buttons after 3 s, and runs the common way
/// in with the background dimmed to 0.75.
/// The count-up, each frame while it runs: n = ⌊lerp(1, target, t)⌋ with t the seconds
/// counted (clamped to 0..1), shown on `lblCrystals` and the bar; it stops at the target,
/// so it runs from 1 to the collected number within one second.
class DebriefingView : public LevelEndView {
public:
    using DebriefingViewDelegate = Korvel::Event<>;

    static constexpr float COUNT_UP_DELAY = 1.0f;
    static constexpr float BUTTONS_DELAY = 3.0f;
    static constexpr float BACKGROUND_ALPHA = 0.75f;

    DebriefingViewDelegate EventClaim;
    DebriefingViewDelegate EventNoThanks;
    DebriefingViewDelegate OnRestartClick;
    DebriefingViewDelegate OnNextClick;

    Platform::Ref<RollerEnlarger> roller;
    /// The coin icon, where flying coins start.
    Platform::Ref<Platform::Sprite> coins;
    Platform::Ref<LevelProgress> levelProgress;
    Platform::Ref<Platform::ParticleSystem> crystalParticles;
    Platform::Ref<Platform::Label> lblCrystals;
    Platform::Ref<UIButtonTrigger> btnClaim;
    Platform::Ref<UIButtonTrigger> btnNoThanks;
    Platform::Ref<UIButtonTrigger> btnNext;
    Platform::Ref<UIButtonTrigger> btnRestart;
    Platform::Ref<Platform::Sprite> _crystalSprite;

    [[nodiscard]] int LevelValue() const { return _levelValue; }
    /// Writes "level {0}" on `lblLevel`.
    void LevelValue(int aValue);
    /// The reward, rounded to the nearest whole number.
    [[nodiscard]] int RewardValue() const;
    /// Kept at 0 or more.
    void RewardValue(int aValue);
    [[nodiscard]] bool IsAnimate() const { return _isAnimate; }

    void Show();
    /// The bar's maximum to `aMax` and its value to 0, "0" on the label; `aCurrent` is
    /// the count-up's target.
    void SetCrystals(int aCurrent, int aMax);
    void SetSrpite(std::string_view aSpriteName);
    /// Does nothing: the screen has no claim button of its own.
    void ShowClaimButton(bool aVisible);
    /// Fades the button in (activated first) or out (deactivated after), 0.25 s.
    void ShowNoThanksButton(bool aVisible);
    /// The coin icon's local position plus those of its ancestors up to and including the
    /// view: a point in the widget root's space.
    [[nodiscard]] glm::vec3 GetCoinsIconPosition() const;

    void Update() override;
    void OnDestroy() override;

    static void Describe(Platform::TypeBuilder<DebriefingView>& aType);

protected:
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    void NextHandler() { OnNextClick.Raise(); }
    void RestartHandler() { OnRestartClick.Raise(); }
    void ShowButtons(bool aActive);
    void CancelCalls();

    Platform::Tween _tweenNoThanks;
    float _rewardValue = 0.0f;
    bool _isAnimate = false;
    int _levelValue = 0;
    int _currentCrystals = 0;
    float _timer = 0.0f;
    std::shared_ptr<Korvel::Core::DelayedCall> _countUpCall;
    std::shared_ptr<Korvel::Core::DelayedCall> _buttonsCall;
};

}  // namespace Tovrik
