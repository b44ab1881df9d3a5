// Frame time of the renderer: 200 lit objects with particles, drawn offscreen with the
// machine's GL (Mesa llvmpipe here; set LP_NUM_THREADS to bound its threads); and what the
// edge-smoothing pass adds to such a frame.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/PairedFrames.h"
#include "bench/RenderScene.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/Runtime.h"
#include "platform/render/Graphics.h"
#include "platform/render/Surface.h"
#include "platform/scene/SceneManager.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

/// Arguments: width, height, multisampling samples (0 or 4).
void BM_RenderFrame(benchmark::State& aState) {
    const int width = static_cast<int>(aState.range(0));
    const int height = static_cast<int>(aState.range(1));
    Platform::Window::Settings settings;
    settings.mode = Platform::Window::Mode::Offscreen;
    settings.width = width;
    settings.height = height;
    settings.samples = static_cast<int>(aState.range(2));
    if (const Platform::Result<void> opened = Platform::Graphics::Open(settings); !opened) {
        aState.SkipWithError(("no offscreen OpenGL ES: " + opened.Error()).c_str());
        return;
    }
    std::optional<Platform::Runtime> runtime(std::in_place, 1);
    Platform::SceneManager::CreateScene("Bench");
    Bench::BuildRenderScene(200, 10);
    for (int i = 0; i < 60; ++i) {  // particles reach their steady count
        Platform::FrameLoop::RunFrame(FRAME);
    }
    Platform::Graphics::Finish();
    for (auto _ : aState) {
        Platform::FrameLoop::RunFrame(FRAME);
        Platform::Graphics::Finish();
    }
    const Platform::FrameStats& stats = Platform::Graphics::LastFrame();
    aState.counters["objects"] = stats.objects;
    aState.counters["draws"] = stats.drawCalls;
    aState.counters["particles"] = stats.particles;
    aState.counters["fps"] =
        benchmark::Counter(static_cast<double>(aState.iterations()), benchmark::Counter::kIsRate);
    runtime.reset();  // the run's objects go before the context they are drawn in
    Platform::Graphics::Close();
}

/// Arguments: width, height. Each iteration draws a frame without the edge-smoothing pass
/// and one with it (no multisampling, as a software device draws); `added_ms` is the median
/// of the pairs' differences, so the machine's drifting load falls out.
void BM_EdgeSmoothing(benchmark::State& aState) {
    Platform::Window::Settings settings;
    settings.mode = Platform::Window::Mode::Offscreen;
    settings.width = static_cast<int>(aState.range(0));
    settings.height = static_cast<int>(aState.range(1));
    settings.samples = 0;
    if (const Platform::Result<void> opened = Platform::Graphics::Open(settings); !opened) {
        aState.SkipWithError(("no offscreen OpenGL ES: " + opened.Error()).c_str());
        return;
    }
    {
        Platform::Runtime runtime(1);
        Platform::SceneManager::CreateScene("Bench");
        Bench::BuildRenderScene(200, 10);
        for (int i = 0; i < 60; ++i) {
            Platform::FrameLoop::RunFrame(FRAME);
        }
        Platform::Graphics::Finish();
        aState.counters["added_ms"] = Bench::MedianAddedMs(aState, FRAME, [](bool aSmooth) {
            Platform::Graphics::Settings().edgeSmoothing = aSmooth;
        });
    }
    Platform::Graphics::Close();
}

BENCHMARK(BM_EdgeSmoothing)
    ->ArgNames({"width", "height"})
    ->Args({414, 896})
    ->Args({828, 1792})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_RenderFrame)
    ->ArgNames({"width", "height", "msaa"})
    ->Args({414, 896, 4})
    ->Args({414, 896, 0})
    ->Args({828, 1792, 4})
    ->Args({828, 1792, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
