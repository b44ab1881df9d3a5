// The sandbox through the real driver, headless: a test level is loaded, released by a
// press, reloaded after its end or a fall; recorded runs replay exactly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Driver.h"
#include "platform/input/InputScript.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A ball held above a ramp that falls toward +x; a track end where the ramp runs out.
constexpr const char* RAMP_LEVEL = R"({
  "objects": [{
    "name": "Stage",
    "children": [
      { "name": "Ball", "tag": "Player", "transform": { "position": [0, 2.5, 0] },
        "components": [
          { "type": "SphereCollider", "fields": { "radius": 0.5 } },
          { "type": "Rigidbody", "fields": { "useGravity": false } },
          { "type": "MainBall" } ] },
      { "name": "Start", "components": [
          { "type": "BallStarter", "fields": { "ball": "Stage/Ball" } } ] },
      { "name": "Ramp", "transform": { "position": [5, 0, 0], "rotation": [0, 0, -15] },
        "components": [ { "type": "BoxCollider", "fields": { "size": [14, 0.4, 3] } } ] },
      { "name": "End", "transform": { "position": [10, -1, 0] },
        "components": [
          { "type": "BoxCollider", "fields": { "isTrigger": true, "size": [1, 6, 4] } },
          { "type": "TrackEnd" } ] }
    ]
  }]
})";

// A ball held beside a ledge: released, it falls past the ledge and off the level.
constexpr const char* DROP_LEVEL = R"({
  "objects": [{
    "name": "Stage",
    "children": [
      { "name": "Ball", "tag": "Player", "transform": { "position": [0, 2, 0] },
        "components": [
          { "type": "SphereCollider", "fields": { "radius": 0.5 } },
          { "type": "Rigidbody", "fields": { "useGravity": false } },
          { "type": "MainBall" } ] },
      { "name": "Start", "components": [
          { "type": "BallStarter", "fields": { "ball": "Stage/Ball" } } ] },
      { "name": "Ledge", "transform": { "position": [-3, 0, 0] },
        "components": [ { "type": "BoxCollider", "fields": { "size": [2, 0.4, 2] } } ] }
    ]
  }]
})";

// A ball held above a grill, with a camera that draws the grill's fluid.
constexpr const char* GRILL_LEVEL = R"({
  "objects": [
    { "name": "Stage",
      "children": [
        { "template": "Pieces/Ball", "name": "Ball", "transform": { "position": [0, 2, 0] },
          "overrides": [ { "component": "Rigidbody", "fields": { "useGravity": false } } ] },
        { "name": "Start", "components": [
            { "type": "BallStarter", "fields": { "ball": "Stage/Ball" } } ] },
        { "template": "Pieces/Grill", "name": "Grill" }
      ] },
    { "name": "Main Camera", "tag": "MainCamera", "transform": { "position": [0, 2, -10] },
      "components": [
        { "type": "Camera" },
        { "type": "FluidRenderer", "enabled": false },
        { "type": "FluidRendererSetup" } ] }
  ]
})";

// A ball held above a ramp that rolls it into the finish.
constexpr const char* FINISH_LEVEL = R"({
  "objects": [{
    "name": "Stage",
    "children": [
      { "template": "Pieces/Ball", "name": "Ball", "transform": { "position": [0, 2.5, 0] },
        "overrides": [ { "component": "Rigidbody", "fields": { "useGravity": false } } ] },
      { "name": "Start", "components": [
          { "type": "BallStarter", "fields": { "ball": "Stage/Ball" } } ] },
      { "name": "Ramp", "transform": { "position": [5, 0, 0], "rotation": [0, 0, -15] },
        "components": [ { "type": "BoxCollider", "fields": { "size": [14, 0.4, 3] } } ] },
      { "template": "Pieces/Finish", "name": "Finish", "transform": { "position": [10, -0.5, 0] } }
    ]
  }]
})";

// Times are in seconds, unlike the frame numbers of a replay file. The press at 0.5 s is what
// releases the ball; there is no second press, so a level that reloads afterwards stays waiting
// and its flow ends in `loaded`.
constexpr const char* TAP = "0.5 press 207 448\n0.6 release\n";

// Binary mode keeps line ends as given. The temporary stream closes at the end of the statement,
// so the file is complete when this returns and a run can read it at once.
void Write(const fs::path& aFile, const std::string& aText) {
    std::ofstream(aFile, std::ios::binary) << aText;
}

