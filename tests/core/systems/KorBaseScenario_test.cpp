/*
 * Exercises KorScenario, a priority-ordered list of systems, first on its own and then as the root
 * behind KorEngine. The test systems write a word to one shared recorder from each phase, so a
 * single joined string proves both which calls happened and in what order. Adding a system already
 * records a word, so most tests clear the recorder after their setup. Later tests change the list
 * under a lock or in the middle of a walk, and nest one scenario in another.
 */
#include "core/systems/KorBaseScenario.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "core/engine/KorEngine.h"
#include "support/CoreTest.h"
#include "support/Recorder.h"

using namespace Korvel::Core;

namespace {

// Shared by the systems of this file, so calls on different objects fall into one order. It
// outlives each test, hence the clearing in the fixture's constructor.
TestSupport::Recorder g_calls;

/// A system of every per-frame phase that records its calls by name.
class Probe : public ISystem,
              public IExecuteSystem,
              public IExecuteLateSystem,
              public IInitializeSystem {
public:
    explicit Probe(std::string aName = "probe") : name(std::move(aName)) {}
    void AddedToEngine() override { g_calls.Add("added:" + name); }
    void RemovedFromEngine() override { g_calls.Add("removed:" + name); }
    void Execute() override {
        g_calls.Add(name);
        // Runs after the name is recorded, so list changes made by the hook appear behind the
        // system that made them.
        if (onExecute) {
            onExecute();
        }
    }
    void ExecuteLate() override { g_calls.Add("late:" + name); }
    void Initialize() override { g_calls.Add("init:" + name); }

    std::string name;
    std::function<void()> onExecute;
};

// A subtype for lookups by type: Get<Other> has to pass over the plain Probes around it.
class Other : public Probe {
public:
    Other() : Probe("other") {}
};

// Takes the phases that Probe leaves out. It has no Execute, so the plain per-frame walk records
// nothing for it.
class Switches : public ISystem,
                 public IEnableSystem,
                 public IDisableSystem,
                 public IResetSystem,
                 public ICleanupSystem,
                 public IDeinitializeSystem,
                 public IExecuteFixedSystem {
public:
    void Enable() override { g_calls.Add("enable"); }
    void Disable() override { g_calls.Add("disable"); }
    void Reset() override { g_calls.Add("reset"); }
    void Cleanup() override { g_calls.Add("cleanup"); }
    void Deinitialize() override { g_calls.Add("deinit"); }
    void ExecuteFixed() override { g_calls.Add("fixed"); }
};

class ScenarioTest : public TestSupport::CoreTest {
protected:
    ScenarioTest() { g_calls.Clear(); }

    std::shared_ptr<Probe> Make(const std::string& aName) { return std::make_shared<Probe>(aName); }

    // Not added to the engine, yet its systems still get AddedToEngine and RemovedFromEngine when
    // they join and leave it.
    KorScenario scenario{"Test"};
};

TEST_F(ScenarioTest, HighestPriorityFirstAndLastAddedFirstAmongEquals) {
    scenario.Add(Make("zero"), 0);
    scenario.Add(Make("five-first"), 5);
    // The list is kept in ascending order and walked from its end: minus (-1), zero (0),
    // five-first (5), five-last (5) is run backwards, so the later of two equals goes first.
    scenario.Add(Make("five-last"), 5);
    scenario.Add(Make("minus"), -1);
    g_calls.Clear();
    scenario.Execute();
    EXPECT_EQ(g_calls.Joined(), "five-last five-first zero minus");
}

TEST_F(ScenarioTest, OneSystemInSeveralPhasesAtItsOwnPlace) {
    scenario.Add(Make("a"), 1);
    scenario.Add(Make("b"), 2);
    g_calls.Clear();
    scenario.Execute();
    scenario.ExecuteLate();
    scenario.Initialize();
    EXPECT_EQ(g_calls.Joined(), "b a late:b late:a init:b init:a");
}

TEST_F(ScenarioTest, DisabledScenarioStillInitializes) {
    scenario.Add(Make("a"));
    scenario.Add(std::make_shared<Switches>());
    g_calls.Clear();
    // Disabling holds back Execute, ExecuteFixed, ExecuteLate and Cleanup. Initialize,
    // Deinitialize and Reset still get through, so setup and teardown do not depend on the switch.
    scenario.Disable();
    EXPECT_FALSE(scenario.IsEnabled());
    scenario.Execute();
    scenario.ExecuteFixed();
    scenario.ExecuteLate();
    scenario.Cleanup();
    scenario.Initialize();
    scenario.Deinitialize();
    scenario.Reset();
    scenario.Enable();
    scenario.Execute();
    scenario.ExecuteFixed();
    scenario.Cleanup();
    EXPECT_EQ(g_calls.Joined(), "disable init:a deinit reset enable a fixed cleanup");
}

TEST_F(ScenarioTest, ChangesUnderNestedLocksWaitForTheLastUnlock) {
    auto kept = Make("kept");
    scenario.Add(kept);
    g_calls.Clear();
    scenario.Lock();
    // Locks are counted: two calls to Lock need two calls to Unlock before waiting changes are
    // applied.
    scenario.Lock();
    auto late = Make("late");
    EXPECT_EQ(scenario.Add(late, 3), late);
    scenario.Remove(*kept);
    // The removal is still waiting, so this walk runs "kept" and not "late".
    scenario.Execute();
    scenario.Unlock();
    EXPECT_EQ(g_calls.Joined(), "kept") << "nothing applied before the final unlock";
    scenario.Unlock();
    EXPECT_FALSE(scenario.IsLocked());
    scenario.Execute();
    // The final unlock applies the changes in the order they were asked for: the addition first,
    // then the removal.
    EXPECT_EQ(g_calls.Joined(), "kept added:late removed:kept late");
}

TEST_F(ScenarioTest, GetFindsTheLowestPriorityAndRemoveReturnsTheSystem) {
    scenario.Add(Make("high"), 4);
    scenario.Add(std::make_shared<Other>(), 2);
    scenario.Add(Make("low-first"), 1);
    scenario.Add(Make("low-second"), 1);
    ASSERT_NE(scenario.Get<Probe>(), nullptr);
    // The search starts at the low end of the list, opposite to the execution walk. Of the two
    // systems at priority 1 it meets the one added first.
    EXPECT_EQ(scenario.Get<Probe>()->name, "low-first");
    EXPECT_EQ(scenario.Get<Other>()->name, "other");
    EXPECT_EQ(scenario.Get<Switches>(), nullptr);

    std::shared_ptr<Other> removed = scenario.Remove<Other>();
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->name, "other") << "alive for the caller";
    EXPECT_EQ(scenario.Get<Other>(), nullptr);
    EXPECT_EQ(scenario.Remove<Other>(), nullptr);
}

