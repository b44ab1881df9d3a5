#pragma once

#include "core/delayed/KorDelayed.h"
#include "core/engine/KorEngine.h"
#include "support/EngineDriver.h"
#include "support/TestWorld.h"

namespace TestSupport {

/// A test world with a fresh engine and delayed-call service, driven every frame.
class DelayedWorldTest : public WorldTest {
protected:
    void SetUp() override {
        Korvel::Core::KorEngine::ResetForTests();
        Korvel::Core::KorDelayed::ResetForTests();
        world.Create("Engine").AddComponent<EngineDriver>();
    }
    void TearDown() override {
        Korvel::Core::KorDelayed::ResetForTests();
        Korvel::Core::KorEngine::ResetForTests();
    }
};

}  // namespace TestSupport
