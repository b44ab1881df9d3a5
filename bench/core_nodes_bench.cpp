// The per-frame walk of a simple system over its node list, against a plain vector walk
// of the same node pointers doing the same work, the same work through pointers into
// arrays of records as large as the components (the floor for components of that size),
// and over a plain array of structs (the floor for any layout), in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <random>
#include <utility>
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

/// How the registered entities lie against their creation order.
enum Layout {
    CREATION_ORDER = 0,  // registered as they were made
    RANDOM_ORDER = 1,    // registered in a random order, so the list's order is not memory's
    AFTER_CHURN = 2,     // in creation order, then 10 % (random picks) removed and re-added
};

/// `aCount` entities with a position and a velocity, registered as `aLayout` says, and
/// the move system.
void Setup(int aCount, int aLayout, MoveSystem*& aSystem) {
    Platform::SceneManager::CreateScene("Bench");
    std::vector<KorEntity*> entities;
    for (int i = 0; i < aCount; ++i) {
        Platform::SceneObject& object = Platform::World::Create("e");
        entities.push_back(&object.AddComponent<KorEntity>());
        object.AddComponent<Position>();
        object.AddComponent<Velocity>().dx = static_cast<float>(i % 7);
    }
    std::mt19937 random(7);
    if (aLayout == RANDOM_ORDER) {
        std::shuffle(entities.begin(), entities.end(), random);
    }
    for (KorEntity* entity : entities) {
        KorEngine::AddEntity(*entity);
    }
    if (aLayout == AFTER_CHURN) {
        std::shuffle(entities.begin(), entities.end(), random);
        entities.resize(entities.size() / 10);
        for (KorEntity* entity : entities) {
            KorEngine::RemoveEntity(*entity);
        }
        for (KorEntity* entity : entities) {
            KorEngine::AddEntity(*entity);
        }
    }
    aSystem = &KorEngine::Add<MoveSystem>();
}

void Layouts(benchmark::internal::Benchmark* aBenchmark) {
    aBenchmark->ArgNames({"nodes", "layout"});
    for (int layout : {CREATION_ORDER, RANDOM_ORDER, AFTER_CHURN}) {
        aBenchmark->Args({10000, layout});
    }
    // What the walk costs when everything it reads fits in the core's own cache, and when
    // it does not fit in the shared one either.
    aBenchmark->Args({1000, CREATION_ORDER});
    aBenchmark->Args({50000, RANDOM_ORDER});
}

// The system as games add it (`KorEngine::Add<MoveSystem>`): its walk knows its exact type.
void BM_SimpleSystemWalk(benchmark::State& aState) {
    const Bench::CoreLayers layers;
    MoveSystem* system = nullptr;
    Setup(static_cast<int>(aState.range(0)), static_cast<int>(aState.range(1)), system);
    KorSimpleSystem<Position, Velocity>* walker = system;
    benchmark::DoNotOptimize(walker);
    for (auto _ : aState) {
        walker->Execute();
        benchmark::ClobberMemory();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_SimpleSystemWalk)->Apply(Layouts);

// The same system made elsewhere and handed to the engine: UpdateNode is called through
// the virtual table.
void BM_SimpleSystemWalkVirtualCall(benchmark::State& aState) {
    const Bench::CoreLayers layers;
    MoveSystem* unused = nullptr;
    Setup(static_cast<int>(aState.range(0)), static_cast<int>(aState.range(1)), unused);
    auto made = std::make_shared<MoveSystem>();
    KorEngine::Add(made);
    KorSimpleSystem<Position, Velocity>* walker = made.get();
    benchmark::DoNotOptimize(walker);
    for (auto _ : aState) {
        walker->Execute();
        benchmark::ClobberMemory();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_SimpleSystemWalkVirtualCall)->Apply(Layouts);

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
    Setup(static_cast<int>(aState.range(0)), static_cast<int>(aState.range(1)), unused);
    KorSimpleSystem<Position, Velocity>* walker = &KorEngine::Add<DirectMoveSystem>();
    benchmark::DoNotOptimize(walker);
    for (auto _ : aState) {
        walker->Execute();
        benchmark::ClobberMemory();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_SimpleSystemWalkDirectCall)->Apply(Layouts);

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
    Setup(static_cast<int>(aState.range(0)), static_cast<int>(aState.range(1)), system);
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
BENCHMARK(BM_VectorWalkVirtualCall)->Apply(Layouts);

// The same walk with the work inlined: the floor for any walk of these nodes.
void BM_VectorWalkInlined(benchmark::State& aState) {
    const Bench::CoreLayers layers;
    MoveSystem* system = nullptr;
    Setup(static_cast<int>(aState.range(0)), static_cast<int>(aState.range(1)), system);
    const std::vector<MoveNode*> plain = SameNodes();
    for (auto _ : aState) {
        for (std::size_t i = plain.size(); i-- > 0;) {
            Move(plain[i]->Component1(), plain[i]->Component2());
        }
        benchmark::ClobberMemory();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_VectorWalkInlined)->Apply(Layouts);

// The same work through a dense array of pointer pairs into two arrays of records of
// `Size` bytes, the float last: what a walk costs for components of that size, whatever
// the list. `Position` and `Velocity` take 64; 48 and 32 are what smaller components would.
template <std::size_t Size>
void BM_ComponentSizeFloor(benchmark::State& aState) {
    struct Record {
        std::byte header[Size - sizeof(float)];
        float value = 0.0f;
    };
    static_assert(sizeof(Record) == Size);
    const auto count = static_cast<std::size_t>(aState.range(0));
    std::vector<Record> positions(count);
    std::vector<Record> velocities(count);
    std::vector<std::pair<float*, const float*>> pairs;
    for (std::size_t i = 0; i < count; ++i) {
        velocities[i].value = static_cast<float>(i % 7);
        pairs.emplace_back(&positions[i].value, &velocities[i].value);
    }
    for (auto _ : aState) {
        for (std::size_t i = pairs.size(); i-- > 0;) {
            *pairs[i].first += *pairs[i].second * (1.0f / 60.0f);
        }
        benchmark::ClobberMemory();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_ComponentSizeFloor<sizeof(Position)>)->Arg(10000);
BENCHMARK(BM_ComponentSizeFloor<48>)->Arg(10000);
BENCHMARK(BM_ComponentSizeFloor<32>)->Arg(10000);

// The same work over a plain array of structs: no nodes, no pointers.
void BM_RawStructArray(benchmark::State& aState) {
    struct Moving {
        float x = 0.0f;
        float dx = 1.0f;
    };
    std::vector<Moving> moving(static_cast<std::size_t>(aState.range(0)));
    for (std::size_t i = 0; i < moving.size(); ++i) {
        moving[i].dx = static_cast<float>(i % 7);
    }
    for (auto _ : aState) {
        for (std::size_t i = moving.size(); i-- > 0;) {
            moving[i].x += moving[i].dx * (1.0f / 60.0f);
        }
        benchmark::ClobberMemory();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_RawStructArray)->Arg(1000)->Arg(10000)->Arg(50000);

}  // namespace
