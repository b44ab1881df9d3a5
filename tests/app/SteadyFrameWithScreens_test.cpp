// Steady play allocates nothing, with the screens or without: Level1 from its recording,
// once in the sandbox and once with the lobby, the in-game screen and every screen there
// is, counting every heap allocation (support/CountingAllocator.cpp) over the same whole
// frames of the rolling ball: skills, sphere queries, the camera brain, the animators and
// the renderer's camera order all reuse their lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/LevelWithScreens.h"
#include "app/Replay.h"
#include "app/Runtime.h"
#include "app/Sandbox.h"
#include "gameplay/level/SandboxLevel.h"
#include "platform/app/FrameLoop.h"
#include "support/CountingAllocator.h"
#include "template/ui/MenuScreens.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t WARM_UP = 200;  // the lobby, the start, the bars sliding in
constexpr std::uint64_t COUNTED = 60;

/// Heap allocations over frames WARM_UP + 1 … WARM_UP + COUNTED of Level1's recording,
/// with the level opened by `aOpen` (which gives what follows its flow).
std::size_t AllocationsOfRollingFrames(const std::function<LevelScreens*()>& aOpen,
                                       bool& aStarted) {
    auto replay =
        App::Replay::Load(fs::path(std::getenv("KORVEL_ASSETS")) / "scenes" / "Level1.replay");
    EXPECT_TRUE(replay.Ok());
    App::Runtime runtime(replay->seed);
    App::ReplayPlayer player(std::move(*replay));
    LevelScreens* flow = aOpen();
    if (flow == nullptr) {
        return 0;
    }
    aStarted = false;
    flow->onFlow = [&aStarted](LevelFlow aFlow) { aStarted |= aFlow == LevelFlow::Started; };
    std::uint64_t frame = 0;
    while (frame < WARM_UP) {
        Platform::FrameLoop::RunFrame(player.BeginFrame(++frame));
    }
    const std::size_t before = TestSupport::HeapAllocations();
    while (frame < WARM_UP + COUNTED) {
        Platform::FrameLoop::RunFrame(player.BeginFrame(++frame));
    }
    const std::size_t counted = TestSupport::HeapAllocations() - before;
    flow->onFlow = nullptr;
    return counted;
}

TEST(SteadyFrameWithScreens, RollingFramesAllocateNothingWithTheScreensOrWithout) {
    bool sandboxStarted = false;
    const std::size_t sandbox = AllocationsOfRollingFrames(
        []() -> LevelScreens* {
            auto opened = App::OpenSandbox("Level1");
            return opened ? *opened : nullptr;
        },
        sandboxStarted);
    bool screensStarted = false;
    const std::size_t screens = AllocationsOfRollingFrames(
        []() -> LevelScreens* {
            auto opened = App::OpenLevelWithScreens(1);
            return opened ? *opened : nullptr;
        },
        screensStarted);
    ASSERT_TRUE(sandboxStarted);
    ASSERT_TRUE(screensStarted);
    EXPECT_EQ(sandbox, 0u);
    EXPECT_EQ(screens, 0u);
}

}  // namespace
