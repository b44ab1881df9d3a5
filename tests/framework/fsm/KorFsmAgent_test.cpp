/*
 * Checks a state machine built from a preset: how its states are created, entered, run and left,
 * which moves it allows, and how indices change when states are removed. A small state type writes
 * its callbacks into a shared recorder, so the tests compare the order of calls as one string,
 * while log messages are gathered separately through the sink. A test adjusts preset first and
 * then calls MakeAgent, which builds the machine from it. Moves and transitions are given as state
 * indices, and -1 stands for no state.
 */
#include "framework/fsm/KorFsmAgent.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/logger/A.h"
#include "platform/resources/Resource.h"
#include "platform/scene/World.h"
#include "support/CoreTest.h"
#include "support/Recorder.h"

namespace {

using Korvel::Core::A;
using Korvel::Fsm::KorFsmAgent;
using Korvel::Fsm::KorFsmPreset;
using Korvel::Fsm::KorFsmState;

// States are cloned from a template and are not handed the fixture's recorder, so they reach it
// through this pointer. It is set only between SetUp and TearDown, and the callbacks use it
// without a null check.
TestSupport::Recorder* g_log = nullptr;

class LoggingState : public Platform::Cloneable<LoggingState, KorFsmState> {
public:
    void Create(Platform::SceneObject& aAgent) override {
        g_log->Add(Name() + ".create:" + aAgent.Name());
    }
    void Enter() override { g_log->Add(Name() + ".enter"); }
    void Execute() override { g_log->Add(Name() + ".execute"); }
    void Exit() override { g_log->Add(Name() + ".exit"); }

private:
    // The agent's child objects carry the names of their states, which is how three clones of one
    // template can be told apart in the log.
    [[nodiscard]] std::string Name() const { return Object().Name(); }
};

class KorFsmAgentTest : public TestSupport::CoreTest {
protected:
    void SetUp() override {
        g_log = &log;
        A::SetSink(
            [this](A::LogKind, std::string_view aText, A::Context) { lines.emplace_back(aText); });
        auto root = Platform::World::CreateTemplate("StateTemplate");
        root->AddComponent<LoggingState>();
        stateTemplate = std::make_unique<Platform::Template>(std::move(root));
        preset.states = {{"A", stateTemplate.get(), {}, true},
                         {"B", stateTemplate.get(), {}, false},
                         {"C", stateTemplate.get(), {}, false}};
        // Pairs of state indices, from and to: A to B and B to C, with no way back.
        preset.transitions = {{0, 1}, {1, 2}};
    }
    void TearDown() override { g_log = nullptr; }

