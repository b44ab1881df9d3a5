// What each screen filter adds to a frame: the renderer's bench scene drawn offscreen at
// 414 × 896 (no multisampling, as a software device draws) with the filter on the camera.
// Each iteration draws one frame with the camera's effects switched off and one with them
// on; the counter `added_ms` is the median of those pairs' differences, so the machine's
// load, which drifts over a run, falls out of the figure.
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <vector>

#include "bench/PairedFrames.h"
#include "bench/RenderScene.h"
#include "core/runtime/CoreRuntime.h"
#include "framework/filters/KorAjustColorFilter.h"
#include "framework/filters/KorBloodFilter.h"
#include "framework/filters/KorFilmFilters.h"
#include "framework/filters/KorLutFilter.h"
#include "framework/filters/KorShockWaveFilter.h"
#include "framework/filters/KorVignettingFilter.h"
#include "framework/runtime/FrameworkRuntime.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Shader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace {

using namespace Korvel::Filters;

constexpr float FRAME = 1.0f / 60.0f;

struct Filter {
    const char* name;
    std::function<void(Platform::SceneObject&)> add;
};

const Filter FILTERS[] = {
    {"none", [](Platform::SceneObject&) {}},  // index 0, not run: every case is its own baseline
    // Filters with nothing to draw this frame (the blood filter without a hit).
    {"pass-through",
     [](Platform::SceneObject& aCamera) { aCamera.AddComponent<KorBloodFilter>().hitLeft = 0; }},
    {"pass-through, twice",
     [](Platform::SceneObject& aCamera) {
         aCamera.AddComponent<KorBloodFilter>().hitLeft = 0;
         aCamera.AddComponent<KorBloodFilter>().hitLeft = 0;
     }},
    // A pass that only copies: what drawing through any effect costs before its shader.
    {"copy pass",
     [](Platform::SceneObject& aCamera) {
         Platform::Shader::Register("Bench/Copy",
                                    "void main() { fragColor = texture(_MainTex, uv); }\n");
         aCamera.AddComponent<Platform::FullScreenPass>("Bench/Copy");
     }},
    {"AjustColor",
     [](Platform::SceneObject& aCamera) { aCamera.AddComponent<KorAjustColorFilter>(); }},
    {"AjustColorRGB",
     [](Platform::SceneObject& aCamera) {
         aCamera.AddComponent<KorAjustColorRGBFilter>().red = 10;
     }},
    {"Arcade", [](Platform::SceneObject& aCamera) { aCamera.AddComponent<KorArcadeFilter>(); }},
    {"BlurMovie",
     [](Platform::SceneObject& aCamera) { aCamera.AddComponent<KorBlurMovieFilter>(); }},
    {"BlurMovieFull",
     [](Platform::SceneObject& aCamera) {
         aCamera.AddComponent<KorBlurMovieFilter>().fastFilter = 1;
     }},
    {"Grain",
     [](Platform::SceneObject& aCamera) { aCamera.AddComponent<KorGrainFilter>().value = 0.2f; }},
    {"Vignetting",
     [](Platform::SceneObject& aCamera) { aCamera.AddComponent<KorVignettingFilter>(); }},
    {"WideScreen",
     [](Platform::SceneObject& aCamera) { aCamera.AddComponent<KorWideScreenFilter>(); }},
    {"Blood", [](Platform::SceneObject& aCamera) { aCamera.AddComponent<KorBloodFilter>(); }},
    {"Lut", [](Platform::SceneObject& aCamera) { aCamera.AddComponent<KorLutFilter>(); }},
    {"ShockWave",
     [](Platform::SceneObject& aCamera) {
         static KorShockwavePreset forever;  // a wave that outlasts the run
         forever.duration = 1e6f;
         auto& filter = aCamera.AddComponent<KorShockWaveFilter>();
         Platform::FrameLoop::RunFrame(FRAME);
         filter.Animate(forever, {0, 0, 0});
     }},
};

void BM_FilterFrame(benchmark::State& aState) {
    const Filter& filter = FILTERS[aState.range(0)];
    aState.SetLabel(filter.name);
    Platform::Window::Settings settings;
    settings.mode = Platform::Window::Mode::Offscreen;
    settings.width = 414;
    settings.height = 896;
    settings.samples = 0;
    if (const Platform::Result<void> opened = Platform::Graphics::Open(settings); !opened) {
        aState.SkipWithError(("no offscreen OpenGL ES: " + opened.Error()).c_str());
        return;
    }
    {
        Platform::Runtime runtime(1);
        Korvel::Core::CoreRuntime core;
        Korvel::FrameworkRuntime framework;
        Platform::SceneManager::CreateScene("Bench");
        Bench::BuildRenderScene(200, 10);
        filter.add(Platform::Camera::Main()->Object());
        for (int i = 0; i < 60; ++i) {
            Platform::FrameLoop::RunFrame(FRAME);
        }
        Platform::Graphics::Finish();
        std::vector<Platform::ImageEffect*> effects =
            Platform::Camera::Main()->Object().GetAll<Platform::ImageEffect>();
        aState.counters["added_ms"] = Bench::MedianAddedMs(aState, FRAME, [&effects](bool aOn) {
            for (Platform::ImageEffect* effect : effects) {
                effect->Enabled(aOn);
            }
        });
    }
    Platform::Graphics::Close();
}

BENCHMARK(BM_FilterFrame)
    ->ArgName("filter")
    ->DenseRange(1, static_cast<int>(std::size(FILTERS)) - 1)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
