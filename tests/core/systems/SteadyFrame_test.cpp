// Steady play allocates nothing in the core's per-frame loops. This executable counts
// every allocation (support/CountingAllocator.cpp) and sums those inside engine calls.
#include <gtest/gtest.h>

#include "core/engine/EngineFixture.h"
#include "core/logger/A.h"
#include "core/systems/KorSimpleSystem.h"
#include "support/CountingAllocator.h"

namespace {
// Allocations made inside the engine's phase calls (not the platform's frame around them).
std::size_t g_allocations = 0;
}  // namespace

using namespace Korvel::Core;
using namespace CoreTest;

namespace {

class Mover : public KorSimpleSystem<Body, Marker> {
public:
    void UpdateNode(Body* aBody, Marker*) override { aBody->id += 1; }
};

/// Walks a game-style node list under a lock, as systems that change lists mid-walk do,
/// and writes a verbose message that the default level drops.
class LockedWalker : public ISystem, public IExecuteSystem, public IExecuteLateSystem {
public:
    void AddedToEngine() override { _nodes = KorEngine::GetNodes<BodyMarkerNode>(); }
    void Execute() override {
        _nodes->Lock();
        for (int i = 0; i < _nodes->Count(); ++i) {
            sum += (*_nodes)[i].Body()->id;
        }
        _nodes->Unlock();
        A::Verbose("walked", "[LockedWalker]");
    }
    void ExecuteLate() override { ++late; }
    long sum = 0;
    int late = 0;

private:
    std::shared_ptr<KorNodeList<BodyMarkerNode>> _nodes;
};

class Inner : public KorScenario {
public:
    Inner() : KorScenario("Inner") {}
    void AddedToEngine() override {
        Add<Mover>(0);
        Add<LockedWalker>(1);
    }
};

/// Drives the engine from the platform's frame callbacks, as the bootstrapper does,
/// counting allocations inside the engine's calls only.
class Driver : public Platform::Component {
public:
    void Update() override {
        Counted([] { KorEngine::Execute(); });
    }
    void LateUpdate() override {
        Counted([] { KorEngine::ExecuteLate(); });
    }
    void FixedUpdate() override {
        Counted([] { KorEngine::ExecuteFixed(); });
    }

private:
    template <class Call>
    static void Counted(Call aCall) {
        const std::size_t before = TestSupport::HeapAllocations();
        aCall();
        g_allocations += TestSupport::HeapAllocations() - before;
    }
};

class SteadyFrameTest : public EngineTest {};

TEST_F(SteadyFrameTest, FrameAfterWarmUpAllocatesNothing) {
    for (int i = 0; i < 200; ++i) {
        KorEngine::AddEntity(MakeEntity<Body, Marker>("e"));
    }
    auto& outer = KorEngine::Add<KorScenario>(0);
    outer.Add<Inner>(0);
    outer.Add<Inner>(1);
    KorEngine::Add<Inner>(2);
    world.Create("Driver").AddComponent<Driver>();

    world.Step(3);  // warm-up
    g_allocations = 0;
    world.Step(10);
    EXPECT_EQ(g_allocations, 0u);

    // The counter sees the engine's allocations: adding a system allocates.
    const std::size_t before = TestSupport::HeapAllocations();
    KorEngine::Add<Mover>(5);
    EXPECT_GT(TestSupport::HeapAllocations(), before);
    EXPECT_GT(KorEngine::Get<Inner>()->Get<LockedWalker>()->late, 10);
}

}  // namespace
