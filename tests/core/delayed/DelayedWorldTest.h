#pragma once

#include "support/CoreTest.h"
#include "support/EngineDriver.h"

namespace TestSupport {

/// A test world with a fresh engine and delayed-call service, driven every frame.
class DelayedWorldTest : public CoreTest {
protected:
    void SetUp() override { world.Create("Engine").AddComponent<EngineDriver>(); }
};

}  // namespace TestSupport
