// The whole game through its screens, headless: from a fresh data directory Level1's kept
// flow recording plays it to the finish, through the leaderboard and the debriefing to
// Level2's lobby, and what it saves is what the next start finds; a ball that falls off
// fails its level, which comes back behind the cover with nothing saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "app/Driver.h"
#include "app/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/store/Store.h"
#include "support/TempFolder.h"
#include "template/game/DataLoadSave.h"
#include "template/game/GameRecords.h"
#include "template/game/SaveBox.h"

namespace fs = std::filesystem;

namespace {

struct Kept {
    int levelNumber = -1;
    int leaderboardPlace = -1;
};

Kept ReadStore(const fs::path& aFolder) {
    Kept kept;
    const App::Runtime runtime;
    EXPECT_TRUE(Platform::Store::Open(aFolder));
    kept.levelNumber = DataLoadSave::Loader<SavedData>(DataLoadSave::SAVED_DATA_KEY).levelNumber;
    if (const auto box = Tovrik::SaveBoxLoader::Load()) {
        kept.leaderboardPlace = box->leadboardPlace;
    }
    Platform::Store::Close();
    return kept;
}

App::Options Headless(const fs::path& aData) {
    App::Options options = TestSupport::HeadlessRun(aData);
    options.printFlow = false;
    return options;
}

TEST(GameFlow, TheFirstLevelPlayedThroughItsScreensSavesTheNextAndTheNextStartBeginsThere) {
    TestSupport::TempFolder folder;
    const fs::path data = folder.Path() / "data";
    App::Options first = Headless(data);
    first.replayFile =
        TestSupport::ShippedFile("recordings/Level1Flow.replay");

    const App::RunSummary played = App::Run(first);

    ASSERT_EQ(played.error, "");
    EXPECT_EQ(played.flow, (std::vector<std::string>{"Level1: loaded", "Level1: started",
                                                     "Level1: completed", "Level2: loaded"}));
    const Kept afterLevel1 = ReadStore(data);
    EXPECT_EQ(afterLevel1.levelNumber, 1) << "Next moved on to the second level and saved it";
    EXPECT_GE(afterLevel1.leaderboardPlace, 0);

    App::Options second = Headless(data);
    second.frames = 120;
    const App::RunSummary started = App::Run(second);

    ASSERT_EQ(started.error, "");
    EXPECT_EQ(started.flow, (std::vector<std::string>{"Level2: loaded"}));
    const Kept afterStart = ReadStore(data);
    EXPECT_EQ(afterStart.levelNumber, 1);
    EXPECT_EQ(afterStart.leaderboardPlace, afterLevel1.leaderboardPlace)
        << "the leaderboard place climbed on Level1 is kept";
}

TEST(GameFlow, ABallThatFallsOffFailsTheLevelAndItsLobbyComesAgainWithNothingSaved) {
    TestSupport::TempFolder folder;
    const fs::path data = folder.Path() / "data";
    App::Options options = Headless(data);
    options.level = 3;  // its first stretch drops a ball that is not helped off the track
    options.frames = 1200;
    options.inputSource = std::make_shared<Platform::ScriptedInput>(
        *Platform::InputScript::Parse("1.1 press 207 448\n1.2 release 207 448\n"));

    const App::RunSummary summary = App::Run(options);

    ASSERT_EQ(summary.error, "");
    EXPECT_EQ(summary.flow, (std::vector<std::string>{"Level3: loaded", "Level3: started",
                                                      "Level3: failed", "Level3: loaded"}));
    EXPECT_EQ(ReadStore(data).levelNumber, 0) << "a failed level moves nothing on";
}

}  // namespace
