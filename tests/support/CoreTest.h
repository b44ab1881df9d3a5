#pragma once

// Header only: include it from test executables that link the core.
#include "core/runtime/CoreRuntime.h"
#include "support/TestWorld.h"

namespace TestSupport {

/// A test world with a fresh core on top. A fixture's base and members are made in
/// declaration order and destroyed in reverse, so the platform (the `TestWorld`) comes
/// first and goes last, as the layers need.
class CoreTest : public WorldTest {
protected:
    Korvel::Core::CoreRuntime core;
};

}  // namespace TestSupport
