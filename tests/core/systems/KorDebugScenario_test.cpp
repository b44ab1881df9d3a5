/*
 * Checks that KorDebugScenario reports on the systems it runs. Its scene object carries a summary
 * in its name, and each system has a separate timing record for each phase it takes part in. Work
 * takes part in initialization and execution and Idle in execution only, which keeps the two
 * counts apart. The tests read the records after running phases, switching systems off, pausing
 * and stepping the world's frame.
 */
#include "core/systems/KorDebugScenario.h"

#include <gtest/gtest.h>
#include <regex>

#include "core/engine/EngineFixture.h"
#include "platform/scene/World.h"

using namespace Korvel::Core;
using namespace CoreTest;

namespace {

class Work : public ISystem, public IExecuteSystem, public IInitializeSystem {
public:
    void Execute() override { ++executed; }
    void Initialize() override { ++initialized; }
    int executed = 0;
    int initialized = 0;
};

class Idle : public ISystem, public IExecuteSystem {
public:
    void Execute() override { ++executed; }
    int executed = 0;
};

using DebugScenarioTest = EngineTest;

TEST_F(DebugScenarioTest, NamesItsObjectWithTheSummary) {
    KorDebugScenario scenario("Gameplay");
    ASSERT_NE(scenario.Object(), nullptr);
    EXPECT_EQ(scenario.Object()->Name(), "Gameplay (0 ini, 0 exe, 0 ms)");
    EXPECT_EQ(scenario.Object()->Get<KorDebugScenarioBehaviour>()->Scenario(), &scenario);

    scenario.Add<Work>();
    scenario.Add<Idle>();
    scenario.Execute();
    // Both systems execute but only Work initializes, hence 1 and 2. The time varies from run to
    // run, so just its form is matched: digits with up to three decimals.
    const std::regex format(R"(Gameplay \(1 ini, 2 exe, \d+(\.\d{1,3})? ms\))");
    EXPECT_TRUE(std::regex_match(scenario.Object()->Name(), format)) << scenario.Object()->Name();
}

TEST_F(DebugScenarioTest, TimesEachSystemAndSkipsSwitchedOffOnes) {
    KorDebugScenario scenario("Timed");
    Work& work = scenario.Add<Work>();
    Idle& idle = scenario.Add<Idle>();
    // Switches off one system in one phase. Its record stays, with a count of 0.
    scenario.FindExecuteInfo(idle)->isActive = false;
    for (int i = 0; i < 3; ++i) {
        scenario.Execute();
    }
    scenario.Initialize();
    EXPECT_EQ(work.executed, 3);
    EXPECT_EQ(idle.executed, 0);
    const KorSystemInfo& info = *scenario.FindExecuteInfo(work);
    EXPECT_EQ(info.Count(), 3);
    EXPECT_LE(info.MinDuration(), info.MaxDuration());
    EXPECT_DOUBLE_EQ(info.AverageDuration(), info.AccumulatedDuration() / 3);
    // A partial match, so the name may carry more than the bare type name.
    EXPECT_NE(info.Name().find("Work"), std::string::npos) << info.Name();
    EXPECT_EQ(scenario.FindInitializeInfo(work)->Count(), 1);
    EXPECT_EQ(scenario.FindExecuteInfo(idle)->Count(), 0);

    // Pausing stops the whole walk, whatever the flags of the single records say.
    scenario.isPaused = true;
    scenario.Execute();
    EXPECT_EQ(work.executed, 3);

    scenario.isPaused = false;
    scenario.Remove(work);
    EXPECT_EQ(scenario.FindExecuteInfo(work), nullptr);
    EXPECT_EQ(scenario.ExecuteInfos().size(), 1u);
}

TEST_F(DebugScenarioTest, AveragesRestartOnTheResetFrames) {
    KorDebugScenario::avgResetDuration = AvgResetDuration::Always;
    KorDebugScenario scenario("Reset");
    Work& work = scenario.Add<Work>();
    scenario.Execute();
    scenario.Execute();
    // The reset happens at most once in a frame, so the second Execute adds to the first.
    EXPECT_EQ(scenario.FindExecuteInfo(work)->Count(), 2) << "once per frame";
    // Moves on to a new frame; the next Execute clears the count of 2 and then counts itself,
    // giving 1.
    world.Step();
    scenario.Execute();
    EXPECT_EQ(scenario.FindExecuteInfo(work)->Count(), 1) << "every frame restarts";
}

TEST_F(DebugScenarioTest, NestedDebugScenarioHangsBelow) {
    auto outer = std::make_shared<KorDebugScenario>("Outer");
    auto inner = std::make_shared<KorDebugScenario>("Inner");
    outer->Add(inner);
    // Adding a debug scenario to another also moves its object below the outer one's in the scene.
    EXPECT_EQ(inner->Object()->Parent(), outer->Object());
    EXPECT_EQ(outer->ExecuteInfos().size(), 1u);
}

}  // namespace
