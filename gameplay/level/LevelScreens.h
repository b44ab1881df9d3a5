#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

/// What happened to the level being played.
enum class LevelFlow { Loaded, Started, Completed, Failed };
/// "loaded", "started", "completed", "failed".
[[nodiscard]] std::string_view LevelFlowName(LevelFlow aFlow);

/// What the level's pieces ask of the screens around play: the finish ends the level
/// with the debriefing, the grill fails it behind the transition cover and brings the
/// lobby back. The full game's screens fill it; the sandbox fills it without screens.
/// Gameplay finds the first one in the loaded scenes and does without when there is none.
/// Each step of the level flow is told to `onFlow`, for a run to show what happened.
class LevelScreens : public Platform::Component {
public:
    /// Told each step of the level flow (not authored).
    std::function<void(LevelFlow)> onFlow;

    /// The first one in the loaded scenes, or null.
    [[nodiscard]] static LevelScreens* Find();

    /// The in-game screen goes away (finish, grill).
    virtual void HideInGame() = 0;
    /// The level was completed: the debriefing screen comes up.
    virtual void ShowDebriefing() = 0;
    /// The grill failed the level (`level` is the saved 0-based level number).
    virtual void ReportLevelFailed(int aLevelNumber) = 0;
    /// Puts the transition cover up; `aOnShowComplete` runs once it covers the screen.
    virtual void ShowTransition(std::function<void()> aOnShowComplete) = 0;
    virtual void HideTransition() = 0;
    /// The lobby shows for the level now loaded.
    virtual void ShowLobby() = 0;

    /// The line that tells a step of the flow: "Level1: completed".
    [[nodiscard]] virtual std::string FlowLine(LevelFlow aFlow) const = 0;
};
