/*
 * Checks the delayed-call service by stepping a test world and watching when, and in what order,
 * callbacks fire. A call goes into one shared scenario that sits in the engine's root after the
 * game systems of priority 0, so a world step runs the game first and the countdowns second. The
 * scenario walks its calls from the last added to the first and locks itself meanwhile: calls
 * added or killed inside a callback are queued until the walk ends. Several expected logs and
 * counts below follow from that walk order and that queue.
 */
#include "core/delayed/KorDelayed.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DelayedWorldTest.h"
#include "core/engine/KorEngine.h"
#include "platform/time/Time.h"
#include "support/Recorder.h"

namespace {

using Korvel::Core::DelayedCall;
using Korvel::Core::KorDelayed;
using Korvel::Core::KorDelayedCallScenario;
using Korvel::Core::KorEngine;

constexpr float TENTH = 0.1f;

class KorDelayedTest : public TestSupport::DelayedWorldTest {
protected:
    // The frame (1-based, counted by this fixture) in which a call fired; 0 if never.
    int StepUntilFired(const bool& aFired, int aMaxFrames, float aFrameTime = TENTH) {
        // The flag is read after each step, so the result counts frames from this call, not from
        // when the delay was scheduled. A flag that is already true still costs one step and gives
        // 1.
        for (int frame = 1; frame <= aMaxFrames; ++frame) {
            world.Step(1, aFrameTime);
            if (aFired) {
                return frame;
            }
        }
        return 0;
    }

