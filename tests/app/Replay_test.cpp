// The replay file: what it holds, how frames map to times, and the one-line errors.
#include "app/Replay.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

using App::Replay;
using Platform::DeviceEvent;

namespace {

// The lines below fix the numbers the tests check. The two `dt` lines, for frames 1 and 31, become
// frameTimes; the screen, press, move, release and key-down lines become events 0 to 4, in file
// order. The `#` line is skipped, and `end` gives the frame count.
constexpr const char* RECORDED = R"(# a run
replay 1
level Level1
seed 7
1 dt 0.016666668
1 screen 414 896
30 press 207 448
31 dt 0.02
32 move 210.5 450
40 release 210.5 450
45 key-down Space
end 50
)";

TEST(Replay, ReadsLevelSeedFrameTimesAndEvents) {
    const Platform::Result<Replay> replay = Replay::Parse(RECORDED);
    ASSERT_TRUE(replay) << replay.Error();
    EXPECT_EQ(replay->level, "Level1");
    EXPECT_EQ(replay->seed, 7u);
    EXPECT_EQ(replay->frames, 50u);
    ASSERT_EQ(replay->frameTimes.size(), 2u);
    EXPECT_EQ(replay->frameTimes[1].firstFrame, 31u);
    // Compared exactly, not within a tolerance: the text 0.02 has to parse to the same float as
    // the literal, or a replayed run would drift from its recording.
    EXPECT_EQ(replay->frameTimes[1].seconds, 0.02f);
    ASSERT_EQ(replay->events.size(), 5u);
    EXPECT_EQ(replay->events[1].frame, 30u);
    EXPECT_EQ(replay->events[1].event.type, DeviceEvent::Type::PointerDown);
    EXPECT_EQ(replay->events[2].event.position, glm::vec2(210.5f, 450.0f));
    EXPECT_EQ(replay->events[4].event.key, Platform::Key::Space);
}

using ReplayPlayerTest = TestSupport::WorldTest;

// A `dt` line holds from its own frame until the next one, so frame 30 still runs at 0.016666668 s
// and frame 31 is the first to run at 0.02 s.
TEST_F(ReplayPlayerTest, GivesEachFrameItsTimeAndFeedsItsEvents) {
    App::ReplayPlayer player(*Replay::Parse(RECORDED));
    for (std::uint64_t frame = 1; frame <= 50; ++frame) {
        // Called before the step, once per frame and in rising order: it returns the length the
        // step needs, and the frame's events have to be in before the step for the checks below to
        // see them in that same frame.
        const float seconds = player.BeginFrame(frame);
        EXPECT_EQ(seconds, frame < 31 ? 0.016666668f : 0.02f) << "frame " << frame;
        world.Step(1, seconds);
        // The press of frame 30 is down in that very frame, as it was when recorded.
        EXPECT_EQ(Platform::Input::PointerDown(), frame == 30) << "frame " << frame;
        // Held from frame 30 through 39. The move of frame 32 does not end the press, and on the
        // release frame, 40, the pointer is already up and no longer held.
        EXPECT_EQ(Platform::Input::PointerHeld(), frame >= 30 && frame < 40) << "frame " << frame;
        EXPECT_EQ(Platform::Input::PointerUp(), frame == 40) << "frame " << frame;
    }
}

// Goes through a real file: what the writer puts down has to come back from Load with the same
// header, times, frame numbers and event data.
TEST(Replay, WriterOutputReadsBackToTheSameRun) {
    TestSupport::TempFolder folder;
    const auto file = folder.Path() / "run.replay";
    App::ReplayWriter writer;
    const Platform::Result<void> opened = writer.Open(file, "Level2", 3);
    ASSERT_TRUE(opened) << opened.Error();
    const float odd = 0.0171234f;  // a window's frame time: written in its exact form
    writer.Frame(1, odd);
    // Event takes no frame number. It belongs to the frame last given to Frame, which is why this
    // one reads back at frame 1 and the two sent after Frame(3) read back at frame 3.
    writer.Event(DeviceEvent::Screen(414, 896));
    // The same time as frame 1, so this call adds no `dt` line: three Frame calls give two
    // frameTimes, starting at frames 1 and 3.
    writer.Frame(2, odd);
    writer.Frame(3, 0.015f);
    writer.Event(DeviceEvent::Pointer(DeviceEvent::Type::PointerDown, {1.25f, 2.0f}));
    writer.Event(DeviceEvent::Touch(DeviceEvent::Type::TouchMove, 1, {3.0f, 4.0f}));
    // The run's length comes from this argument and not from the last Frame call: frames 4 and 5
    // were never announced, yet the replay reads back with 5 frames.
    EXPECT_TRUE(writer.Close(5));

    const Platform::Result<Replay> replay = Replay::Load(file);
    ASSERT_TRUE(replay) << replay.Error();
    EXPECT_EQ(replay->level, "Level2");
    EXPECT_EQ(replay->seed, 3u);
    EXPECT_EQ(replay->frames, 5u);
    ASSERT_EQ(replay->frameTimes.size(), 2u);  // written only when the time changes
    // Holds only if the file carries enough digits to give back the very same float.
    EXPECT_EQ(replay->frameTimes[0].seconds, odd);
    EXPECT_EQ(replay->frameTimes[1].firstFrame, 3u);
    ASSERT_EQ(replay->events.size(), 3u);
    EXPECT_EQ(replay->events[0].frame, 1u);
    EXPECT_EQ(replay->events[1].frame, 3u);
    EXPECT_EQ(replay->events[1].event.position, glm::vec2(1.25f, 2.0f));
    EXPECT_EQ(replay->events[2].event.touchId, 1);
}

