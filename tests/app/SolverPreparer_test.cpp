// The autoplay's recordings, made beside the game as it enters each level: the kept
// recording while it still finishes the level, else a solved one; a level that cannot be
// played fails by its name. Asked for together, each is answered.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/Replay.h"
#include "app/solver/Preparer.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using App::Solver::Finger;
using App::Solver::Preparer;

namespace {

/// Asks until the recording is given.
Platform::Result<Finger::Recording> Await(Preparer& aPreparer, const std::string& aLevel) {
    for (;;) {
        if (std::optional<Platform::Result<Finger::Recording>> ready = aPreparer.Ready(aLevel)) {
            return std::move(*ready);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

/// The game's assets, and the level `Slope` (a ball on one slope down to the track's end)
/// with a kept recording that presses nothing, for as long as it lives.
class AssetsWithStaleSlope {
public:
    explicit AssetsWithStaleSlope(const fs::path& aFolder) : _kept(std::getenv("KORVEL_ASSETS")) {
        fs::create_directories(aFolder / "scenes");
        for (const fs::directory_entry& entry : fs::directory_iterator(_kept)) {
            if (entry.path().filename() != "scenes") {
                fs::create_symlink(entry.path(), aFolder / entry.path().filename());
            }
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(_kept / "scenes")) {
            fs::create_symlink(entry.path(), aFolder / "scenes" / entry.path().filename());
        }
        fs::copy_file(fs::path(KORVEL_SOLVER_CONTENT) / "Slope.json",
                      aFolder / "scenes" / "Slope.json");
        std::ofstream(aFolder / "scenes" / "Slope.replay")
            << "replay 1\nlevel Slope\nseed 0\n1 dt 0.016666668\nend 600\n";
        ::setenv("KORVEL_ASSETS", aFolder.c_str(), 1);
    }
    ~AssetsWithStaleSlope() { ::setenv("KORVEL_ASSETS", _kept.c_str(), 1); }
    AssetsWithStaleSlope(const AssetsWithStaleSlope&) = delete;
    AssetsWithStaleSlope& operator=(const AssetsWithStaleSlope&) = delete;

private:
    fs::path _kept;
};

TEST(SolverPreparer, GivesTheKeptRecordingWhileItFinishesTheLevel) {
    TestSupport::TempFolder scratch;
    const Platform::Result<App::Replay> kept =
        App::Replay::Load(fs::path(std::getenv("KORVEL_ASSETS")) / "scenes/Trial4.replay");
    ASSERT_TRUE(kept) << kept.Error();
    Platform::Result<std::unique_ptr<Preparer>> preparer = Preparer::Start(60.0, scratch.Path());
    ASSERT_TRUE(preparer) << preparer.Error();

    const Platform::Result<Finger::Recording> given = Await(**preparer, "Trial4");
    ASSERT_TRUE(given) << given.Error();
    EXPECT_EQ(given->replay.events.size(), kept->events.size());
    EXPECT_EQ(given->replay.FirstPressFrame(), kept->FirstPressFrame());
    EXPECT_GT(given->ballFrame, 0u);
    EXPECT_LT(given->ballFrame, kept->FirstPressFrame());
}

TEST(SolverPreparer, SolvesALevelItsKeptRecordingNoLongerFinishesAndNamesTheUnplayable) {
    TestSupport::TempFolder folder;
    const AssetsWithStaleSlope assets(folder.Path() / "assets");
    Platform::Result<std::unique_ptr<Preparer>> preparer =
        Preparer::Start(60.0, folder.Path() / "scratch");
    ASSERT_TRUE(preparer) << preparer.Error();

    struct Case {
        const char* level;
        const char* problem;  // a part of the failure; empty when a recording is given
    };
    const Case cases[] = {
        {"Slope", ""},
        {"Sample", "Sample: the level has no ball on a track with an end"},
        {"NoSuchLevel", "unknown level `NoSuchLevel`"},
    };
    // All asked at once, answered in turn while the asker goes on.
    for (const Case& c : cases) {
        EXPECT_FALSE((*preparer)->Ready(c.level)) << c.level;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Platform::Result<Finger::Recording> given = Await(**preparer, c.level);
        if (*c.problem == '\0') {
            ASSERT_TRUE(given) << given.Error();
            EXPECT_EQ(given->replay.level, c.level);
            EXPECT_GT(given->replay.FirstPressFrame(), given->ballFrame);
        } else {
            ASSERT_FALSE(given);
            EXPECT_NE(given.Error().find(c.problem), std::string::npos) << given.Error();
        }
    }
}

}  // namespace