    TestSupport::Recorder log;
};

// A game system of priority 0 that schedules one call in its first frame.
class Scheduler : public Korvel::Core::ISystem, public Korvel::Core::IExecuteSystem {
public:
    // The counter goes up before anything else, so the first frame is 1. The callback reads
    // `frame` when it fires, not when it is scheduled, and so records the frame of the firing.
    void Execute() override {
        ++frame;
        if (frame == 1) {
            KorDelayed::Call(delay, [this] { firedInFrame = frame; });
        }
    }
    float delay = 0.25f;
    int frame = 0;
    int firedInFrame = 0;
};

TEST_F(KorDelayedTest, TheScenarioJoinsTheRootWithPriorityMinusOneOnFirstUse) {
    EXPECT_EQ(KorEngine::Get<KorDelayedCallScenario>(), nullptr);
    KorDelayed::Call(1.0f, [] {});
    KorDelayedCallScenario* scenario = KorEngine::Get<KorDelayedCallScenario>();
    ASSERT_EQ(scenario, &KorDelayed::Scenario());
    EXPECT_EQ(scenario->Name(), "Delayed Call Scenario");
    ASSERT_EQ(KorEngine::Scenario().Systems().size(), 1u);
    EXPECT_EQ(KorEngine::Scenario().Systems()[0].Priority, -1);

    KorDelayed::Call(1.0f, [] {});
    EXPECT_EQ(KorEngine::Scenario().Systems().size(), 1u);  // one scenario for all calls
    EXPECT_EQ(scenario->Count(), 2u);
}

TEST_F(KorDelayedTest, CallsMadeWhileTheRootScenarioIsLockedAreKept) {
    bool fired = false;
    // The call is stored in the scenario even while the root does not list it. The unlock brings
    // that same scenario into the root, so the next step reaches the call.
    KorEngine::Scenario().Lock();
    KorDelayed::Call(0.0f, [&] { fired = true; });  // the scenario's addition is deferred
    EXPECT_EQ(KorEngine::Get<KorDelayedCallScenario>(), nullptr);
    KorEngine::Scenario().Unlock();
    ASSERT_EQ(KorEngine::Get<KorDelayedCallScenario>(), &KorDelayed::Scenario());
    world.Step(1, TENTH);
    EXPECT_TRUE(fired);
}

struct CountdownCase {
    float delay;
    int firingFrame;
};

TEST_F(KorDelayedTest, CountsDownOncePerFrameAndFiresWhenTheDelayHasRunOut) {
    // 0.25 -> 0.15 -> 0.05 -> -0.05: the third frame. Zero and negative: the first.
    const CountdownCase cases[] = {{0.25f, 3}, {0.1f, 1}, {0.0f, 1}, {-2.0f, 1}, {1.0f, 10}};
    // Each case must leave the scenario empty, or the count of 0 would fail for the next one. A
    // delay equal to the frame time fires in the first frame: nothing left counts as run out.
    for (const CountdownCase& countdown : cases) {
        SCOPED_TRACE(countdown.delay);
        int runs = 0;
        bool fired = false;
        KorDelayed::Call(countdown.delay, [&] {
            ++runs;
            fired = true;
        });
        EXPECT_EQ(StepUntilFired(fired, 20), countdown.firingFrame);
        // Further frames would reveal a call that stays listed and fires again.
        world.Step(3, TENTH);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(KorDelayed::Scenario().Count(), 0u);
    }
}

TEST_F(KorDelayedTest, ACallMadeByAGameSystemGetsItsFirstCountdownInThatFrame) {
    (void)KorDelayed::Scenario();  // already in the root, after the game's priority 0
    Scheduler& scheduler = KorEngine::Add<Scheduler>(0);
    // The scheduler runs before the scenario, so frame 1 already takes 0.25 to 0.15, frame 2 to
    // 0.05 and frame 3 below zero. A countdown starting one frame later would give 4.
    world.Step(5, TENTH);
    EXPECT_EQ(scheduler.firedInFrame, 3);
}

TEST_F(KorDelayedTest, UnscaledCallsIgnoreSlowMotionAndPause) {
    bool scaledFired = false;
    bool unscaledFired = false;
    KorDelayed::Call(0.22f, [&] { scaledFired = true; });
    KorDelayed::Call(0.25f, [&] { unscaledFired = true; })->SetUpdate(true);

    Platform::Time::TimeScale(0.0f);
    EXPECT_EQ(StepUntilFired(unscaledFired, 20), 3);
    world.Step(20, TENTH);
    EXPECT_FALSE(scaledFired);  // game time stands still

    Platform::Time::TimeScale(0.5f);  // 0.05 s of game time per frame
    // The frozen frames took nothing from the scaled call, so it starts from its full delay: 0.22,
    // 0.17, 0.12, 0.07, 0.02, then -0.03 on the fifth frame.
    EXPECT_EQ(StepUntilFired(scaledFired, 20), 5);
}

TEST_F(KorDelayedTest, CallsDueTogetherFireInReverseOrderOfAddition) {
    KorDelayed::Call(0.15f, [&] { log.Add("first"); });
    KorDelayed::Call(0.2f, [&] { log.Add("second"); });
    KorDelayed::Call(0.5f, [&] { log.Add("late"); });
    KorDelayed::Call(0.05f, [&] { log.Add("third"); });
    world.Step(1, TENTH);
    EXPECT_EQ(log.Joined(), "third");
    world.Step(1, TENTH);
    // Both run out in the second frame. "second" comes first although its delay is longer: the
    // order of addition decides, not the time left.
    EXPECT_EQ(log.Joined(), "third second first");
}

TEST_F(KorDelayedTest, EveryKindPassesItsStoredArguments) {
    KorDelayed::Call(0.0f, [&] { log.Add("none"); });
    KorDelayed::Call<int>(
        0.0f, [&](int a) { log.Add("one:" + std::to_string(a)); }, 1);
    KorDelayed::Call(
        0.0f, [&](int a, std::string b) { log.Add("two:" + std::to_string(a) + b); }, 2,
        std::string("b"));
    KorDelayed::Call(
        0.0f, [&](int a, float b, char c) { log.Add("three:" + std::to_string(a + b) + c); }, 3,
        0.5f, 'c');
    auto four = KorDelayed::Call(
        0.0f,
        [&](std::string a, int b, int c, int d) {
            log.Add("four:" + a + std::to_string(b + c + d));
        },
        std::string("a"), 1, 2, 3);
    std::shared_ptr<DelayedCall> handle = four;  // every kind is a DelayedCall
    EXPECT_FLOAT_EQ(handle->delay, 0.0f);

    world.Step(1, TENTH);
    // `std::to_string` of a float prints six decimals, hence 3.500000 for 3 + 0.5.
    EXPECT_EQ(log.Joined(), "four:a6 three:3.500000c two:2b one:1 none");
}

TEST_F(KorDelayedTest, KillOutsideCallbacksRemovesTheCallAtOnce) {
    bool fired = false;
    auto call = KorDelayed::Call(0.2f, [&] { fired = true; });
    KorDelayed::Call(5.0f, [] {});
    world.Step(1, TENTH);
    // One step has left 0.1 of the delay, so without the kill the call would fire in the steps
    // below.
    call->Kill();
    EXPECT_EQ(KorDelayed::Scenario().Count(), 1u);
    world.Step(5, TENTH);
    EXPECT_FALSE(fired);

    call->Kill();  // a second time: nothing
    EXPECT_EQ(KorDelayed::Scenario().Count(), 1u);
}

TEST_F(KorDelayedTest, KillAfterFiringDoesNothing) {
    int runs = 0;
    auto call = KorDelayed::Call(0.0f, [&] { ++runs; });
    auto other = KorDelayed::Call(5.0f, [] {});
    world.Step(1, TENTH);
    ASSERT_EQ(runs, 1);
    call->Kill();
    // The one left is `other`: killing a spent call must not take a different one off the list.
    EXPECT_EQ(KorDelayed::Scenario().Count(), 1u);
    world.Step(1, TENTH);
    EXPECT_EQ(runs, 1);
}

TEST_F(KorDelayedTest, ACallScheduledFromACallbackStartsOnTheNextFrame) {
    KorDelayed::Call(0.1f, [&] {
        log.Add("outer");
        KorDelayed::Call(0.0f, [&] { log.Add("inner"); });
    });
    world.Step(1, TENTH);
    EXPECT_EQ(log.Joined(), "outer");
    // The inner delay is zero, so only the queued addition holds it back until this second frame.
    world.Step(1, TENTH);
    EXPECT_EQ(log.Joined(), "outer inner");
}

TEST_F(KorDelayedTest, AKillFromACallbackTakesEffectAtTheEndOfTheWalk) {
    // The walk goes from the last added to the first: "killer" runs before both others.
    std::shared_ptr<DelayedCall> dueNow = KorDelayed::Call(0.1f, [&] { log.Add("due now"); });
    std::shared_ptr<DelayedCall> notYet = KorDelayed::Call(0.3f, [&] { log.Add("not yet"); });
    KorDelayed::Call(0.1f, [&] {
        log.Add("killer");
        dueNow->Kill();
        notYet->Kill();
        EXPECT_EQ(KorDelayed::Scenario().Count(), 3u);  // queued, not applied
    });
    world.Step(1, TENTH);
    // "due now" still fires after its kill because its removal waits for the end of the walk,
    // which reaches it first. "not yet" has time left in this frame and is removed before it can
    // run out.
    EXPECT_EQ(log.Joined(), "killer due now");
    EXPECT_EQ(KorDelayed::Scenario().Count(), 0u);
    world.Step(5, TENTH);
    EXPECT_EQ(log.Joined(), "killer due now");
}

TEST_F(KorDelayedTest, LocksNestAndTheLastUnlockReplaysChangesInOrder) {
    KorDelayedCallScenario& scenario = KorDelayed::Scenario();
    auto kept = std::make_shared<DelayedCall>();
    auto dropped = std::make_shared<DelayedCall>();
    scenario.Add(kept);

    scenario.Lock();
    scenario.Lock();
    // The order of the replay matters here: applying additions before removals would lose `kept`.
    scenario.Remove(*kept);
    scenario.Add(kept);  // removed, then added back: listed again
    scenario.Add(dropped);
    scenario.Remove(*dropped);  // added, then removed: not listed
    scenario.Unlock();
    EXPECT_EQ(scenario.Count(), 1u);  // still locked once: nothing applied yet

    scenario.Unlock();
    EXPECT_EQ(scenario.Count(), 1u);
    // Removing `kept` empties the list, which proves that it, not `dropped`, was the one counted.
    scenario.Remove(*kept);
    EXPECT_EQ(scenario.Count(), 0u);

    scenario.Unlock();  // an extra unlock leaves the scenario unlocked
    // The addition is listed at once, so the surplus unlock has not upset the lock count.
    scenario.Add(dropped);
    EXPECT_EQ(scenario.Count(), 1u);
}

TEST_F(KorDelayedTest, TheCountdownGoesOnWhileTheScenarioIsDisabled) {
    bool fired = false;
    KorDelayed::Call(0.15f, [&] { fired = true; });
    KorDelayed::Scenario().Disable();
    // 0.15 goes to 0.05, then below zero on the second frame, just as if enabled.
    EXPECT_EQ(StepUntilFired(fired, 5), 2);
}

TEST_F(KorDelayedTest, ClearingFromACallbackDropsTheRestSafely) {
    KorDelayed::Call(0.1f, [&] { log.Add("never"); });
    KorDelayed::Call(0.1f, [&] {
        log.Add("clearer");
        // Unlike a kill, clearing acts within the walk: "never" is due in this same frame and
        // comes later in the walk, yet does not run.
        KorDelayed::Scenario().Clear();
        KorDelayed::Call(0.0f, [&] { log.Add("after"); });  // queued, so it survives
    });
    world.Step(1, TENTH);
    EXPECT_EQ(log.Joined(), "clearer");
    world.Step(1, TENTH);
    EXPECT_EQ(log.Joined(), "clearer after");
}

TEST_F(KorDelayedTest, ACallbackThatThrowsLeavesTheScenarioUnlocked) {
    KorDelayed::Call(0.0f, [] { throw std::runtime_error("boom"); });
    KorDelayed::Call(5.0f, [] {});
    KorDelayedCallScenario& scenario = KorDelayed::Scenario();
    // `Execute` is called directly so that the exception reaches this check without passing
    // through a world step. The zero delay makes the call due in this very walk.
    EXPECT_THROW(scenario.Execute(), std::runtime_error);

    KorDelayed::Call(5.0f, [] {});
    // The thrower is still one of the three, since the exception cut its walk short; the next walk
    // takes it off.
    EXPECT_EQ(scenario.Count(), 3u);  // listed at once: not locked any more
    world.Step(1, TENTH);
    EXPECT_EQ(scenario.Count(), 2u);  // the thrower is spent and dropped
}

}  // namespace
