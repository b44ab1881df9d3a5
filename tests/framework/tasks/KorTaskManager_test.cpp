/*
 * Checks the task manager frame by frame. A world step ticks the engine, whose shared scenario
 * ticks the running managers, and a manager runs its current step once per tick until that step
 * returns true. Adding a step to an idle manager starts it and puts it into the scenario;
 * finishing or Kill stops it. The steps add words to a log, so their order over several frames is
 * compared as one string.
 */
#include "framework/tasks/KorTaskManager.h"

#include <gtest/gtest.h>

#include "core/engine/KorEngine.h"
#include "framework/tasks/KorTaskManagerScenario.h"
#include "support/EngineDriver.h"
#include "support/FrameworkTest.h"
#include "support/Recorder.h"

namespace {

using Korvel::Core::KorEngine;
using Korvel::Tasks::KorTaskManager;
using Korvel::Tasks::KorTaskManagerScenario;
using Korvel::Tasks::UpdateMode;

class KorTaskManagerTest : public TestSupport::FrameworkTest {
public:
    void Finished(KorTaskManager&) { log.Add("finished"); }

protected:
    // The tests move managers only through world.Step, so the engine has to be driven by a
    // component in that world.
    void SetUp() override { world.Create("Engine").AddComponent<TestSupport::EngineDriver>(); }

