// Delayed calls: one frame of countdown over many waiting calls, and scheduling churn.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchLayers.h"
#include "core/delayed/KorDelayed.h"
#include "core/engine/KorEngine.h"
#include "platform/app/FrameLoop.h"
#include "platform/scene/World.h"

namespace {

using Korvel::Core::DelayedCall;
using Korvel::Core::KorDelayed;
using Korvel::Core::KorEngine;

constexpr float FRAME = 1.0f / 60.0f;
constexpr float FOREVER = 1.0e9f;

class EngineDriver : public Platform::Component {
public:
    void Update() override { KorEngine::Execute(); }
};

void ScheduleWaiting(int aCount) {
    for (int i = 0; i < aCount; ++i) {
        KorDelayed::Call(FOREVER, [] {})->SetUpdate(i % 2 == 0);
    }
}

// The engine's per-frame phase with the waiting calls counting down and none firing.
void BM_EngineExecuteWithWaitingCalls(benchmark::State& aState) {
    const Bench::CoreLayers layers;
    ScheduleWaiting(static_cast<int>(aState.range(0)));
    Platform::FrameLoop::RunFrame(FRAME);  // sets the frame times
    for (auto _ : aState) {
        KorEngine::Execute();
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_EngineExecuteWithWaitingCalls)->Arg(10000);

// The same countdown as a plain walk over a vector of calls: the floor for the above.
void BM_PlainWalkOverWaitingCalls(benchmark::State& aState) {
    std::vector<std::shared_ptr<DelayedCall>> calls;
    for (int i = 0; i < aState.range(0); ++i) {
        calls.push_back(std::make_shared<DelayedCall>());
        calls.back()->delay = FOREVER;
    }
    for (auto _ : aState) {
        for (std::size_t i = calls.size(); i-- > 0;) {
            benchmark::DoNotOptimize(calls[i]->Update(FRAME));
        }
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_PlainWalkOverWaitingCalls)->Arg(10000);

// A whole headless frame of the runtime whose engine phase counts the calls down.
void BM_FrameWithWaitingCalls(benchmark::State& aState) {
    const Bench::CoreLayers layers;
    Platform::SceneManager::CreateScene("Bench")
        .CreateObject("Engine")
        .AddComponent<EngineDriver>();
    ScheduleWaiting(static_cast<int>(aState.range(0)));
    Platform::FrameLoop::RunFrame(FRAME);
    for (auto _ : aState) {
        Platform::FrameLoop::RunFrame(FRAME);
    }
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_FrameWithWaitingCalls)->Arg(0)->Arg(10000);

// Scheduling calls of 0 s and firing them all in the next engine phase.
void BM_ScheduleAndFire(benchmark::State& aState) {
    const Bench::CoreLayers layers;
    Platform::FrameLoop::RunFrame(FRAME);
    int fired = 0;
    for (auto _ : aState) {
        for (int i = 0; i < aState.range(0); ++i) {
            KorDelayed::Call(0.0f, [&fired] { ++fired; });
        }
        KorEngine::Execute();
    }
    benchmark::DoNotOptimize(fired);
    aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}
BENCHMARK(BM_ScheduleAndFire)->Arg(10000);

}  // namespace
