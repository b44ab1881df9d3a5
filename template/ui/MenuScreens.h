#pragma once

#include <functional>
#include <string>

#include "gameplay/level/LevelScreens.h"
#include "platform/scene/Ref.h"

class BallStarter;

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

class LevelManager;
class TouchStickView;

/// The level pieces' way to the screens of the `Menu`: the finish (or a track's end)
/// hides the in-game screen and completes the level, the grill's failure is reported to
/// analytics, the transition cover and the lobby are the menu's. A completed level shows the
/// player's climb on the leaderboard, then the debriefing. It also follows the level
/// flow for a run to show: "loaded" when the level manager on its object has loaded a
/// level (or adopted the level open at start), "started" when that level's ball is
/// released (a level without a ball: at the lobby's touch of the stick), "completed" and
/// "failed" (a joystick level's end triggers tell it through `EndLevel`).
class MenuScreens final : public LevelScreens {
public:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    /// Whether the loaded level waits for the touch that starts it.
    [[nodiscard]] bool IsWaitingForStart() const;

    void HideInGame() override;
    void ShowDebriefing() override;
    void ReportLevelFailed(int aLevelNumber) override;
    void ShowTransition(std::function<void()> aOnShowComplete) override;
    void HideTransition() override;
    void ShowLobby() override;
    [[nodiscard]] std::string FlowLine(LevelFlow aFlow) const override;
    /// A level without a ball ended by its own pieces: `Completed` or `Failed`, told once.
    void EndLevel(LevelFlow aFlow);

    static void Describe(Platform::TypeBuilder<MenuScreens>& aType);

private:
    enum class State { Loading, Waiting, Running, Over };

    void LoadedHandler();
    void EndReachedHandler();
    void StickTouchHandler();
    void StopWatchingStick();
    void Report(LevelFlow aFlow);

    Platform::Ref<Tovrik::LevelManager> _manager;
    Platform::Ref<BallStarter> _starter;
    Platform::Ref<TouchStickView> _stick;
    State _state = State::Loading;
};

}  // namespace Tovrik
