#pragma once

// Header only: include it from test executables that link the game.
#include "core/runtime/CoreRuntime.h"
#include "framework/runtime/FrameworkRuntime.h"
#include "support/TestWorld.h"
#include "template/game/GameRuntime.h"

namespace TestSupport {

/// A test world with every layer above the platform, each fresh: core, framework, game,
/// made in that order after the platform and destroyed before it, as in the app.
class GameTest : public WorldTest {
protected:
    Korvel::Core::CoreRuntime core;
    Korvel::FrameworkRuntime framework;
    Tovrik::GameRuntime game;
};

}  // namespace TestSupport
