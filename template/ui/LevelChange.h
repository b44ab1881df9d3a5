#pragma once

#include "platform/scene/Ref.h"

namespace Tovrik {

class LevelManager;

/// How the screens that close a level replace it: the transition cover goes up (after
/// `aDelay` seconds); once it covers the screen, the level manager unloads the current
/// level and loads the next one, with the return to the lobby as its loaded callback:
/// the cover hides and the lobby shows for the new level.
/// `aLevelIndex` is the level's saved number; `ReloadBehindCover` loads the last scene again.
void LoadBehindCover(Platform::Ref<LevelManager> aManager, int aLevelIndex, float aDelay);
void ReloadBehindCover(Platform::Ref<LevelManager> aManager, float aDelay);

/// The level manager's loaded callback of a level change: the transition cover hides and
/// the lobby shows.
void ReturnToLobby();

}  // namespace Tovrik
