// Frame time of the renderer: 200 lit objects with particles, drawn offscreen with the
// machine's GL (Mesa llvmpipe here; set LP_NUM_THREADS to bound its threads).
#include <benchmark/benchmark.h>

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
    Platform::ResetRuntime(1);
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
    Platform::ResetRuntime();
    Platform::Graphics::Close();
}

BENCHMARK(BM_RenderFrame)
    ->ArgNames({"width", "height", "msaa"})
    ->Args({414, 896, 4})
    ->Args({414, 896, 0})
    ->Args({828, 1792, 4})
    ->Args({828, 1792, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
