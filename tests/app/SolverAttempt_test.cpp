// The solver's try of a plan, written as a recording: it goes on after the finish only
// until the sandbox has reloaded the level, however the new level's objects are laid out
// in memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/Driver.h"
#include "app/Replay.h"
#include "app/solver/Attempt.h"
#include "gameplay/level/Finish.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

/// The kept recording's presses as a plan.
App::Solver::Plan PlanOf(const App::Replay& aReplay) {
    App::Solver::Plan plan;
    for (const auto& timed : aReplay.events) {
        if (timed.event.type == Platform::DeviceEvent::Type::PointerDown) {
            plan.presses.push_back({timed.frame, 0, glm::vec2(0.0f)});
        } else if (timed.event.type == Platform::DeviceEvent::Type::PointerUp) {
            plan.presses.back().hold =
                static_cast<std::uint32_t>(timed.frame - plan.presses.back().frame);
        }
    }
    return plan;
}

/// Counts frames and notes the first one on which the finish has been hit.
class FinishProbe final : public Platform::InputSource {
public:
    void Poll(double /*aSeconds*/) override {
        ++frame;
        if (finishedAt == 0) {
            for (const Finish* finish : Platform::World::FindAll<Finish>()) {
                if (finish->IsFinished()) {
                    finishedAt = frame;
                }
            }
        }
    }
    std::uint64_t frame = 0;
    std::uint64_t finishedAt = 0;
};

TEST(SolverAttempt, ARecordingStopsSoonAfterTheLevelReloadsPastItsFinish) {
    TestSupport::TempFolder folder;
    const fs::path assets = std::getenv("KORVEL_ASSETS");
    const Platform::Result<App::Replay> kept = App::Replay::Load(assets / "scenes/Level5.replay");
    ASSERT_TRUE(kept) << kept.Error();
    const fs::path recording = folder.Path() / "Level5.replay";

    const App::Solver::Outcome outcome =
        App::Solver::Attempt("Level5", PlanOf(*kept), folder.Path() / "try", recording);
    ASSERT_TRUE(outcome.finished);

    const Platform::Result<App::Replay> written = App::Replay::Load(recording);
    ASSERT_TRUE(written) << written.Error();
    App::Options options;
    options.headless = true;
    options.dataDir = (folder.Path() / "data").string();
    options.replayFile = recording.string();
    options.verbosity = Korvel::Core::Verbosity::Errors;
    auto probe = std::make_shared<FinishProbe>();
    options.inputSource = probe;
    const App::RunSummary run = App::Run(options);
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.flowCounts.completed, 1u);
    ASSERT_GT(probe->finishedAt, 0u);
    // The reload follows the finish within a second or two, and the recording with it.
    EXPECT_LT(written->frames, probe->finishedAt + 120) << "finished at " << probe->finishedAt;
}

}  // namespace
