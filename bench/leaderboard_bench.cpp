// The leaderboard: a frame of the list scrolling at speed (rows recycled, their labels
// rebuilt, laid out and built into the draw list), and building the board's 1,000 rows
// (from a name list already read, and as the first board of a run).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/ScreenStage.h"
#include "core/engine/KorEngine.h"
#include "platform/app/FrameLoop.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UiRoot.h"
#include "template/ui/Menu.h"
#include "template/ui/ObjectFactory.h"
#include "template/ui/leaderboard/LeadboardController.h"
#include "template/ui/leaderboard/LeadboardList.h"
#include "template/ui/leaderboard/NameGenerator.h"
#include "template/ui/leaderboard/NameGeneratorLoader.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

void RunFrame() {
    Platform::FrameLoop::RunFrame(FRAME);
    Korvel::Core::KorEngine::Execute();
}

void BM_LeaderboardFrameScrollingAtSpeed(benchmark::State& aState) {
    App::ScreenStage stage(414, 896);
    auto& leaderboard = stage.Menu().Create<Tovrik::LeadboardController>();
    leaderboard.SetRange(5, 5).Show();
    for (int i = 0; i < 300; ++i) {  // the move plays out
        RunFrame();
    }
    Tovrik::LeadboardList& list = *leaderboard.View()->list;
    // `range(0)` rows a frame (60 to 180 a second): each frame recycles that many rows.
    const int step = static_cast<int>(aState.range(0));
    Platform::UiDrawList drawn;
    int place = 100;
    for (auto _ : aState) {
        place = place + step > 900 ? 100 : place + step;
        list.SetPlace(place);
        RunFrame();
        stage.Root().BuildDrawList(drawn);
        benchmark::DoNotOptimize(drawn.Vertices().data());
    }
    aState.counters["rows made"] = static_cast<double>(list.Rows().size());
}
BENCHMARK(BM_LeaderboardFrameScrollingAtSpeed)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_LeaderboardBuildThe1000Rows(benchmark::State& aState) {
    App::ScreenStage stage(414, 896);
    auto& leaderboard = stage.Menu().Create<Tovrik::LeadboardController>();
    const auto names = Tovrik::NameGeneratorLoader::GetLite();
    for (auto _ : aState) {
        auto board = Tovrik::LeadboardController::BuildBoard(*names, *leaderboard.View());
        benchmark::DoNotOptimize(board.data());
    }
}
BENCHMARK(BM_LeaderboardBuildThe1000Rows)->Unit(benchmark::kMicrosecond);

/// The first board of a run: the name list read from its asset and parsed, then the rows.
void BM_LeaderboardFirstBoardOfARun(benchmark::State& aState) {
    for (auto _ : aState) {
        aState.PauseTiming();
        {
            App::ScreenStage stage(414, 896);
            // The view alone (its flag table); its controller would read the list itself.
            auto* view = Tovrik::ObjectFactory::Create<Tovrik::LeadboardView>(
                Tovrik::LeadboardController::VIEW.path, &stage.Root().Transform());
            aState.ResumeTiming();
            const auto names = Tovrik::NameGeneratorLoader::GetLite();
            auto board = Tovrik::LeadboardController::BuildBoard(*names, *view);
            benchmark::DoNotOptimize(board.data());
            aState.PauseTiming();
        }
        aState.ResumeTiming();
    }
}
BENCHMARK(BM_LeaderboardFirstBoardOfARun)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
