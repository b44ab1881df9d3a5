// Steady play allocates nothing per frame: with the counting allocator of this program,
// frames in which delayed calls count down (beside a scenario of systems walking node
// lists) make no heap allocation once warmed up.
#include <gtest/gtest.h>

#include <cstddef>

#include "DelayedWorldTest.h"
#include "core/delayed/KorDelayed.h"
#include "core/engine/KorEngine.h"
#include "core/systems/KorSimpleSystem.h"
#include "support/CountingAllocator.h"

namespace {

using Korvel::Core::KorDelayed;
using Korvel::Core::KorEngine;

class Speed : public Platform::Component {
public:
    float value = 1.0f;
};

class SpeedSystem : public Korvel::Core::KorSimpleSystem<Speed> {
public:
    void UpdateNode(Speed* aSpeed) override { aSpeed->value += 1.0f; }
};

class Gameplay : public Korvel::Core::KorScenario {
public:
    Gameplay() : KorScenario("Gameplay") {}
    void AddedToEngine() override { Add<SpeedSystem>(0); }
};

// Counts the allocations made while the engine runs its per-frame phase.
class CountingDriver : public Platform::Component {
public:
    void Update() override {
        const std::size_t before = TestSupport::HeapAllocations();
        KorEngine::Execute();
        allocations += TestSupport::HeapAllocations() - before;
    }
    std::size_t allocations = 0;
};

using SteadyFrameTest = TestSupport::CoreTest;

TEST_F(SteadyFrameTest, CountingDownDelayedCallsAllocatesNothing) {
    constexpr int CALLS = 1000;
    int fired = 0;
    for (int i = 0; i < CALLS; ++i) {
        // Waiting for a long while, a few due every frame, some unscaled.
        const float delay = i % 10 == 0 ? 0.1f + 0.01f * static_cast<float>(i % 50) : 100.0f;
        KorDelayed::Call(delay, [&fired] { ++fired; })->SetUpdate(i % 3 == 0);
    }
    KorEngine::Add<Gameplay>(0);
    for (int i = 0; i < 100; ++i) {
        Platform::SceneObject& object = world.Create("Runner");
        object.AddComponent<Korvel::Core::KorEntity>();
        object.AddComponent<Speed>();
        KorEngine::AddEntity(object);
    }
    CountingDriver& driver = world.Create("Engine").AddComponent<CountingDriver>();
    world.Step(2);  // warm-up
    driver.allocations = 0;

    world.Step(60);

    EXPECT_GT(fired, 0);  // calls did fire during the measured frames
    EXPECT_LT(fired, CALLS);
    EXPECT_EQ(driver.allocations, 0u);

    const std::size_t before = TestSupport::HeapAllocations();
    KorDelayed::Call(1.0f, [] {});
    EXPECT_GT(TestSupport::HeapAllocations(), before);  // the counter does count
}

TEST_F(SteadyFrameTest, AWholeFrameOfWaitingCallsAllocatesNothing) {
    world.Create("Engine").AddComponent<TestSupport::EngineDriver>();
    for (int i = 0; i < 1000; ++i) {
        KorDelayed::Call(100.0f, [] {});
    }
    world.Step(2);
    const std::size_t before = TestSupport::HeapAllocations();
    world.Step(60);
    EXPECT_EQ(TestSupport::HeapAllocations() - before, 0u);
}

}  // namespace
