// The autoplay's finger in the real frame loop: while a level's recording is being made
// the lobby waits for it, a level that cannot be played fails the run by its problem, and
// a game with nothing to tap and no level to start fails as stuck instead of idling on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/solver/Finger.h"
#include "support/TempFolder.h"

namespace {

using App::Solver::Finger;

struct Played {
    App::RunSummary run;
    std::string failure;
    std::vector<std::string> asked;  // the levels whose recording was asked for, each once
};

/// Runs the full game (or `aSandbox`) headless with a finger whose recordings come from
/// `aPrepare`, for at most `aFrames`.
Played PlayWith(const Finger::Prepare& aPrepare, std::uint64_t aFrames,
                const std::string& aSandbox = {}) {
    TestSupport::TempFolder data;
    Played played;
    auto finger = std::make_shared<Finger>([&](const std::string& aLevel) {
        if (played.asked.empty() || played.asked.back() != aLevel) {
            played.asked.push_back(aLevel);
        }
        return aPrepare(aLevel);
    });
    App::Options options;
    options.headless = true;
    options.sandbox = aSandbox;
    options.dataDir = data.Path().string();
    options.frames = aFrames;
    options.verbosity = Korvel::Core::Verbosity::Errors;
    options.printFlow = false;
    options.inputSource = finger;
    options.frameSeconds = [](std::uint64_t) { return Finger::FRAME_SECONDS; };
    played.run = App::Run(options);
    played.failure = finger->Failure();
    return played;
}

TEST(SolverFinger, TheLobbyWaitsWhileTheLevelsRecordingIsBeingMade) {
    const std::uint64_t frames = Finger::STUCK_FRAMES + 600;
    const Played played = PlayWith([](const std::string&) { return std::nullopt; }, frames);
    ASSERT_EQ(played.run.error, "");
    EXPECT_EQ(played.failure, "");
    EXPECT_EQ(played.run.frames, frames);
    EXPECT_EQ(played.asked, std::vector<std::string>{"Level1"});
    EXPECT_EQ(played.run.flowCounts.started, 0u);
}

TEST(SolverFinger, ALevelThatCannotBePlayedFailsTheRunByItsProblem) {
    const Played played = PlayWith(
        [](const std::string& aLevel) -> std::optional<Platform::Result<Finger::Recording>> {
            return Platform::Result<Finger::Recording>(
                Platform::Failure{aLevel + ": not solved within 1 s"});
        },
        Finger::STUCK_FRAMES);
    ASSERT_EQ(played.run.error, "");
    EXPECT_EQ(played.failure, "Level1: not solved within 1 s");
    EXPECT_LT(played.run.frames, Finger::STUCK_FRAMES);
    EXPECT_EQ(played.run.flowCounts.started, 0u);
}

TEST(SolverFinger, NothingToTapAndNoLevelToStartIsStuck) {
    const Played played = PlayWith([](const std::string&) { return std::nullopt; },
                                   2 * Finger::STUCK_FRAMES, "Trial4");
    ASSERT_EQ(played.run.error, "");
    EXPECT_NE(played.failure.find("stuck for 3600 frames"), std::string::npos) << played.failure;
    EXPECT_TRUE(played.asked.empty());
    EXPECT_LT(played.run.frames, Finger::STUCK_FRAMES + 10);
}

}  // namespace
