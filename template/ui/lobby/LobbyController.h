#pragma once

#include "platform/scene/Ref.h"
#include "template/ui/ViewController.h"
#include "template/ui/lobby/LobbyView.h"

class GameData;
class GameSettings;

namespace Tovrik {

/// The lobby's controller. `Show`, for the saved level number L (0-based): the level's
/// palette (entry ⌊L / 10⌋ mod n of the main settings' list) becomes the one in use and is
/// applied to the loaded level; the badge shows L + 1; the touch stick is enabled with
/// `StartGameHandler` as its one-shot touch callback; the view shows unless the UI is
/// hidden; `LevelLoaded` is reported. The first touch releases the ball, reports the
/// start to analytics and the publisher, brings the in-game screen with its bar and
/// restart button (unless the UI is hidden) and hides the lobby. The settings button
/// hides the lobby and takes the touch start away while the settings panel is up.
class LobbyController final : public ViewController<LobbyController, LobbyView> {
public:
    static constexpr ViewPlacement VIEW{"UI/LobbyView/LobbyView"};

    Platform::Ref<::GameData> GameData;
    Platform::Ref<::GameSettings> GameSettings;

    void Show() override;
    void Hide() override;

    static void InjectedMembers(Korvel::Inject::Members<LobbyController>& aMembers);

protected:
    void SubscribeHandlers() override;
    void UnsubscribeHandlers() override;

private:
    void SettingsHandler();
    void StartGameHandler();
    [[nodiscard]] int LevelNumber() const;
    [[nodiscard]] bool IsHideUI() const;
};

}  // namespace Tovrik
