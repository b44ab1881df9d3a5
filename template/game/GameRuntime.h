#pragma once

#include "gameplay/level/GameplayRuntime.h"
#include "template/services/ServicesState.h"
#include "template/ui/leaderboard/NameGeneratorLoader.h"

namespace Tovrik {

/// The state of the game itself, above the framework: the game template's, then the
/// gameplay's (which may use the template's). Constructing it registers the template's
/// content types (game data and settings, levels, screens) and, through the gameplay's runtime,
/// the gameplay's; destroying it retires them in reverse order. Needs a live
/// `Korvel::FrameworkRuntime`, made before it and destroyed after it. Services of the
/// template become members here, before the gameplay.
class GameRuntime {
public:
    GameRuntime();
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

private:
    ServicesState _services;
    NameGeneratorState _nameGenerator;
    GameplayRuntime _gameplay;
};

}  // namespace Tovrik
