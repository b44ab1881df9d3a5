// One frame of the task-manager scenario with many running managers.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchLayers.h"
#include "core/engine/KorEngine.h"
#include "framework/tasks/KorTaskManager.h"
#include "platform/time/Time.h"

namespace {

using Korvel::Core::KorEngine;
using Korvel::Tasks::KorTaskManager;

void BM_TaskManagers_Frame(benchmark::State& aState) {
    const Bench::FrameworkLayers layers;
    std::vector<std::shared_ptr<KorTaskManager>> managers;
    int work = 0;
    for (int i = 0; i < aState.range(0); ++i) {
        // A cycled hint: two animation steps and a wait, as the tap-to-play hand does.
        auto manager = KorTaskManager::Do(true);
        manager->Task([&work] { return ++work % 3 == 0; })
            .Task([&work] { return ++work % 2 == 0; })
            .Delay(0.05f);
        managers.push_back(manager);
    }
    for (auto _ : aState) {
        Platform::Time::BeginFrame(1.0f / 60.0f);
        KorEngine::Execute();
    }
    benchmark::DoNotOptimize(work);
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}

BENCHMARK(BM_TaskManagers_Frame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
