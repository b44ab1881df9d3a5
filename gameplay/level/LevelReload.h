#pragma once

#include <functional>

#include "platform/scene/Ref.h"

class LevelScreens;

/// Loads the level being played again behind the transition cover, as a failed level
/// does: the cover comes up, the level goes and comes back, `aOnLoaded` runs (what the
/// caller tidies up outside the level), the cover goes and the lobby shows. Without
/// screens the level loads again at once. Everything it runs after lives outside the
/// level being unloaded.
void ReloadLevelBehindCover(Platform::Ref<LevelScreens> aScreens,
                            std::function<void()> aOnLoaded = {});