// Returns the bytes unchanged, so two recordings can be compared exactly. A file that cannot be
// opened reads as an empty string.
std::string Read(const fs::path& aFile) {
    std::ifstream in(aFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// An assets folder of the game's resources and sandbox scene plus the test levels, made
/// the run's assets for the test.
class SandboxTest : public ::testing::Test {
protected:
    // Only the resources are linked to the real assets; the scenes folder is the test's own, so
    // the test levels are written beside a copy of Sandbox.json and never into the real folder.
    // The variable is switched last, once the new folder is filled.
    void SetUp() override {
        const char* real = std::getenv("KORVEL_ASSETS");
        // A fatal failure leaves SetUp here, before the null pointer could be turned into a path,
        // and gtest then skips the test's body.
        ASSERT_NE(real, nullptr) << "korvel_test sets KORVEL_ASSETS";
        // Copied into a path at once, because the setenv below may invalidate the text getenv
        // returned.
        _realAssets = real;
        const fs::path assets = folder.Path() / "assets";
        fs::create_directories(assets / "scenes");
        fs::create_directory_symlink(_realAssets / "resources", assets / "resources");
        fs::copy_file(_realAssets / "scenes" / "Sandbox.json", assets / "scenes" / "Sandbox.json");
        Write(assets / "scenes" / "TestRamp.json", RAMP_LEVEL);
        Write(assets / "scenes" / "TestDrop.json", DROP_LEVEL);
        Write(assets / "scenes" / "TestGrill.json", GRILL_LEVEL);
        Write(assets / "scenes" / "TestFinish.json", FINISH_LEVEL);
        // A stage with neither a ball nor a BallStarter: it loads, but a press has nothing to act
        // on.
        Write(assets / "scenes" / "TestBare.json", R"({ "objects": [ { "name": "Stage" } ] })");
        // Valid JSON with a number where the name has to be a string, so the error comes from
        // reading the scene's fields and not from parsing the text.
        Write(assets / "scenes" / "TestBroken.json", R"({ "objects": [ { "name": 3 } ] })");
        // The last argument, 1, makes setenv replace the existing value. The environment belongs
        // to the whole process, so tests that run later depend on TearDown putting the real folder
        // back.
        setenv("KORVEL_ASSETS", assets.c_str(), 1);
    }
    void TearDown() override { setenv("KORVEL_ASSETS", _realAssets.c_str(), 1); }

    // The options shared by these tests: a headless run of one level, named without folder or
    // extension, for at most aFrames frames. Runs within one test share the data folder under the
    // temporary folder. An empty aInput still gives an input source, one that sends nothing. Tests
    // change the returned copy where they need more.
    [[nodiscard]] App::Options Sandbox(const std::string& aLevel, std::uint64_t aFrames,
                                       const char* aInput = "") const {
        App::Options options;
        options.headless = true;
        options.dataDir = (folder.Path() / "data").string();
        options.sandbox = aLevel;
        options.frames = aFrames;
        options.verbosity = Korvel::Core::Verbosity::Errors;
        options.inputSource =
            std::make_shared<Platform::ScriptedInput>(*Platform::InputScript::Parse(aInput));
        return options;
    }

    // Built before SetUp and destroyed after TearDown, so KORVEL_ASSETS points back to the real
    // folder before this one goes away.
    TestSupport::TempFolder folder;

private:
    fs::path _realAssets;
};

TEST_F(SandboxTest, TheBallRestsUntilThePressAndTheLevelReloadsAtItsEndOrAfterAFall) {
    struct Case {
        const char* level;
        const char* input;
        std::vector<std::string> flow;
        // Empty means the level has no ball, and then the run must report no position either.
        std::optional<float> restingHeight;  // the ball's, when the run ends
        const char* warning;
    };
    // 600 frames are 10 s at 60 frames a second, time enough after the tap to roll down the ramp
    // or fall off, end the level and load it again. The first case sends no input and shows that
    // the ball does not start by itself.
    const Case cases[] = {
        {"TestRamp", "", {"TestRamp: loaded"}, 2.5f, nullptr},
        {"TestRamp",
         TAP,
         {"TestRamp: loaded", "TestRamp: started", "TestRamp: completed", "TestRamp: loaded"},
         2.5f,
         nullptr},
        {"TestDrop",
         TAP,
         {"TestDrop: loaded", "TestDrop: started", "TestDrop: failed", "TestDrop: loaded"},
         2.0f,
         nullptr},
        {"TestBare",
         TAP,
         {"TestBare: loaded"},
         std::nullopt,
         "The level `TestBare` has no BallStarter: nothing to release."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " with input `" + c.input + "`");
        App::Options options = Sandbox(c.level, 600, c.input);
        std::string log;
        // Raised from the Errors level set by the helper, as the warning expected of TestBare
        // would otherwise not reach the sink.
        options.verbosity = Korvel::Core::Verbosity::ErrorsAndWarnings;
        // The sink holds a reference to the log, which is declared inside the loop: it outlives
        // the run, and each case starts with an empty one.
        options.logSink = [&log](auto, std::string_view aText, auto) { log += aText; };
        const App::RunSummary run = App::Run(options);
        ASSERT_EQ(run.error, "");
        EXPECT_EQ(run.frames, 600u);
        EXPECT_EQ(run.flow, c.flow);
        // The counters and the printed flow have to tell the same story: for the completed ramp,
        // two loads, one start and one completion make the four lines of its flow.
        EXPECT_EQ(run.flowCounts.loaded + run.flowCounts.started + run.flowCounts.completed +
                      run.flowCounts.failed,
                  c.flow.size());
        // Unreleased, or reloaded and waiting again: the ball rests where it was authored.
        ASSERT_EQ(run.ballPosition.has_value(), c.restingHeight.has_value());
        if (c.restingHeight) {
            // Exact equality works because a waiting ball has its gravity off and nothing touches
            // it, so the simulation has not moved it at all.
            EXPECT_EQ(run.ballPosition->x, 0.0f);
            EXPECT_EQ(run.ballPosition->y, *c.restingHeight);
        }
        if (c.warning != nullptr) {
            EXPECT_NE(log.find(c.warning), std::string::npos) << log;
        } else {
            // Without an expected warning the log has to be empty, so an unexpected warning or
            // error fails the case too.
            EXPECT_EQ(log, "");
        }
    }
}

// Records one run with a press, a move, a release and a key, then replays it twice. Comparing both
// replays with the recording also shows that the first replay leaves nothing behind that changes
// the second, though they share a data folder.
TEST_F(SandboxTest, ARecordedRunReplaysExactlyAndTwoReplaysAgree) {
    const fs::path file = folder.Path() / "TestRamp.replay";
    // With the uneven times below, 130 frames last about 2.75 s: past the key press at 2.0 s, but
    // short of the ramp's end, so the flow stops at `started` and the final position is that of a
    // moving ball. A ball back at its starting place would match even if the replay had gone
    // wrong.
    App::Options record = Sandbox("TestRamp", 130,
                                  "0.6 press 100 200\n0.65 move 120 210\n"
                                  "0.9 release\n2.0 key-down Space\n");
    record.recordFile = file.string();
    record.seed = 11;
    // Uneven frame times, as a window measures them.
    record.frameSeconds = [](std::uint64_t aFrame) {
        // Frame lengths repeat in fours: about 16.7, 19.7, 22.7 and 25.7 ms for remainders 0 to 3.
        // Neighbouring frames always differ, so the recording has to carry a new time for every
        // frame, and a replay at a fixed rate would end elsewhere.
        return 1.0f / 60.0f + 0.003f * static_cast<float>(aFrame % 4);
    };
    const App::RunSummary recorded = App::Run(record);
    ASSERT_EQ(recorded.error, "");
    ASSERT_EQ(recorded.flow, (std::vector<std::string>{"TestRamp: loaded", "TestRamp: started"}));
    ASSERT_TRUE(recorded.ballPosition.has_value());
    EXPECT_LT(recorded.ballPosition->y, 2.0f);  // released and rolling
    // The level and seed lines have to follow each other in this order, since the replay below
    // takes both from the file.
    EXPECT_NE(Read(file).find("level TestRamp\nseed 11\n"), std::string::npos) << Read(file);

    // The replay names its level and seed; no other option is needed.
    App::Options replay;
    // Built from scratch, not through Sandbox(), so no level, frame limit or scripted input is set
    // and the run has only the file to go by.
    replay.headless = true;
    replay.dataDir = (folder.Path() / "data").string();
    replay.verbosity = Korvel::Core::Verbosity::Errors;
    replay.replayFile = file.string();
    const App::RunSummary first = App::Run(replay);
    const App::RunSummary second = App::Run(replay);
    for (const App::RunSummary* run : {&first, &second}) {
        ASSERT_EQ(run->error, "");
        EXPECT_EQ(run->frames, recorded.frames);
        // Exact as well: adding the same frame times in the same order gives the same sum, and one
        // time off by its last digit could show here.
        EXPECT_EQ(run->simulatedSeconds, recorded.simulatedSeconds);
        EXPECT_EQ(run->flow, recorded.flow);
        ASSERT_TRUE(run->ballPosition.has_value());
        // Bit for bit: the same frame times and input give the same simulation.
        EXPECT_EQ(*run->ballPosition, *recorded.ballPosition);
    }
}

// The second run gets its input from the first recording and is recorded in turn, so a value that
// changed between reading and writing would show as a difference between the two files.
TEST_F(SandboxTest, ReplayingWhileRecordingWritesTheSameRun) {
    const fs::path first = folder.Path() / "first.replay";
    App::Options record = Sandbox("TestDrop", 90, TAP);
    record.recordFile = first.string();
    ASSERT_EQ(App::Run(record).error, "");

    const fs::path second = folder.Path() / "second.replay";
    // Its scripted input is empty, so the tap found in the second file can only have come from the
    // replay. The limit of 1000 is far above the 90 recorded frames, which leaves the end of the
    // run to the replay.
    App::Options again = Sandbox("TestDrop", 1000);
    again.replayFile = first.string();
    again.recordFile = second.string();
    const App::RunSummary run = App::Run(again);
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.frames, 90u);  // the replay's end comes before --frames
    // Compares the whole text: header, frame times, events and the `end` line.
    EXPECT_EQ(Read(second), Read(first));
}

TEST_F(SandboxTest, BadLevelsAndReplaysStopTheRunWithOneClearError) {
    const fs::path bad = folder.Path() / "bad.replay";
    Write(bad, "replay 1\n1 dt 0.016\n4 press here\nend 9\n");
    App::Options badReplay = Sandbox("TestRamp", 10);
    badReplay.replayFile = bad.string();
    // The parent folder is never created, so opening the recording fails although the level itself
    // is good.
    const fs::path unwritable = folder.Path() / "no-such-folder" / "run.replay";
    App::Options badRecording = Sandbox("TestRamp", 10);
    badRecording.recordFile = unwritable.string();

    struct Case {
        App::Options options;
        std::string error;
    };
    // Each case breaks one thing: the level's file is absent, its content is wrong, its name is
    // reserved, the replay is malformed, or the recording cannot be opened. Sandbox.json does
    // exist in the scenes folder, so that name is refused for what it is and not because the file
    // is missing.
    const Case cases[] = {
        {Sandbox("NoSuchLevel", 10),
         "unknown level `NoSuchLevel`: " +
             (folder.Path() / "assets" / "scenes" / "NoSuchLevel.json").string() +
             " does not exist"},
        {Sandbox("TestBroken", 10),
         "scenes/TestBroken.json: at /objects/0/name: expected a string, found the number 3"},
        {Sandbox("Sandbox", 10), "`Sandbox` is the sandbox's own scene, not a level"},
        {badReplay, bad.string() + ": line 3: `press` takes X Y"},
        {badRecording, unwritable.string() + ": the replay cannot be written"},
    };
    for (const Case& c : cases) {
        const App::RunSummary run = App::Run(c.options);
        // Searched for within the error, so the run may put more text around it, such as the full
        // path of the assets.
        EXPECT_NE(run.error.find(c.error), std::string::npos) << run.error;
        // No frame and no flow line: the problem is found before play begins, even when only the
        // recording is at fault.
        EXPECT_EQ(run.frames, 0u);
        EXPECT_TRUE(run.flow.empty());
    }
    // The failed recording must not have created the missing folder and its file on the way.
    EXPECT_FALSE(fs::exists(unwritable));
}

}  // namespace

