// The per-frame walk of a simple system over its node list, against a plain vector walk
// of the same node pointers doing the same work, in the same run.
#include <benchmark/benchmark.h>
#include <vector>

#include "BenchLayers.h"
#include "core/engine/KorEngine.h"
#include "core/systems/KorSimpleSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

using namespace Korvel::Core;

class Position : public Platform::Component {
public:
    float x = 0.0f;
};
class Velocity : public Platform::Component {
public:
    float dx = 1.0f;
};

using MoveNode = KorNode<Position, Velocity>;

inline void Move(Position* aPosition, Velocity* aVelocity) {
    aPosition->x += aVelocity->dx * (1.0f / 60.0f);
}

class MoveSystem final : public KorSimpleSystem<Position, Velocity> {
public:
    void UpdateNode(Position* aPosition, Velocity* aVelocity) override {
        Move(aPosition, aVelocity);
    }
};

/// `aCount` registered entities with a position and a velocity, and the move system.
void Setup(int aCount, MoveSystem*& aSystem) {
    Platform::SceneManager::CreateScene("Bench");
    for (int i = 0; i < aCount; ++i) {
        Platform::SceneObject& object = Platform::World::Create("e");
        auto& entity = object.AddComponent<KorEntity>();
        object.AddComponent<Position>();
        object.AddComponent<Velocity>().dx = static_cast<float>(i % 7);
        KorEngine::AddEntity(entity);
    }
    aSystem = &KorEngine::Add<MoveSystem>();
}

void BM_SimpleSystemWalk(benchmark::State& aState) {
    const Bench::CoreLayers layers;
    MoveSystem* system = nullptr;
    Setup(static_cast<int>(aState.range(0)), system);
    KorSimpleSystem<Position, Velocity>* walker = system;
    benchmark::DoNotOptimize(walker);
    for (auto _ : aState) {
        walker->Execute();
        benchmark::ClobberMemory();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_SimpleSystemWalk)->Arg(10000);

// The same system written to have its UpdateNode called directly.
class DirectMoveSystem final : public KorSimpleSystem<Position, Velocity> {
public:
    void Execute() override { WalkNodes(*this); }
    void UpdateNode(Position* aPosition, Velocity* aVelocity) override {
        Move(aPosition, aVelocity);
    }
};

void BM_SimpleSystemWalkDirectCall(benchmark::State& aState) {
    const Bench::CoreLayers layers;
    MoveSystem* unused = nullptr;
    Setup(static_cast<int>(aState.range(0)), unused);
    KorSimpleSystem<Position, Velocity>* walker = &KorEngine::Add<DirectMoveSystem>();
    benchmark::DoNotOptimize(walker);
    for (auto _ : aState) {
        walker->Execute();
        benchmark::ClobberMemory();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_SimpleSystemWalkDirectCall)->Arg(10000);

std::vector<MoveNode*> SameNodes() {
    auto nodes = KorEngine::GetNodes<MoveNode>();
    std::vector<MoveNode*> plain;
    for (int i = 0; i < nodes->Count(); ++i) {
        plain.push_back(&(*nodes)[i]);
    }
    return plain;
}

// The same walk (last to first) over a std::vector, calling the same virtual UpdateNode.
void BM_VectorWalkVirtualCall(benchmark::State& aState) {
    const Bench::CoreLayers layers;
    MoveSystem* system = nullptr;
    Setup(static_cast<int>(aState.range(0)), system);
    const std::vector<MoveNode*> plain = SameNodes();
    KorSimpleSystem<Position, Velocity>* walker = system;
    benchmark::DoNotOptimize(walker);
    for (auto _ : aState) {
        for (std::size_t i = plain.size(); i-- > 0;) {
            walker->UpdateNode(plain[i]->Component1(), plain[i]->Component2());
        }
        benchmark::ClobberMemory();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_VectorWalkVirtualCall)->Arg(10000);

// The same walk with the work inlined: the floor for any walk of these nodes.
void BM_VectorWalkInlined(benchmark::State& aState) {
    const Bench::CoreLayers layers;
    MoveSystem* system = nullptr;
    Setup(static_cast<int>(aState.range(0)), system);
    const std::vector<MoveNode*> plain = SameNodes();
    for (auto _ : aState) {
        for (std::size_t i = plain.size(); i-- > 0;) {
            Move(plain[i]->Component1(), plain[i]->Component2());
        }
        benchmark::ClobberMemory();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_VectorWalkInlined)->Arg(10000);

}  // namespace
