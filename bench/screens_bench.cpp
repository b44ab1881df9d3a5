// The screens: a frame of the in-game view with its crystal bar filling under a fading
// transition cover, laid out and built into its draw list; a view shown for the first
// time (instantiated from its template and laid out); and a headless frame of Level1
// played with its screens.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "app/LevelWithScreens.h"
#include "app/Replay.h"
#include "app/Runtime.h"
#include "app/ScreenStage.h"
#include "platform/app/FrameLoop.h"
#include "platform/resources/Resources.h"
#include "platform/resources/ResourcesState.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/World.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/Menu.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/MenuScreens.h"
#include "template/ui/TransitionController.h"
#include "template/ui/hud/FlyingLabel.h"
#include "template/ui/hud/FlyingLabelsController.h"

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
    aState.SetLabel(std::string(VIEWS[aState.range(0)]) +
                    (aState.range(1) != 0 ? ", template read" : ", template loaded"));
}
BENCHMARK(BM_FirstShowOfView)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

/// A headless frame of Level1 played with its screens from its recording, as
/// `korvel-ball --level 1 --replay assets/scenes/Level1.replay --headless` plays it: every
/// gameplay system and the physics, the in-game screen with its crystal bar and restart
/// button, the touch stick, and coin labels kept in flight (a few spawned every second
/// over the ball). Only frames between the start and the end of the level are timed.
void BM_Level1FrameWithScreens(benchmark::State& aState) {
    std::optional<App::Runtime> runtime;
    std::optional<App::ReplayPlayer> player;
    std::uint64_t frame = 0;
    bool running = false;
    bool changed = false;
    int runs = 0;
    const auto restart = [&]() -> bool {
        auto replay =
            App::Replay::Load(Platform::SceneFiles::PathOf("Level1").replace_extension(".replay"));
        if (!replay) {
            aState.SkipWithError(replay.Error().c_str());
            return false;
        }
        runtime.reset();
        runtime.emplace(replay->seed);
        player.emplace(std::move(*replay));
        frame = 0;
        running = false;
        const auto screens = App::OpenLevelWithScreens(1);
        if (!screens) {
            aState.SkipWithError(screens.Error().c_str());
            return false;
        }
        (*screens)->onFlow = [&](LevelFlow aFlow) {
            changed = true;
            running = aFlow == LevelFlow::Started;
        };
        ++runs;
        return true;
    };
    for (auto _ : aState) {
        for (;;) {
            if (!player || frame >= player->Recorded().frames) {
                if (!restart()) {
                    return;
                }
            }
            const bool wasRunning = running;
            changed = false;
            const float seconds = player->BeginFrame(++frame);
            if (running && frame % 60 == 0) {
                if (auto* labels = Tovrik::MenuController<Tovrik::FlyingLabelsController>()) {
                    using Mode = Tovrik::FlyingLabelsController::ValueMode;
                    for (int i = 0; i < 3; ++i) {
                        labels->SpawnLabel(1, {40.0f * static_cast<float>(i), 8, 0},
                                           Tovrik::LabelKind::Coin, Mode::Add);
                    }
                }
            }
            const auto start = std::chrono::steady_clock::now();
            Platform::FrameLoop::RunFrame(seconds);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (wasRunning && !changed) {
                aState.SetIterationTime(took.count());
                break;
            }
        }
    }
    aState.counters["runs"] = runs;
}
BENCHMARK(BM_Level1FrameWithScreens)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
