#pragma once

#include <functional>

#include "platform/scene/Component.h"

/// What the level's pieces ask of the screens around play: the finish ends the level
/// with the debriefing, the grill fails it behind the transition cover and brings the
/// lobby back. The full game's screens fill it; the sandbox fills it without screens.
/// Gameplay finds the first one in the loaded scenes and does without when there is none.
class LevelScreens : public Platform::Component {
public:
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
};
