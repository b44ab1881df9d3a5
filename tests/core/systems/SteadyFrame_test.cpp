// Steady play allocates nothing in the core's per-frame loops. This executable replaces
// the global operator new to count allocations made while counting is switched on.
// The replacement pair allocates with malloc and frees with free, which the compiler
// cannot see matched across inlined library code.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <gtest/gtest.h>
#include <atomic>
#include <cstdlib>
#include <new>

#include "core/engine/EngineFixture.h"
#include "core/logger/A.h"
#include "core/systems/KorSimpleSystem.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t aSize) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* memory = std::malloc(aSize == 0 ? 1 : aSize)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t aSize) {
    return ::operator new(aSize);
}
void operator delete(void* aMemory) noexcept {
    std::free(aMemory);
}
void operator delete[](void* aMemory) noexcept {
    std::free(aMemory);
}
void operator delete(void* aMemory, std::size_t) noexcept {
    std::free(aMemory);
}
void operator delete[](void* aMemory, std::size_t) noexcept {
    std::free(aMemory);
}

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
class Driver : public Platform::Cloneable<Driver> {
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
        g_counting = true;
        aCall();
        g_counting = false;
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
    EXPECT_EQ(g_allocations.load(), 0);

    // The counter sees the engine's allocations: adding a system allocates.
    g_counting = true;
    KorEngine::Add<Mover>(5);
    g_counting = false;
    EXPECT_GT(g_allocations.load(), 0);
    EXPECT_GT(KorEngine::Get<Inner>()->Get<LockedWalker>()->late, 10);
}

}  // namespace
