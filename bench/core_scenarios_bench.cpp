// One frame of 100 systems in nested scenarios: the root holds ten scenarios, each with
// ten systems that take part in the per-frame phase.
#include <benchmark/benchmark.h>

#include "BenchLayers.h"
#include "core/engine/KorEngine.h"

namespace {

using namespace Korvel::Core;

class Tick : public ISystem, public IExecuteSystem {
public:
    void Execute() override { ++ticks; }
    long ticks = 0;
};

class Group : public KorScenario {
public:
    Group() : KorScenario("Group") {}
    void AddedToEngine() override {
        for (int i = 0; i < 10; ++i) {
            Add<Tick>(i % 3);
        }
    }
};

void BM_FrameOf100SystemsInNestedScenarios(benchmark::State& aState) {
    const Bench::CoreLayers layers;
    for (int i = 0; i < 10; ++i) {
        KorEngine::Add<Group>(i % 2);
    }
    for (auto _ : aState) {
        KorEngine::Execute();
    }
    aState.SetItemsProcessed(aState.iterations() * 100);
}
BENCHMARK(BM_FrameOf100SystemsInNestedScenarios);

}  // namespace
