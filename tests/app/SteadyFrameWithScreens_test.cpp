// Steady play with the screens allocates nothing: Level1 from its recording with the
// lobby, the in-game screen and every screen there is, counting every heap allocation
// (support/CountingAllocator.cpp) over whole frames of the rolling ball.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/LevelWithScreens.h"
#include "app/Replay.h"
#include "app/Runtime.h"
#include "platform/app/FrameLoop.h"
#include "support/CountingAllocator.h"
#include "template/ui/MenuScreens.h"

namespace fs = std::filesystem;

namespace {

TEST(SteadyFrameWithScreens, RollingFramesOfLevel1WithItsScreensAllocateNothing) {
    auto replay = App::Replay::Load(fs::path(std::getenv("KORVEL_ASSETS")) / "scenes" /
                                    "Level1.replay");
    ASSERT_TRUE(replay.Ok()) << replay.Error();
    App::Runtime runtime(replay->seed);
    App::ReplayPlayer player(std::move(*replay));
    const auto screens = App::OpenLevelWithScreens(1);
    ASSERT_TRUE(screens.Ok()) << screens.Error();
    bool started = false;
    (*screens)->onFlow = [&started](LevelFlow aFlow) { started |= aFlow == LevelFlow::Started; };

    // Up to the roll on the first rails: the lobby, the start, the in-game screen's bar
    // and button sliding in.
    std::uint64_t frame = 0;
    while (frame < 200) {
        Platform::FrameLoop::RunFrame(player.BeginFrame(++frame));
    }
    ASSERT_TRUE(started);
    const std::size_t before = TestSupport::HeapAllocations();
    for (int i = 0; i < 60; ++i) {
        Platform::FrameLoop::RunFrame(player.BeginFrame(++frame));
    }
    EXPECT_EQ(TestSupport::HeapAllocations() - before, 0u);
    (*screens)->onFlow = nullptr;
}

}  // namespace
