/*
 * Drives coroutines frame by frame and checks when each kind of wait resumes and what ends a
 * routine early. A Runner component stores the current frame number at chosen points of its
 * coroutines, so most tests compare that list with the frames they expect. A routine's first step
 * runs inside StartRoutine; later steps run while world.Step advances the frames, counted from 0
 * at the start of a test. Routines::Count shows whether ended routines have also left the
 * scheduler.
 */
#include <gtest/gtest.h>

#include "platform/routines/Routine.h"
#include "platform/routines/Routines.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

/// Runs routines on demand and notes the frame of each step.
class Runner : public Component {
public:
    std::vector<std::uint64_t> frames;
    void Note() { frames.push_back(Time::FrameCount()); }

    Routine WaitThenNote(float aSeconds) {
        Note();
        co_await WaitForSeconds(aSeconds);
        Note();
    }
    // The wait follows the note, so the routine stays alive for one more frame after its last
    // note. Three steps started on frame 1 note 1, 2 and 3, and the coroutine ends on frame 4.
    Routine EveryFrame(int aSteps) {
        for (int i = 0; i < aSteps; ++i) {
            Note();
            co_await NextFrame();
        }
    }
    Routine Realtime(float aSeconds) {
        co_await WaitForSecondsRealtime(aSeconds);
        Note();
    }
    // The predicate captures the pointer and reads the flag afresh at each check, so the caller
    // can flip it between frames. The bool must outlive the wait.
    Routine Until(const bool* aFlag) {
        co_await WaitUntil([aFlag] { return *aFlag; });
        Note();
    }
    Routine Parent() {
        co_await EveryFrame(2);
        Note();
    }
    Routine DeactivateSelf() {
        co_await NextFrame();
        Object().SetActive(false);
        Note();  // the current step finishes
        co_await NextFrame();
        Note();  // never reached
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public TestSupport::WorldTest {
protected:
    Runner& runner = world.Create("Runner").AddComponent<Runner>();
};

// Two frames bring the clock to 0.2 s, short of 0.25 s; the third brings it to 0.3 s. The wait
// ends on the first frame at or past its time, not at the exact moment.
TEST_F(RoutineTest, WaitOfAQuarterSecondWithTenthSecondFramesResumesOnTheThirdFrame) {
    runner.StartRoutine(runner.WaitThenNote(0.25f));
    ASSERT_EQ(runner.frames.size(), 1u);  // first step runs inside the call
    EXPECT_EQ(runner.frames[0], 0u);
    world.Step(2, 0.1f);
    EXPECT_EQ(runner.frames.size(), 1u);
    world.Step(1, 0.1f);
    EXPECT_EQ(runner.frames, (std::vector<std::uint64_t>{0, 3}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    world.Step();
    RoutineHandle handle = runner.StartRoutine(runner.EveryFrame(3));
    world.Step(5);
    EXPECT_EQ(runner.frames, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Routines::Count(), 0);
}

// With the scale at 0 the scaled clock stands still for frames 1 to 10. Back at 1, it needs two
// frames of 0.05 s to cover the 0.1 s wait, hence frame 12.
TEST_F(RoutineTest, ScaledWaitsFreezeWithTimeScaleButRealtimeWaitsDoNot) {
    Time::TimeScale(0.0f);
    runner.StartRoutine(runner.WaitThenNote(0.1f));
    runner.StartRoutine(runner.Realtime(0.1f));
    world.Step(10, 0.05f);
    // Realtime resumed after 0.1 s (frame 2); the scaled wait is still pending.
    EXPECT_EQ(runner.frames, (std::vector<std::uint64_t>{0, 2}));
    Time::TimeScale(1.0f);
    world.Step(2, 0.05f);
    EXPECT_EQ(runner.frames, (std::vector<std::uint64_t>{0, 2, 12}));
}

TEST_F(RoutineTest, WaitUntilChecksOnLaterFrames) {
    bool ready = true;
    runner.StartRoutine(runner.Until(&ready));
    EXPECT_TRUE(runner.frames.empty());  // not in the frame the wait began
    ready = false;
    world.Step(3);
    EXPECT_TRUE(runner.frames.empty());
    ready = true;
    world.Step();
    EXPECT_EQ(runner.frames, (std::vector<std::uint64_t>{4}));
}

TEST_F(RoutineTest, AwaitedChildRunsToItsEndBeforeTheParentGoesOn) {
    runner.StartRoutine(runner.Parent());
    // The child notes on frames 0 and 1 and ends when resumed on frame 2. The parent goes on in
    // that same frame, so awaiting a child costs no extra frame.
    world.Step(3);
    EXPECT_EQ(runner.frames, (std::vector<std::uint64_t>{0, 1, 2}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGood) {
    RoutineHandle handle = runner.StartRoutine(runner.EveryFrame(100));
    world.Step(2);
    runner.Object().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Reactivation does not revive the stopped routine: three more frames pass and the list still
    // ends at 2.
    runner.Object().SetActive(true);
    world.Step(3);
    EXPECT_EQ(runner.frames, (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutineTest, RoutineMayDeactivateItsOwnObject) {
    runner.StartRoutine(runner.DeactivateSelf());
    world.Step(3);
    EXPECT_EQ(runner.frames, (std::vector<std::uint64_t>{1}));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    runner.StartRoutine(runner.EveryFrame(100));
    World::Destroy(runner.Object());
    world.Step(3);
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutineTest, StopRoutineAndStopAll) {
    RoutineHandle one = runner.StartRoutine(runner.EveryFrame(100));
    RoutineHandle two = runner.StartRoutine(runner.EveryFrame(100));
    runner.StopRoutine(one);
    EXPECT_FALSE(one.IsRunning());
    EXPECT_TRUE(two.IsRunning());
    runner.StopAllRoutines();
    EXPECT_FALSE(two.IsRunning());
}

TEST_F(RoutineTest, AnExceptionInsideARoutineReachesTheFrame) {
    // The first step only reaches the co_await, so StartRoutine returns normally and the throw
    // comes out of the next Step. The failed routine is dropped from the count as well.
    runner.StartRoutine(runner.Throws());
    EXPECT_THROW(world.Step(), std::runtime_error);
    EXPECT_EQ(Routines::Count(), 0);
}

}  // namespace
