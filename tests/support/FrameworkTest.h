#pragma once

// Header only: include it from test executables that link the framework.
#include "core/runtime/CoreRuntime.h"
#include "framework/runtime/FrameworkRuntime.h"
#include "support/TestWorld.h"

namespace TestSupport {

/// A test world with a fresh core and framework on top, made in that order after the
/// platform and destroyed before it.
class FrameworkTest : public WorldTest {
protected:
    Korvel::Core::CoreRuntime core;
    Korvel::FrameworkRuntime framework;
};

}  // namespace TestSupport
