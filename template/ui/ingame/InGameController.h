#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "template/ui/ViewController.h"
#include "template/ui/ingame/InGameView.h"

class GameData;
class GameSettings;

namespace Tovrik {

class LevelManager;

/// The in-game screen's controller: the crystal counts and the coin counter pass through
/// to the view's bars; the restart button (shown by `ShowRestartButton(true)`) reports
/// the restart, puts the touch stick away, hides the bars and reloads the level behind
/// the transition cover, whose loaded callback hides the cover and shows the lobby.
/// `Show` puts the palette's crystal icon on and activates the view with no hint up;
/// setters chain.
class InGameController final : public ViewController<InGameController, InGameView> {
public:
    static constexpr ViewPlacement VIEW{"UI/InGameView/InGameView"};
    /// Flying coins aim this far right of the coin counter's centre.
    static constexpr float CASH_TARGET_OFFSET = 30.0f;

    Platform::Ref<Tovrik::LevelManager> LevelManager;
    Platform::Ref<::GameData> GameData;
    Platform::Ref<::GameSettings> GameSettings;

    void Show() override;
    void Hide() override;

    /// The coin counter's value; setting it counts up (or down) to the new value.
    [[nodiscard]] float Cash() const;
    InGameController& Cash(float aValue);
    [[nodiscard]] int CurrentCrystals() const;
    InGameController& CurrentCrystals(int aValue);
    [[nodiscard]] int MaxCrystals() const;
    InGameController& MaxCrystals(int aValue);

    /// The coin counter jumps to the value.
    InGameController& SetCashValue(int aValue);
    InGameController& ShowCashBar(bool aVisible);
    InGameController& ShowProgressBar(bool aVisible);
    InGameController& OpenLevelStars(int aCount);
    InGameController& ShowRestartButton(bool aVisible);
    /// The hand hint of that kind over play (the other one goes away), or hides it.
    InGameController& ShowHint(HintKind aKind, bool aVisible);
    [[nodiscard]] bool IsHintShown(HintKind aKind) const;
    /// Where flying coins land, in the widget root's space: the coin counter's local
    /// position plus (30, 0, 0) plus the local positions of its ancestors up to and
    /// including the view.
    [[nodiscard]] glm::vec3 GetCashBarPosition() const;

    static void InjectedMembers(Korvel::Inject::Members<InGameController>& aMembers);

private:
    void RestartHandler();
    [[nodiscard]] int LevelNumber() const;

    bool _isRestartSubscribed = false;
};

}  // namespace Tovrik
