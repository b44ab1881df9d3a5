// Level1 drawn as a player sees it: its recording replayed through the sandbox and drawn
// into a visible window on the X display ($DISPLAY; Xvfb with Mesa's llvmpipe here) or,
// for reference, the same frames offscreen. Frames run back to back, uncapped; a frame's
// time is the wall time from the end of the one before to its own end, so whatever the
// window waits for (the rasteriser, the X server) is counted wherever it falls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/ReplayedRun.h"
#include "platform/render/Graphics.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The frame time below which `aShare` of the frames fall.
double Percentile(std::vector<double> aSeconds, double aShare) {
    if (aSeconds.empty()) {
        return 0.0;
    }
    const auto at = static_cast<std::size_t>(aShare * static_cast<double>(aSeconds.size() - 1));
    std::nth_element(aSeconds.begin(), aSeconds.begin() + static_cast<std::ptrdiff_t>(at),
                     aSeconds.end());
    return aSeconds[at];
}

/// Arguments: width, height, 1 for a window, 0 for offscreen. Offscreen frames end with
/// `Graphics::Finish`, as nothing else waits for their pictures.
void BM_Level1Drawn(benchmark::State& aState) {
    const bool window = aState.range(2) != 0;
    if (window && std::getenv("DISPLAY") == nullptr) {
        aState.SkipWithError("no $DISPLAY for a window (run under xvfb-run)");
        return;
    }
    Platform::Window::Settings settings;
    settings.mode = window ? Platform::Window::Mode::Visible : Platform::Window::Mode::Offscreen;
    settings.width = static_cast<int>(aState.range(0));
    settings.height = static_cast<int>(aState.range(1));
    if (const Platform::Result<void> opened = Platform::Graphics::Open(settings); !opened) {
        aState.SkipWithError(("no OpenGL ES: " + opened.Error()).c_str());
        return;
    }
    std::vector<double> frames;
    double triangles = 0.0;
    {
        Bench::ReplayedRun run("Level1");
        auto last = Clock::now();
        for (auto _ : aState) {
            for (;;) {
                if (run.Over()) {
                    if (const Platform::Result<void> restarted = run.Restart(); !restarted) {
                        aState.SkipWithError(restarted.Error().c_str());
                        break;
                    }
                }
                const bool timed = run.PlayFrame().has_value();
                if (!window) {
                    Platform::Graphics::Finish();
                }
                const auto now = Clock::now();
                const std::chrono::duration<double> took = now - last;
                last = now;
                if (timed) {
                    aState.SetIterationTime(took.count());
                    frames.push_back(took.count());
                    triangles += Platform::Graphics::LastFrame().triangles;
                    break;
                }
            }
        }
    }  // the run's objects go before the context they are drawn in
    Platform::Graphics::Close();
    double total = 0.0;
    for (const double seconds : frames) {
        total += seconds;
    }
    aState.counters["fps"] = total > 0.0 ? static_cast<double>(frames.size()) / total : 0.0;
    aState.counters["p50_ms"] = Percentile(frames, 0.50) * 1e3;
    aState.counters["p99_ms"] = Percentile(frames, 0.99) * 1e3;
    aState.counters["triangles"] =
        frames.empty() ? 0.0 : triangles / static_cast<double>(frames.size());
}

BENCHMARK(BM_Level1Drawn)
    ->ArgNames({"width", "height", "window"})
    ->Args({414, 896, 1})
    ->Args({414, 896, 0})
    ->Args({828, 1792, 1})
    ->Args({828, 1792, 0})
    ->Iterations(1500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
