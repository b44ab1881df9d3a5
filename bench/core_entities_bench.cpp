// Registering and unregistering entities against ten families, unregistered in random
// order, next to what a naive ordered removal (search and erase) costs for the same lists.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <random>
#include <vector>

#include "BenchLayers.h"
#include "core/engine/KorEngine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

using namespace Korvel::Core;

// The number serves just to make each instantiation a distinct component type.
template <int N>
class Part : public Platform::Cloneable<Part<N>> {};

// Ten node types over five component kinds; every entity holds all five, so each
// registration fills ten nodes.
using Families =
    std::tuple<KorNode<Part<0>>, KorNode<Part<1>>, KorNode<Part<2>>, KorNode<Part<3>>,
               KorNode<Part<4>>, KorNode<Part<0>, Part<1>>, KorNode<Part<1>, Part<2>>,
               KorNode<Part<2>, Part<3>>, KorNode<Part<3>, Part<4>>, KorNode<Part<0>, Part<4>>>;

// Returns plain pointers that own nothing; the objects are made through the world. Registering
// with the engine is left to Churn::RegisterAll, so that it can be timed.
std::vector<KorEntity*> MakeEntities(int aCount) {
    Platform::SceneManager::CreateScene("Bench");
    std::vector<KorEntity*> entities;
    for (int i = 0; i < aCount; ++i) {
        Platform::SceneObject& object = Platform::World::Create("e");
        entities.push_back(&object.AddComponent<KorEntity>());
        object.AddComponent<Part<0>>();
        object.AddComponent<Part<1>>();
        object.AddComponent<Part<2>>();
        object.AddComponent<Part<3>>();
        object.AddComponent<Part<4>>();
    }
    return entities;
}

// The fold expression calls GetNodes once for each index, 0 to 9, and drops the results. Churn
// does this before any entity is registered, which keeps the first request for each list out of
// the timed loops.
template <std::size_t... I>
void TakeFamilies(std::index_sequence<I...>) {
    (static_cast<void>(KorEngine::GetNodes<std::tuple_element_t<I, Families>>()), ...);
}

// Holds one set of entities and a fixed removal order. RegisterAll followed by UnregisterShuffled
// takes out exactly what was put in, so the pair can be repeated in every iteration.
struct Churn {
    explicit Churn(int aCount) : entities(MakeEntities(aCount)) {
        TakeFamilies(std::make_index_sequence<std::tuple_size_v<Families>>{});
        shuffled = entities;
        // The fixed seed gives the same removal order on every run. The reference below uses the
        // same seed, so for equal counts it removes the same positions.
        std::mt19937 random(1);
        std::shuffle(shuffled.begin(), shuffled.end(), random);
    }
    void RegisterAll() const {
        for (KorEntity* entity : entities) {
            KorEngine::AddEntity(*entity);
        }
    }
    void UnregisterShuffled() const {
        for (KorEntity* entity : shuffled) {
            KorEngine::RemoveEntity(*entity);
        }
    }
    Bench::CoreLayers layers;  // first: made before the entities, gone after them
    std::vector<KorEntity*> entities;
    std::vector<KorEntity*> shuffled;
};

void BM_RegisterAndUnregisterInRandomOrder(benchmark::State& aState) {
    const Churn churn(static_cast<int>(aState.range(0)));
    for (auto _ : aState) {
        churn.RegisterAll();
        churn.UnregisterShuffled();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_RegisterAndUnregisterInRandomOrder)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_UnregisterInRandomOrder(benchmark::State& aState) {
    const Churn churn(static_cast<int>(aState.range(0)));
    for (auto _ : aState) {
        // Each iteration empties the lists, so they must be filled again before the next one; the
        // pause keeps that out of the figure.
        aState.PauseTiming();
        churn.RegisterAll();
        aState.ResumeTiming();
        churn.UnregisterShuffled();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_UnregisterInRandomOrder)->Arg(10000)->Unit(benchmark::kMillisecond);

// The reference: the same ten ordered lists kept as std::vectors, each removal a search
// and an erase.
void BM_NaiveOrderedRemovalReference(benchmark::State& aState) {
    const int count = static_cast<int>(aState.range(0));
    // Sized once and never grown, because the lists hold pointers to its elements and a
    // reallocation would leave them dangling.
    std::vector<int> values(static_cast<std::size_t>(count));
    std::vector<int*> order;
    for (int& value : values) {
        order.push_back(&value);
    }
    std::vector<int*> shuffled = order;
    std::mt19937 random(1);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    for (auto _ : aState) {
        aState.PauseTiming();
        // Ten fresh copies each iteration, since the removals below leave every list empty.
        std::vector<std::vector<int*>> lists(10, order);
        aState.ResumeTiming();
        for (int* value : shuffled) {
            for (auto& list : lists) {
                // Each pointer is in each list exactly once, so the search always finds it and
                // erase never receives end(). Search and shift together touch the whole list: with
                // 10 entries and the value at index 3, find compares 4 and erase moves 6.
                list.erase(std::find(list.begin(), list.end(), value));
            }
        }
        benchmark::DoNotOptimize(lists);
    }
    aState.SetItemsProcessed(aState.iterations() * count);
}
BENCHMARK(BM_NaiveOrderedRemovalReference)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
