#pragma once

#include <cstdint>

#include "core/runtime/CoreRuntime.h"
#include "core/runtime/PlatformRuntimeStandIn.h"
#include "framework/runtime/FrameworkRuntime.h"
#include "template/game/GameRuntime.h"

namespace App {

/// Everything a run of the game holds, one layer per member, lowest first: the platform,
/// the core, the framework, the game. Each layer's runtime needs the ones before it, so
/// construction goes up the layers and destruction comes down them; every layer registers
/// its own content types. A fresh start is destroying it and making a new one; one lives
/// at a time.
struct Runtime {
    explicit Runtime(std::uint64_t aSeed = 0) : platform(aSeed) {}

    Korvel::Core::PlatformRuntimeStandIn platform;
    Korvel::Core::CoreRuntime core;
    Korvel::FrameworkRuntime framework;
    Tovrik::GameRuntime game;
};

}  // namespace App
