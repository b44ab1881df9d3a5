// A level played with its screens through the real driver, headless: the lobby first,
// the level started by a touch, the crystal bar counting, the level flow printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "app/Driver.h"
#include "gameplay/level/BallStarter.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "support/TempFolder.h"
#include "template/game/GameData.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/ingame/InGameController.h"
#include "template/ui/lobby/LobbyController.h"

namespace fs = std::filesystem;

namespace {

/// What the screens showed over a run, looked at at the start of every frame.
struct Seen {
    bool lobbyShownBeforeStart = false;
    std::uint64_t startFrame = 0;  // the first frame whose start saw the ball released
    std::string lobbyLabel;
    int barCurrent = -1;
    int barMax = -1;
    int sessionCurrent = -1;
    int sessionMax = -1;
};

class ScreensProbe final : public Platform::InputSource {
public:
    explicit ScreensProbe(Seen& aSeen) : _seen(aSeen) {}

    void Poll(double /*aSeconds*/) override {
        ++_frame;
        const auto* lobby = Tovrik::MenuController<Tovrik::LobbyController>();
        const BallStarter* starter = Platform::World::FindFirst<BallStarter>();
        const bool released = starter != nullptr && starter->ball && starter->ball->UseGravity();
        if (lobby != nullptr && lobby->View() != nullptr && lobby->View()->Active() && !released) {
            _seen.lobbyShownBeforeStart = true;
            _seen.lobbyLabel = "Level " + std::to_string(lobby->View()->CurrentLevel());
        }
        if (released && _seen.startFrame == 0) {
            _seen.startFrame = _frame;
        }
        if (const auto* inGame = Tovrik::MenuController<Tovrik::InGameController>()) {
            _seen.barCurrent = inGame->CurrentCrystals();
            _seen.barMax = inGame->MaxCrystals();
        }
        if (GameData* data = Platform::World::FindFirst<GameData>()) {
            _seen.sessionCurrent = data->SessionData.currentCrystals;
            _seen.sessionMax = data->SessionData.maxCrystals;
        }
    }

private:
    Seen& _seen;
    std::uint64_t _frame = 0;
};

App::Options HeadlessLevel(const TestSupport::TempFolder& aFolder, int aLevel) {
    App::Options options = TestSupport::HeadlessRun(aFolder.Path() / "data");
    options.level = aLevel;
    options.printFlow = false;
    return options;
}

TEST(LevelWithScreens,
     Level1sRecordingShowsTheLobbyStartsOnItsFirstPressCountsTheCrystalsAndEnds) {
    TestSupport::TempFolder folder;
    Seen seen;
    App::Options options = HeadlessLevel(folder, 1);
    // Recorded in the sandbox: the level plays the same behind the lobby.
    options.replayFile =
        TestSupport::ShippedFile("scenes/Level1.replay");
    options.inputSource = std::make_shared<ScreensProbe>(seen);

    const App::RunSummary summary = App::Run(options);

    ASSERT_EQ(summary.error, "");
    EXPECT_TRUE(seen.lobbyShownBeforeStart);
    EXPECT_EQ(seen.lobbyLabel, "Level 1");
    // The recording presses first at frame 64, when the lobby has long been waiting: the
    // press releases the ball, seen at the start of the next frame.
    EXPECT_EQ(seen.startFrame, 65u);
    // Eight crystals, every one shattered on the way.
    EXPECT_EQ(seen.barMax, 8);
    EXPECT_EQ(seen.barCurrent, 8);
    EXPECT_EQ(seen.sessionMax, 8);
    EXPECT_EQ(seen.sessionCurrent, 8);
    const std::vector<std::string> flow{"Level1: loaded", "Level1: started", "Level1: completed"};
    EXPECT_EQ(summary.flow, flow);
}

TEST(LevelWithScreens, APressBeforeTheLobbyIsLostAndTheNextOneStarts) {
    TestSupport::TempFolder folder;
    Seen seen;
    App::Options options = HeadlessLevel(folder, 1);
    options.frames = 150;
    // The cover is still up at 0.1 s; the lobby waits by 1.5 s.
    options.inputSource = std::make_shared<Platform::ScriptedInput>(*Platform::InputScript::Parse(
        "0.1 press 207 448\n0.15 release 207 448\n1.5 press 207 448\n1.55 release 207 448\n"));

    const App::RunSummary summary = App::Run(options);

    ASSERT_EQ(summary.error, "");
    const std::vector<std::string> flow{"Level1: loaded", "Level1: started"};
    EXPECT_EQ(summary.flow, flow);
    EXPECT_EQ(summary.flowCounts.started, 1u);
}

TEST(LevelWithScreens, ALevelNumberPastTheListCyclesThroughItAndShowsItsOwnNumber) {
    TestSupport::TempFolder folder;
    Seen seen;
    App::Options options = HeadlessLevel(folder, 26);
    options.frames = 90;
    options.inputSource = std::make_shared<ScreensProbe>(seen);

    const App::RunSummary summary = App::Run(options);

    ASSERT_EQ(summary.error, "");
    // Twenty-four levels ship: number 26 plays the second one.
    ASSERT_FALSE(summary.flow.empty());
    EXPECT_EQ(summary.flow.front(), "Level2: loaded");
    EXPECT_EQ(seen.lobbyLabel, "Level 26");
}

}  // namespace
