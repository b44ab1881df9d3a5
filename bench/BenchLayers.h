#pragma once

// The layers a benchmark runs on, made fresh for it and destroyed after it, lowest first.
#include "core/runtime/CoreRuntime.h"
#include "framework/runtime/FrameworkRuntime.h"
#include "platform/app/Runtime.h"

namespace Bench {

/// The platform and the core.
struct CoreLayers {
    Platform::Runtime platform;
    Korvel::Core::CoreRuntime core;
};

/// The platform, the core and the framework.
struct FrameworkLayers {
    Platform::Runtime platform;
    Korvel::Core::CoreRuntime core;
    Korvel::FrameworkRuntime framework;
};

}  // namespace Bench