    // A step that logs its name and is done at once.
    std::function<bool()> Step(const char* aName) {
        // The step keeps the pointer and not a copy of the text, so the name must outlive it; the
        // tests pass string literals.
        return [this, aName] {
            log.Add(aName);
            return true;
        };
    }
    TestSupport::Recorder log;
};

TEST_F(KorTaskManagerTest, StepRunsOnFirstTickAndManagerFinishesOnTheSecond) {
    auto manager = KorTaskManager::Do();
    manager->EventFinished.Subscribe<&KorTaskManagerTest::Finished>(*this);
    manager->Task(Step("a")).OnComplete([this] { log.Add("complete"); });
    EXPECT_TRUE(manager->IsStarted());
    EXPECT_EQ(manager->TaskCount(), 0);  // the first step is current at once
    world.Step();
    EXPECT_EQ(log.Joined(), "a");
    // The tick that ends the last step does not finish the manager. The next one finds nothing
    // left to run and finishes it, with the event ahead of the OnComplete callback.
    world.Step();
    EXPECT_EQ(log.Joined(), "a finished complete");
    EXPECT_FALSE(manager->IsStarted());
    world.Step(3);
    EXPECT_EQ(log.Joined(), "a finished complete");  // once only
    EXPECT_EQ(KorTaskManager::Scenario().Count(), 0);
}

TEST_F(KorTaskManagerTest, CycledManagerRepeatsAndNeverFinishes) {
    auto manager = KorTaskManager::Do(true);
    manager->EventFinished.Subscribe<&KorTaskManagerTest::Finished>(*this);
    manager->Task(Step("a")).Task(Step("b"));
    // Five ticks run five steps: a finished step goes back to the end of the queue, and no tick is
    // lost between rounds.
    world.Step(5);
    EXPECT_EQ(log.Joined(), "a b a b a");
}

TEST_F(KorTaskManagerTest, StepIgnoringTheCycleRunsOnce) {
    auto manager = KorTaskManager::Do(true);
    // The second argument takes the step out of the cycle, so it is not queued again after it has
    // run.
    manager->Task(Step("once"), true).Task(Step("a"));
    world.Step(4);
    EXPECT_EQ(log.Joined(), "once a a a");
}

TEST_F(KorTaskManagerTest, UrgentStepRunsRightAfterTheCurrentOne) {
    int ticks = 0;
    auto manager = KorTaskManager::Do();
    manager->Task([&] {
        log.Add("long");
        // Done on its second tick, so it is still current when the urgent steps are added.
        return ++ticks == 2;
    });
    manager->Task(Step("waiting"));
    world.Step();
    // Both go to the front of the queue, so the one added later runs earlier. The current step is
    // not interrupted: long ends first, then come first, urgent and waiting.
    manager->UrgentTask(Step("urgent")).UrgentInstantTask([this] { log.Add("first"); });
    world.Step(4);
    EXPECT_EQ(log.Joined(), "long long first urgent waiting");
}

TEST_F(KorTaskManagerTest, DelayCountsScaledFrameTime) {
    auto manager = KorTaskManager::Do();
    manager->Delay(0.5f).InstantTask([this] { log.Add("after"); });
    world.Step(2, 0.2f);
    EXPECT_TRUE(log.Empty());
    world.Step(1, 0.2f);  // 0.2, 0.4, 0.6: done on the third tick
    EXPECT_TRUE(log.Empty());
    world.Step(1, 0.2f);  // the next step first runs on the next tick
    EXPECT_EQ(log.Joined(), "after");
}

TEST_F(KorTaskManagerTest, PausedManagerDoesNothingAndDelaysDoNotAdvance) {
    auto manager = KorTaskManager::Do();
    manager->Delay(0.3f).InstantTask([this] { log.Add("after"); });
    world.Step(1, 0.2f);
    manager->IsPaused(true);
    // Counted by the delay, these ten frames would add 2 seconds and end it at once. It must still
    // stand at 0.2 afterwards.
    world.Step(10, 0.2f);
    EXPECT_TRUE(log.Empty());
    manager->IsPaused(false);
    world.Step(1, 0.2f);  // 0.4 ≥ 0.3
    world.Step(1, 0.2f);
    EXPECT_EQ(log.Joined(), "after");
}

TEST_F(KorTaskManagerTest, KillThenNewTaskRestartsTickedOncePerFrame) {
    auto manager = KorTaskManager::Do();
    manager->Task([this] {
        log.Add("x");
        return false;
    });
    world.Step();
    manager->Kill();
    EXPECT_FALSE(manager->IsStarted());
    world.Step();
    EXPECT_EQ(log.Joined(), "x");
    int ticks = 0;
    manager->Task([&] {
        ++ticks;
        return false;
    });
    world.Step(3);
    // Three frames give three ticks. Had the restart put the manager into the scenario a second
    // time, there would be six.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(log.Joined(), "x");  // the killed step was not cycled: it is gone
}

TEST_F(KorTaskManagerTest, KilledCycledManagerPutsItsCurrentStepBackAtTheEnd) {
    auto manager = KorTaskManager::Do(true);
    manager->Task(Step("a")).Task(Step("b"));
    world.Step();  // a ran, b current
    manager->Kill();
    // Kill drops the waiting a, and the count does not include b, which was current. Once c
    // restarts the manager, b is queued behind it, which gives c b c b.
    EXPECT_EQ(manager->TaskCount(), 0);
    manager->Task(Step("c"));
    world.Step(4);
    EXPECT_EQ(log.Joined(), "a c b c b");
}

TEST_F(KorTaskManagerTest, ManualModeIsDrivenByItsOwner) {
    int ticks = 0;
    auto manager = KorTaskManager::Do();
    manager->Task([&] {
        ++ticks;
        return false;
    });
    world.Step(2);
    EXPECT_EQ(ticks, 2);
    // In manual mode frames no longer tick the manager and each Execute is one tick: 2 from frames
    // and 2 by hand make 4.
    manager->SetUpdateMode(UpdateMode::Manual);
    world.Step(3);
    EXPECT_EQ(ticks, 2);
    manager->Execute();
    manager->Execute();
    EXPECT_EQ(ticks, 4);
    manager->SetUpdateMode(UpdateMode::Auto);
    world.Step();
    EXPECT_EQ(ticks, 5);
}

TEST_F(KorTaskManagerTest, BreakAbandonsTheCurrentStep) {
    auto manager = KorTaskManager::Do();
    manager->Break();  // nothing current: nothing happens
    manager->Task([this] {
        log.Add("stuck");
        return false;
    });
    manager->Task(Step("next"));
    world.Step();
    // The step returns false each time, so without Break the next one would not get its turn.
    manager->Break();
    world.Step();
    EXPECT_EQ(log.Joined(), "stuck next");
}

TEST_F(KorTaskManagerTest, StepsWithStoredArguments) {
    auto manager = KorTaskManager::Do();
    // The argument types are spelled out because a braced list gives the compiler nothing to
    // deduce them from. The values are stored with the step and passed to it when it runs.
    manager->Task<std::string, int>(
        [this](std::string aName, int aCount) {
            log.Add(aName + std::to_string(aCount));
            return true;
        },
        {"n", 3});
    manager->InstantTask<int>([this](int aValue) { log.Add(std::to_string(aValue)); }, {7});
    world.Step(2);
    EXPECT_EQ(log.Joined(), "n3 7");
}

TEST_F(KorTaskManagerTest, RunningManagerOutlivesItsOwnersHandle) {
    int ticks = 0;
    // The handle is a temporary that is gone after this statement, so the ticks show that a
    // running manager is kept alive without it.
    KorTaskManager::Do(true)->Task([&] {
        ++ticks;
        return true;
    });
    world.Step(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(KorTaskManagerTest, StepMayKillAndRestartItsManager) {
    auto manager = KorTaskManager::Do();
    manager->Task([&] {
        log.Add("a");
        // This runs inside the manager's own tick, so b is already the current step when the
        // lambda returns.
        manager->Kill();
        manager->Task(Step("b"));
        return true;  // the manager already moved on: this does not skip b
    });
    world.Step(2);
    EXPECT_EQ(log.Joined(), "a b");
}

TEST_F(KorTaskManagerTest, AManagerStartedWhileTheRootScenarioIsLockedRunsAfterTheUnlock) {
    // While locked, the root scenario puts off additions. The manager counts as started at once,
    // but the engine finds the task scenario only after Unlock.
    KorEngine::Scenario().Lock();
    auto manager = KorTaskManager::Do();
    manager->Task(Step("a"));  // the scenario's addition is deferred
    EXPECT_TRUE(manager->IsStarted());
    EXPECT_EQ(KorEngine::Get<KorTaskManagerScenario>(), nullptr);
    KorEngine::Scenario().Unlock();
    ASSERT_EQ(KorEngine::Get<KorTaskManagerScenario>(), &KorTaskManager::Scenario());
    EXPECT_EQ(KorTaskManager::Scenario().Count(), 1);
    // One frame runs the step and the second finishes the manager.
    world.Step(2);
    EXPECT_EQ(log.Joined(), "a");
    EXPECT_FALSE(manager->IsStarted()) << "it ran out and finished";
}

TEST_F(KorTaskManagerTest, KillAllStopsEveryManager) {
    // Cycled managers do not run out by themselves, so only KillAll can explain that they stop.
    auto first = KorTaskManager::Do(true);
    auto second = KorTaskManager::Do(true);
    first->Task(Step("1"));
    second->Task(Step("2"));
    world.Step();
    EXPECT_EQ(log.Joined(), "2 1");  // the last added first
    KorTaskManager::Scenario().KillAll();
    world.Step(2);
    EXPECT_EQ(log.Joined(), "2 1");
    EXPECT_FALSE(first->IsStarted());
    // KillAll empties the scenario but leaves it in the engine.
    EXPECT_EQ(KorEngine::Get<KorTaskManagerScenario>(), &KorTaskManager::Scenario());
}

}  // namespace
