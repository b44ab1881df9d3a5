/*
 * Drives the input state through device events and scripts, and checks what game code sees frame
 * by frame. Events given to Feed wait until the next world.Step, which applies them at the start
 * of the frame; edges such as PointerDown then last for that one frame. PointerWatcher records the
 * pointer from inside Update, so the log holds what a component would really observe, while other
 * tests query Input directly between steps. Finger ids, which turn large device identifiers into
 * small numbers, are tested on their own at the end.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/input/FingerIds.h"
#include "platform/input/InputScript.h"
#include "platform/scene/Component.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

/// Writes what the pointer looked like to a component's Update, frame by frame.
class PointerWatcher : public Component {
public:
    // Borrowed from the fixture and dereferenced in each Update, so it has to be set before the
    // first frame.
    TestSupport::Recorder* log = nullptr;
    void Update() override {
        // An entry is three flags and a position cut to whole pixels: `DH-@3,4` means pressed this
        // frame, held, not released, at (3, 4).
        std::string entry;
        entry += Input::PointerDown() ? "D" : "-";
        entry += Input::PointerHeld() ? "H" : "-";
        entry += Input::PointerUp() ? "U" : "-";
        const glm::vec2 at = Input::PointerPosition();
        entry += "@" + std::to_string(static_cast<int>(at.x)) + "," +
                 std::to_string(static_cast<int>(at.y));
        log->Add(entry);
    }
};

class InputTest : public TestSupport::WorldTest {
protected:
    // Sets the log in the same statement that adds the component, before a frame can run.
    void Watch() { world.Create("Watcher").AddComponent<PointerWatcher>().log = &log; }
    TestSupport::Recorder log;
};

TEST_F(InputTest, ScriptFileDrivesThePointerFrameByFrameAsWritten) {
    auto script = InputScript::Load(KORVEL_INPUT_SCRIPTS "/press-hold-release.txt");
    ASSERT_TRUE(script) << script.Error();
    auto player = std::make_shared<ScriptedInput>(*script);
    // Replaces the source of input for this test; the local pointer is kept to ask afterwards
    // whether the script ran out.
    Input::SetSource(player);
    Watch();
    world.Step(14);  // 1/60 s frames: 0.0167, 0.033, 0.05, ..., 0.233
    // Frame 12 shows all three flags: a press and a release that fall within the same frame are
    // both reported, and the pointer still reads as held for that frame. A quick tap is therefore
    // not lost.
    EXPECT_EQ(log.Joined(),
              "DH-@100,200 -H-@100,200 -H-@120,260 -H-@120,260 -H-@120,260 "  // frames 1-5
              "--U@120,260 ---@120,260 ---@120,260 ---@120,260 ---@120,260 "  // 6-10
              "---@120,260 DHU@6,6 ---@6,6 ---@6,6");                         // 11-14
    EXPECT_TRUE(player->Finished());
}

TEST_F(InputTest, DeviceEventsTakeEffectAtTheNextFrameStart) {
    Watch();
    Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerDown, {3, 4}));
    EXPECT_FALSE(Input::PointerHeld());  // not before the frame starts
    world.Step();
    Input::Feed(
        DeviceEvent::Pointer(DeviceEvent::Type::PointerDown, {5, 6}));  // still down: no edge
    world.Step();
    Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerUp, {7, 8}));
    // A second release in the same frame adds nothing: the log has one U, and the following frame
    // is idle.
    Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerUp, {7, 8}));
    world.Step(2);
    EXPECT_EQ(log.Joined(), "DH-@3,4 -H-@5,6 --U@7,8 ---@7,8");
}

TEST_F(InputTest, DevicesShutOutAreNotHeardWhileFedEventsStillAre) {
    Watch();
    // While this is off, device events are dropped, not kept for later: the press at (1, 1) does
    // not appear even after listening is turned on again.
    Input::ListenToDevices(false);
    Input::FeedFromDevice(DeviceEvent::Pointer(DeviceEvent::Type::PointerDown, {1, 1}));
    Input::FeedFromDevice(DeviceEvent::Screen(100, 50));
    world.Step();
    // Feed bypasses the switch, which is what lets a replay run while the real devices are shut
    // out.
    Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerDown, {3, 4}));  // a replay's
    world.Step();
    Input::ListenToDevices(true);
    Input::FeedFromDevice(DeviceEvent::Pointer(DeviceEvent::Type::PointerUp, {5, 6}));
    world.Step();
    EXPECT_EQ(log.Joined(), "---@0,0 DH-@3,4 --U@5,6");
    EXPECT_NE(Input::ScreenWidth(), 100);
}

TEST_F(InputTest, TouchesKeepTheirIdsAndPhases) {
    auto phases = [] {
        std::string text;
        for (const Touch& touch : Input::Touches()) {
            // Indexed by the numeric value of the phase, so the order has to match the enum.
            const char* names[] = {"began", "moved", "still", "ended", "canceled"};
            text +=
                std::to_string(touch.fingerId) + ":" + names[static_cast<int>(touch.phase)] + " ";
        }
        return text;
    };
    using Type = DeviceEvent::Type;
    Input::Feed(DeviceEvent::Touch(Type::TouchDown, 7, {10, 10}));
    world.Step();
    EXPECT_EQ(phases(), "7:began ");
    Input::Feed(DeviceEvent::Touch(Type::TouchDown, 2, {50, 50}));
    Input::Feed(DeviceEvent::Touch(Type::TouchMove, 7, {13, 14}));
    world.Step();
    // Touches are listed in the order they went down, not by id, so 7 stays ahead of 2.
    EXPECT_EQ(phases(), "7:moved 2:began ");
    // Movement since the previous frame: (13, 14) - (10, 10) = (3, 4).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(3, 4));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(13, 14));
    Input::Feed(DeviceEvent::Touch(Type::TouchUp, 7, {13, 14}));
    Input::Feed(DeviceEvent::Touch(Type::TouchCancel, 2, {50, 50}));
    world.Step();
    // A finished touch stays listed for one frame so that its end can be seen; the next step
    // removes it.
    EXPECT_EQ(phases(), "7:ended 2:canceled ");
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::PointerHeld());  // fingers are not the primary pointer by themselves
    // The cast to void discards the result on purpose; the call is made only for its exception.
    EXPECT_THROW((void)Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, KeysScreenSizeAndWindowCoordinates) {
    using Type = DeviceEvent::Type;
    // The size the test world starts with, before any screen event.
    EXPECT_EQ(Input::ScreenWidth(), 414);
    EXPECT_EQ(Input::ScreenHeight(), 896);
    Input::Feed(DeviceEvent::Keyboard(Type::KeyDown, Key::Space));
    Input::Feed(DeviceEvent::Screen(828, 1792));
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(Input::ScreenHeight(), 1792);
    // Window coordinates grow downward and input coordinates upward, so y becomes height minus y:
    // 1792 - 0. The height is the one set by the screen event above.
    EXPECT_EQ(Input::FromTopLeft(10, 0), glm::vec2(10, 1792));      // window top is screen top
    Input::Feed(DeviceEvent::Keyboard(Type::KeyDown, Key::Space));  // key repeat: no new edge
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    Input::Feed(DeviceEvent::Keyboard(Type::KeyUp, Key::Space));
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::GetKey(static_cast<Key>(9999)));  // out of range reads as up
}

TEST_F(InputTest, StateStartsOverWithEachFreshRuntime) {
    Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerDown, {1, 1}));
    world.Step();
    ASSERT_TRUE(Input::PointerHeld());
    // Built while the fixture's own world still exists. From here on, fresh has to be stepped for
    // fed events to take effect.
    TestSupport::TestWorld fresh;  // resets the runtime: input included, hook reinstalled
    EXPECT_FALSE(Input::PointerHeld());
    Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerDown, {2, 2}));
    fresh.Step();
    // A press edge is possible only if the earlier held state was forgotten; otherwise this would
    // count as a repeated press.
    EXPECT_TRUE(Input::PointerDown());
}

}  // namespace

namespace {

using Type = Platform::DeviceEvent::Type;

TEST_F(InputTest, FirstFingerDrivesThePrimaryPointer) {
    Watch();
    // Finger 3 is first down and so becomes the pointer. Its id plays no part in the choice.
    Input::Feed(DeviceEvent::Touch(Type::TouchDown, 3, {10, 20}));
    world.Step();
    Input::Feed(DeviceEvent::Touch(Type::TouchDown, 4, {90, 90}));  // a second finger: no effect
    Input::Feed(DeviceEvent::Touch(Type::TouchMove, 4, {95, 95}));
    Input::Feed(DeviceEvent::Touch(Type::TouchMove, 3, {15, 25}));
    world.Step();
    // Lifting the other finger must not release the pointer: the third log entry still shows it
    // held, at finger 3's position.
    Input::Feed(DeviceEvent::Touch(Type::TouchUp, 4, {95, 95}));
    world.Step();
    // The release carries its own position, so the pointer ends at (16, 26) without a separate
    // move.
    Input::Feed(DeviceEvent::Touch(Type::TouchUp, 3, {16, 26}));
    world.Step(2);
    EXPECT_EQ(log.Joined(), "DH-@10,20 -H-@15,25 -H-@15,25 --U@16,26 ---@16,26");
}

TEST(FingerIdsTest, DeviceFingersGetSmallReusableIds) {
    // The table of fingers is shared by the whole process, so the ids below depend on starting
    // from an empty one.
    FingerIds::Reset();
    // Larger than 32 bits can hold, so the device identifier must not be narrowed on its way in.
    EXPECT_EQ(FingerIds::Down(987654321012), 0);
    EXPECT_EQ(FingerIds::Down(55), 1);
    EXPECT_EQ(FingerIds::Find(55), 1);
    EXPECT_EQ(FingerIds::Down(55), 1);  // a repeated down keeps its id
    // Returns the id that has just been freed, so the caller can still report which finger went
    // up.
    EXPECT_EQ(FingerIds::Up(987654321012), 0);
    EXPECT_EQ(FingerIds::Down(77), 0);      // the freed id again
    EXPECT_EQ(FingerIds::Find(12345), -1);  // a finger never seen down
    // Lifting an unknown finger gives -1 and does not hand out an id.
    EXPECT_EQ(FingerIds::Up(12345), -1);
}

}  // namespace
