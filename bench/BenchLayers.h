#pragma once

// The layers a benchmark runs on, made fresh for it and destroyed after it, lowest first.
#include "core/runtime/CoreRuntime.h"
#include "core/runtime/PlatformRuntimeStandIn.h"
#include "framework/runtime/FrameworkRuntime.h"

namespace Bench {

/// The platform and the core.
struct CoreLayers {
    Korvel::Core::PlatformRuntimeStandIn platform;
    Korvel::Core::CoreRuntime core;
};

/// The platform, the core and the framework.
struct FrameworkLayers {
    Korvel::Core::PlatformRuntimeStandIn platform;
    Korvel::Core::CoreRuntime core;
    Korvel::FrameworkRuntime framework;
};

}  // namespace Bench
