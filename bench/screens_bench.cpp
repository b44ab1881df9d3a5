// The screens: a frame of the in-game view with its crystal bar filling under a fading
// transition cover, laid out and built into its draw list; and a view shown for the
// first time (instantiated from its template and laid out).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "app/ScreenStage.h"
#include "platform/app/FrameLoop.h"
#include "platform/resources/Resources.h"
#include "platform/resources/ResourcesState.h"
#include "platform/scene/World.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/Menu.h"
#include "template/ui/TransitionController.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

void BM_InGameFrameWithFillingBarAndFadingCover(benchmark::State& aState) {
    App::ScreenStage stage(414, 896);
    Platform::Widget* inGame = stage.ShowView("InGameView");
    auto* bar = inGame->Object().GetInChildren<Tovrik::LevelProgress>();
    auto& transition = stage.Menu().Create<Tovrik::TransitionController>();
    bar->MaxCrystals(12);
    Platform::UiDrawList list;
    int frame = 0;
    std::size_t quads = 0;
    for (auto _ : aState) {
        // A crystal every 20 frames keeps the bar moving; the cover fades in and out.
        if (frame % 20 == 0) {
            bar->CurrentCrystals(1 + (frame / 20) % 12);
        }
        if (frame % 30 == 0) {
            (frame / 30) % 2 == 0 ? transition.Show() : transition.Hide();
        }
        ++frame;
        Platform::FrameLoop::RunFrame(FRAME);
        stage.Root().BuildDrawList(list);
        quads = std::max(quads, list.QuadCount());
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    aState.counters["most quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_InGameFrameWithFillingBarAndFadingCover)->Unit(benchmark::kMicrosecond);

/// Instantiating the view from its (loaded) template and laying it out; with `cold`, the
/// template file is read and parsed too.
void ShowView(benchmark::State& aState, const char* aView, bool aCold) {
    App::ScreenStage stage(414, 896);
    for (auto _ : aState) {
        if (aCold) {
            aState.PauseTiming();
            Platform::ResourcesState::Get().DropCache();
            aState.ResumeTiming();
        }
        Platform::Widget* view = stage.ShowView(aView);
        stage.Root().Layout();
        aState.PauseTiming();
        Platform::World::DestroyImmediate(view->Object());
        aState.ResumeTiming();
    }
}

void BM_FirstShowOfView(benchmark::State& aState) {
    static const char* const VIEWS[] = {"InGameView", "DebriefingView", "LeadboardView",
                                        "SettingsView"};
    ShowView(aState, VIEWS[aState.range(0)], aState.range(1) != 0);
    aState.SetLabel(std::string(VIEWS[aState.range(0)]) + (aState.range(1) != 0 ? ", template read" : ", template loaded"));
}
BENCHMARK(BM_FirstShowOfView)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
