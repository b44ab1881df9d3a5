#pragma once

#include <string>

#include "../ScreenFixture.h"
#include "support/TempFolder.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"
#include "template/game/MaterialSettings.h"
#include "template/levels/LevelSettings.h"
#include "template/ui/UIElement.h"

class GameData;


namespace Tovrik {
class DebriefingController;
class GameOverController;
class HealthBarController;
class InGameController;
class LeadboardController;
class LevelManager;
class LobbyController;
class PopupNotifyController;
class TouchStickController;
class TransitionController;
}  // namespace Tovrik

namespace ScreenTest {

/// The screens around the end of a level as the bootstrap makes them, in its order, over a
/// store in a temporary folder and a level manager of three levels built in code
/// ("Level1" … "Level3"), with Level1 loaded and the engine driven by the frame loop.
class LevelEndFixture : public ScreenFixture {
protected:
    LevelEndFixture();
    ~LevelEndFixture() override;

    /// Steps until the level manager has finished `aLoads` loads in all (at most 10 s).
    bool StepUntilLoaded(int aLoads);
    /// Steps until the leaderboard's Next button is up (at most 10 s), then taps it.
    void NextOnLeaderboard();
    /// Presses and releases the pointer on the widget's centre, a frame each.
    void TapWidget(const Platform::Widget& aWidget);
    [[nodiscard]] static bool Up(const Tovrik::UIElement* aView);
    /// The saved level number as a fresh start reads it: the store closed and opened again.
    [[nodiscard]] int SavedLevelAfterRestart();

    TestSupport::TempFolder folder;
    MainSettings main;
    MaterialSettings palette;
    LevelSettings levelList;
    GameData* data = nullptr;
    GameSettings* settings = nullptr;
    Tovrik::LevelManager* levels = nullptr;
    Tovrik::TransitionController* transition = nullptr;
    Tovrik::LobbyController* lobby = nullptr;
    Tovrik::InGameController* inGame = nullptr;
    Tovrik::DebriefingController* debriefing = nullptr;
    Tovrik::GameOverController* gameOver = nullptr;
    Tovrik::TouchStickController* stick = nullptr;
    Tovrik::PopupNotifyController* notice = nullptr;
    Tovrik::LeadboardController* leaderboard = nullptr;
    Tovrik::HealthBarController* healthBars = nullptr;
    int loads = 0;

private:
    void Loaded() { ++loads; }
};

}  // namespace ScreenTest