TEST_F(ScenarioTest, SameSystemTwiceIsListedTwiceAndRemovedAtOnce) {
    auto twice = Make("twice");
    scenario.Add(twice);
    scenario.Add(twice, 1);
    scenario.Execute();
    scenario.Remove(*twice);
    scenario.Execute();
    // Each Add sends its own notice and makes its own entry, so one Execute runs the system twice.
    // Remove drops both entries but sends a single notice.
    EXPECT_EQ(g_calls.Joined(), "added:twice added:twice twice twice removed:twice");
}

TEST_F(ScenarioTest, SystemRemovedDuringTheWalkNeverOverrunsTheList) {
    auto first = Make("first");
    auto second = Make("second");
    auto third = Make("third");
    scenario.Add(first);
    scenario.Add(second);
    scenario.Add(third);
    // The last-added runs first and removes itself and the one after it.
    third->onExecute = [&] {
        // The walk stands at index 2 of first, second, third. Both removals leave one entry, so
        // index 1 no longer exists and the walk has to go on at index 0, which is "first".
        scenario.Remove(*third);
        scenario.Remove(*second);
    };
    g_calls.Clear();
    scenario.Execute();
    EXPECT_EQ(g_calls.Joined(), "third removed:third removed:second first");
}

TEST_F(ScenarioTest, SystemAddedDuringTheWalkJoinsAtItsPlace) {
    auto low = Make("low");
    auto high = Make("high");
    scenario.Add(low, 0);
    scenario.Add(high, 5);
    high->onExecute = [&] {
        high->onExecute = nullptr;
        scenario.Add(Make("mid"), 1);
    };
    g_calls.Clear();
    scenario.Execute();
    // The walk is at index 1 (high); the new list is low, mid, high: index 0 is low, so
    // mid is skipped this frame and runs from the next.
    EXPECT_EQ(g_calls.Joined(), "high added:mid low");
    g_calls.Clear();
    scenario.Execute();
    EXPECT_EQ(g_calls.Joined(), "high mid low");
}

TEST_F(ScenarioTest, EnginePhasesReachTheRootScenario) {
    KorEngine::Add(Make("p"));
    KorEngine::Add(std::make_shared<Switches>());
    g_calls.Clear();
    KorEngine::Initialize();
    KorEngine::ExecuteFixed();
    KorEngine::Cleanup();
    KorEngine::Deinitialize();
    KorEngine::Reset();
    KorEngine::Disable();
    // The root scenario is disabled here, so "p" leaves no entry between "disable" and "enable".
    KorEngine::Execute();
    KorEngine::Enable();
    EXPECT_EQ(g_calls.Joined(), "init:p fixed cleanup deinit reset disable enable");

    auto replacement = std::make_shared<KorScenario>("Other");
    KorEngine::Scenario(replacement);
    KorEngine::Scenario(nullptr);  // refused
    EXPECT_EQ(&KorEngine::Scenario(), replacement.get());
}

/// A scenario with systems of its own, as the game's scenarios are written.
class Nested : public KorScenario {
public:
    Nested() : KorScenario("Nested") {}
    void AddedToEngine() override {
        // Both go in at equal priority, so inner-b, added last, runs first.
        Add(std::make_shared<Probe>("inner-a"));
        Add(std::make_shared<Probe>("inner-b"));
    }
    void RemovedFromEngine() override {
        // Removes from the back until nothing is left. This relies on the scenario being unlocked:
        // a removal held back by a lock would leave the list as it is and the loop would not end.
        while (!Systems().empty()) {
            Remove(*Systems().back().System);
        }
    }
};

TEST_F(ScenarioTest, NestedScenariosThroughTheEngine) {
    KorEngine::Add<Nested>(0);
    KorEngine::Add(Make("outer"), 1);
    g_calls.Clear();
    KorEngine::Execute();
    KorEngine::ExecuteLate();
    // The nested scenario runs as one system at its own priority 0, so its whole inner walk
    // follows "outer" at priority 1, in each phase.
    EXPECT_EQ(g_calls.Joined(), "outer inner-b inner-a late:outer late:inner-b late:inner-a");
    ASSERT_NE(KorEngine::Get<Nested>(), nullptr);
    EXPECT_EQ(KorEngine::Get<Nested>()->Get<Probe>()->name, "inner-a");

    g_calls.Clear();
    // Removal by type calls Nested::RemovedFromEngine, which empties the inner list back to front.
    KorEngine::Remove<Nested>();
    KorEngine::Execute();
    EXPECT_EQ(g_calls.Joined(), "removed:inner-b removed:inner-a outer");
}

}  // namespace