TEST(Replay, RefusesABadFileWithItsLineAndProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "the file is empty: expected `replay 1` first"},
        {"1 dt 0.01\nend 1\n", "line 1: expected `replay 1` first: this is not a replay file"},
        {"replay 2\n", "line 1: replay version 2 is not supported (only 1)"},
        {"replay 1\n1 dt 0.01\n1 press 1 2\n",
         "line 4: the replay has no `end` line (was the "
         "recording cut off?)"},
        {"replay 1\n1 press 1 2\nend 1\n",
         "line 2: the first frame needs its time first: `1 dt SECONDS`"},
        {"replay 1\n1 dt 0\nend 1\n",
         "line 2: `dt` takes the frame time in seconds, a positive number"},
        {"replay 1\n1 dt fast\nend 1\n",
         "line 2: `dt` takes the frame time in seconds, a positive number"},
        {"replay 1\n1 dt 0.01\n5 press 1 2\n3 release\nend 9\n",
         "line 4: frame 3 comes after frame 5: frames go in order"},
        {"replay 1\n0 dt 0.01\nend 1\n", "line 2: frame 0: frames count from 1"},
        {"replay 1\n1 dt 0.01\n# fine so far\n\n2 jump 1 2\nend 3\n",
         "line 5: unknown event `jump` (press, move, release, touch-down, touch-move, "
         "touch-up, key-down, key-up, screen)"},
        {"replay 1\n1 dt 0.01\n2 press 1\nend 3\n", "line 3: `press` takes X Y"},
        {"replay 1\n1 dt 0.01\n9 press 1 2\nend 4\n",
         "line 4: the run ends before its last frame 9"},
        {"replay 1\nseed many\n", "line 2: `seed` takes a whole number"},
        {"replay 1\nlevel\n", "line 2: `level` takes one level name (letters, digits, _ and -)"},
        {"replay 1\nlevel ../Level1\n",
         "line 2: `level` takes one level name (letters, digits, _ and -)"},
        {"replay 1\nend 0\n1 dt 0.01\n", "line 3: nothing may follow the `end` line"},
        {"replay 1\nend 4\n", "line 2: the run has frames but no frame time: `1 dt SECONDS`"},
        {"replay 1\nspeed 3\n",
         "line 2: expected a frame number, `level`, `seed` or `end`, found `speed`"},
        // Frame numbers are whole numbers in range, never read through a float.
        {"replay 1\n1 dt 0.01\n18446744073709551615 press 1 1\nend 9\n",
         "line 3: frame 18446744073709551615 is out of range: frames count from 1 to 1000000000"},
        {"replay 1\n1 dt 0.01\n18446744073709551616 press 1 1\nend 9\n",
         "line 3: frame 18446744073709551616 is out of range: frames count from 1 to 1000000000"},
        {"replay 1\n1 dt 0.01\n1000000001 dt 0.02\nend 1000000001\n",
         "line 3: frame 1000000001 is out of range: frames count from 1 to 1000000000"},
        {"replay 1\n1 dt 0.01\nend 1000000001\n",
         "line 3: `end` 1000000001 is past the last frame a replay may have (1000000000)"},
        {"replay 1\n1 dt 0.01\n2 press 1e39 1\nend 3\n", "line 3: `press` takes X Y"},
    };
    for (const Case& c : cases) {
        const Platform::Result<Replay> replay = Replay::Parse(c.text);
        EXPECT_FALSE(replay) << c.text;
        EXPECT_EQ(replay.Error(), c.error) << c.text;
    }
    // Load puts the path in front of the problem, and no line number, as there was no text to
    // read.
    const Platform::Result<Replay> missing = Replay::Load("/nonexistent/run.replay");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.Error(), "/nonexistent/run.replay: the file does not exist");
}

// Near 1000000000 neighbouring floats are 64 apart, so a frame number read through a float would
// turn 999999999 into 1000000000 and put both events on one frame.
TEST(Replay, KeepsTheExactFrameNumbersOfLargeFrames) {
    // The last frames a replay may have keep their numbers.
    const Platform::Result<Replay> replay = Replay::Parse(
        "replay 1\n1 dt 0.01\n999999999 press 1 2\n1000000000 release\nend 1000000000\n");
    ASSERT_TRUE(replay) << replay.Error();
    ASSERT_EQ(replay->events.size(), 2u);
    EXPECT_EQ(replay->events[0].frame, 999999999u);
    EXPECT_EQ(replay->events[1].frame, 1000000000u);
    // The release line has no coordinates and is still accepted, while a press without both X and
    // Y is refused. Its frame equals the `end` frame, which is the latest an event may have.
    EXPECT_EQ(replay->events[1].event.type, DeviceEvent::Type::PointerUp);
}

}  // namespace