    KorFsmAgent& MakeAgent(KorFsmPreset* aPreset, bool aDebugLog = false) {
        auto& object = world.Create("Agent");
        // Kept inactive so that the fields below are set before creation reads them.
        object.SetActive(false);
        auto& agent = object.AddComponent<KorFsmAgent>();
        agent.finiteStateMachinePreset = aPreset;
        agent.debugLog = aDebugLog;
        object.SetActive(true);  // creation builds the machine
        return agent;
    }
    [[nodiscard]] bool Logged(const std::string& aPart) const {
        for (const auto& line : lines) {
            if (line.find(aPart) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // The preset holds a raw pointer to this template. Members are destroyed in reverse order, so
    // declaring the template before preset lets it outlive the preset.
    std::unique_ptr<Platform::Template> stateTemplate;
    KorFsmPreset preset;
    TestSupport::Recorder log;
    std::vector<std::string> lines;
};

TEST_F(KorFsmAgentTest, BuildsOneChildPerStateAndEntersTheDefault) {
    auto& agent = MakeAgent(&preset);
    // The default state is entered as soon as it is created, before B and C are.
    EXPECT_EQ(log.Joined(), "A.create:Agent A.enter B.create:Agent C.create:Agent");
    EXPECT_EQ(agent.StateCount(), 3);
    EXPECT_EQ(agent.CurrentStateIndex(), 0);
    EXPECT_EQ(agent.DefaultStateIndex(), 0);
    auto* a = agent.Object().Transform().Find("A");
    auto* b = agent.Object().Transform().Find("B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(a->Object().ActiveSelf());
    EXPECT_FALSE(b->Object().ActiveSelf());
    log.Clear();
    world.Step(2);
    EXPECT_EQ(log.Joined(), "A.execute A.execute");
}

TEST_F(KorFsmAgentTest, TransitionsAllowOnlyListedMovesUnlessForced) {
    auto& agent = MakeAgent(&preset, true);
    log.Clear();
    EXPECT_TRUE(agent.PerformState(1));
    EXPECT_EQ(log.Joined(), "A.exit B.enter");
    EXPECT_FALSE(agent.PerformState(0));
    EXPECT_TRUE(Logged("Can't find transition from `B` to `A` state!"));
    EXPECT_EQ(agent.CurrentStateIndex(), 1);
    log.Clear();
    EXPECT_TRUE(agent.PerformState(0, true));
    EXPECT_EQ(log.Joined(), "B.exit A.enter");
    // Forcing skips the transition check but not the range check: index 7 of 3 states is refused
    // and the current state stays.
    EXPECT_FALSE(agent.PerformState(7, true));  // no such state
    EXPECT_EQ(agent.CurrentStateIndex(), 0);
}

TEST_F(KorFsmAgentTest, WithoutPresetWarnsAndStaysEmpty) {
    auto& agent = MakeAgent(nullptr);
    EXPECT_TRUE(Logged("KorFsmAgent `Agent` have no FSM preset."));
    EXPECT_EQ(agent.CurrentStateIndex(), -1);
    EXPECT_EQ(agent.StateCount(), 0);
    world.Step();
    EXPECT_TRUE(log.Empty());
}

TEST_F(KorFsmAgentTest, WithoutDefaultNothingRunsUntilAForcedMove) {
    preset.states[0].isDefault = false;
    auto& agent = MakeAgent(&preset);
    world.Step();
    EXPECT_EQ(agent.CurrentStateIndex(), -1);
    log.Clear();
    EXPECT_TRUE(agent.PerformState(2, true));
    world.Step();
    // No exit is logged, since there was no state to leave.
    EXPECT_EQ(log.Joined(), "C.enter C.execute");
}

TEST_F(KorFsmAgentTest, RemovingAStateKeepsTheOtherTransitionsOnTheirStates) {
    preset.transitions = {{0, 1}, {1, 2}, {0, 2}};
    auto& agent = MakeAgent(&preset);
    auto* b = agent.Object().Transform().Find("B")->Object().Get<KorFsmState>();
    agent.RemoveState(*b);
    EXPECT_FALSE(agent.Contains(*b));
    EXPECT_EQ(agent.StateCount(), 2);
    EXPECT_TRUE(agent.ContainsTransition(0, 1));  // A → C, renumbered
    EXPECT_FALSE(agent.ContainsTransition(0, 2));
    log.Clear();
    // C has moved from index 2 to 1, so this unforced move now leads to C.
    EXPECT_TRUE(agent.PerformState(1));
    EXPECT_EQ(log.Joined(), "A.exit C.enter");
}

// Removing a state below the default moves the default down by one, as 2 without A gives 1.
// Removing the default itself gives -1, and removing one above it changes nothing, as 1 without C
// stays 1.
TEST_F(KorFsmAgentTest, RemovingAStateRenumbersTheDefaultIndex) {
    // States A, B, C; the default is the state named by `defaultIndex`.
    const struct {
        int defaultIndex;
        const char* removed;
        int defaultAfter;
    } cases[] = {{1, "A", 0}, {1, "B", -1}, {1, "C", 1}, {0, "A", -1}, {2, "A", 1}, {2, "B", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.defaultIndex) + " without " + c.removed);
        for (std::size_t i = 0; i < preset.states.size(); ++i) {
            preset.states[i].isDefault = static_cast<int>(i) == c.defaultIndex;
        }
        auto& agent = MakeAgent(&preset);
        ASSERT_EQ(agent.DefaultStateIndex(), c.defaultIndex);
        agent.RemoveState(*agent.Object().Transform().Find(c.removed)->Object().Get<KorFsmState>());
        EXPECT_EQ(agent.DefaultStateIndex(), c.defaultAfter);
        EXPECT_EQ(agent.CurrentStateIndex(), c.defaultAfter);  // both follow the same state
        Platform::World::Destroy(agent.Object());
        world.Step();
    }
}

TEST_F(KorFsmAgentTest, DuplicatesAreReportedWithDebugLog) {
    auto& agent = MakeAgent(&preset, true);
    auto* a = agent.CurrentState();
    agent.AddState(*a, false);
    EXPECT_TRUE(Logged("Can't to add state `A` because it is already exists!"));
    agent.AddTransition(0, 1);
    EXPECT_TRUE(Logged("Transition from `A` to `B already exists!"));
    agent.RemoveTransition(0, 1);
    EXPECT_TRUE(agent.ContainsTransition(0, 1));  // the duplicate remains
    agent.Clear();
    EXPECT_EQ(agent.StateCount(), 0);
    EXPECT_EQ(agent.CurrentState(), nullptr);
    // Clear empties the machine at once; the child objects are checked after a step.
    world.Step();
    EXPECT_EQ(agent.Object().Transform().ChildCount(), 0);
}

}  // namespace