namespace {

// 420 frames are 7 s, of which 6.5 s follow the tap: enough for the fall, the grill's sequence and
// the reload. The whole flow is compared, so a second `failed` from a ball still lying on the
// grill would break the test.
TEST_F(SandboxTest, TheGrillFailsTheLevelOnceAndReloadsItWhenItsSequenceHasPlayed) {
    const App::RunSummary run = App::Run(Sandbox("TestGrill", 60 * 7, TAP));
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.flow, (std::vector<std::string>{"TestGrill: loaded", "TestGrill: started",
                                                  "TestGrill: failed", "TestGrill: loaded"}));
    // Reloaded: the ball waits where it was authored, whole again.
    ASSERT_TRUE(run.ballPosition.has_value());
    EXPECT_NEAR(run.ballPosition->y, 2.0f, 1e-3f);
}

// The run of the test above, cut from 420 frames to 240. The failure is already counted while the
// level has loaded only once; together the two tests place the reload after frame 240 and no later
// than frame 420.
TEST_F(SandboxTest, TheGrillsReloadWaitsForItsSequence) {
    // 4 s after the catch the flattened ball is still on the grill: no reload yet.
    const App::RunSummary run = App::Run(Sandbox("TestGrill", 60 * 4, TAP));
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.flowCounts.failed, 1u);
    EXPECT_EQ(run.flowCounts.loaded, 1u);
}

// Like the ramp level, but ended by the Finish piece and not by a TrackEnd; both give the same
// flow. Over 360 frames, 6 s, the ball has to reach the finish and the level has to load again,
// with `completed` reported a single time.
TEST_F(SandboxTest, TheFinishCompletesTheLevelOnce) {
    const App::RunSummary run = App::Run(Sandbox("TestFinish", 60 * 6, TAP));
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.flow, (std::vector<std::string>{"TestFinish: loaded", "TestFinish: started",
                                                  "TestFinish: completed", "TestFinish: loaded"}));
}

}  // namespace
