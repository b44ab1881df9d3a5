/*
 * Runs the frame loop with chosen frame times and checks how many physics steps each frame takes,
 * in what order its stages run and how far the clocks move. Time left over after whole steps of
 * 0.02 s carries into the next frame, so each expected count depends on the frames before it. For
 * the order, hooks and a probe component write into one shared log, which is then compared as a
 * whole.
 */
#include <gtest/gtest.h>

#include "platform/app/FrameLoop.h"
#include "platform/routines/Routine.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

class FrameLoopTest : public TestSupport::WorldTest {};

TEST_F(FrameLoopTest, PhysicsStepsPerFrameFollowTheAccumulator) {
    struct Case {
        float frameTime;
        float timeScale;
        std::vector<int> steps;
    };
    // At 0.05 s the first frame takes 2 steps and leaves 0.01, so the second has 0.06 to spend and
    // takes 3. The time scale applies before the accumulator: 0.02 at half scale adds 0.01, which
    // gives a step every second frame.
    const Case cases[] = {
        {1.0f / 60.0f, 1.0f, {0, 1, 1, 1, 1, 1, 0, 1}},  // 5 steps every 6 frames
        {0.05f, 1.0f, {2, 3, 2, 3}},                     // 2.5 steps per frame
        {0.02f, 1.0f, {1, 1, 1}},
        {0.02f, 0.5f, {0, 1, 0, 1}},
        {0.1f, 0.0f, {0, 0}},
        {1.0f, 1.0f, {16, 17}},  // a long frame counts as a third of a second
    };
    for (const Case& c : cases) {
        // Each case needs its own world, because the lists assume that nothing is left over before
        // the first frame.
        TestSupport::TestWorld fresh;
        Time::TimeScale(c.timeScale);
        std::vector<int> steps;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            FrameLoop::RunFrame(c.frameTime);
            steps.push_back(FrameLoop::StepsLastFrame());
        }
        EXPECT_EQ(steps, c.steps) << "frame " << c.frameTime << " scale " << c.timeScale;
    }
}

TEST_F(FrameLoopTest, FiftyStepsMakeOneSecond) {
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        FrameLoop::RunFrame(1.0f / 60.0f);
        steps += FrameLoop::StepsLastFrame();
    }
    EXPECT_EQ(steps, 50);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.0, 1e-5);
}

/// Notes each phase, with the frame time each sees.
class PhaseProbe : public Component {
public:
    explicit PhaseProbe(std::vector<std::string>& aLog) : log(&aLog) {}
    void FixedUpdate() override { log->push_back("Fixed:" + std::to_string(Time::DeltaTime())); }
    void Update() override {
        log->push_back("Update:" + std::to_string(Time::DeltaTime()));
        // The routine never ends, so starting it on every update would add one more "Routine"
        // entry with each frame.
        if (!routineStarted) {
            routineStarted = true;
            StartRoutine(Tick());
        }
    }
    void LateUpdate() override { log->push_back("Late"); }
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            log->push_back("Routine");
        }
    }
    std::vector<std::string>* log;
    bool routineStarted = false;
};

TEST_F(FrameLoopTest, StagesRunInOrderAndFixedStepsSeeThePhysicsStep) {
    std::vector<std::string> log;
    FrameLoop::AddHook(FrameLoop::Stage::FrameStart, [&] { log.push_back("Input"); });
    FrameLoop::AddHook(FrameLoop::Stage::PhysicsStep, [&] {
        log.push_back(std::string("Physics:") + (Time::InFixedTimeStep() ? "in" : "out"));
    });
    FrameLoop::AddHook(FrameLoop::Stage::Tweens, [&] { log.push_back("Tweens"); });
    FrameLoop::HookId render =
        FrameLoop::AddHook(FrameLoop::Stage::Render, [&] { log.push_back("Render"); });
    world.Create("Probe").AddComponent<PhaseProbe>(log);

    // The first frame takes one step and leaves 0.005; the second then has 0.030, takes one and
    // leaves 0.010. The 0.005 frame further down brings that to 0.015, still short of a step.
    FrameLoop::RunFrame(0.025f);
    FrameLoop::RunFrame(0.025f);
    // "Routine" is missing from the first frame because the routine only reaches its first wait
    // there; afterwards it resumes between Update and the tweens.
    const std::vector<std::string> expected = {
        "Input",  "Fixed:0.020000", "Physics:in", "Update:0.025000", "Tweens",  "Late",   "Render",
        "Input",  "Fixed:0.020000", "Physics:in", "Update:0.025000", "Routine", "Tweens", "Late",
        "Render",
    };
    EXPECT_EQ(log, expected);

    FrameLoop::RemoveHook(render);
    log.clear();
    FrameLoop::RunFrame(0.005f);  // no physics step due
    EXPECT_EQ(log,
              (std::vector<std::string>{"Input", "Update:0.005000", "Routine", "Tweens", "Late"}));
}

TEST_F(FrameLoopTest, ClocksAdvance) {
    Time::TimeScale(0.5f);
    world.Step(10, 0.1f);
    EXPECT_EQ(Time::FrameCount(), 10u);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-6);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.5, 1e-6);
    EXPECT_NEAR(Time::DeltaTime(), 0.05f, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.1f, 1e-6);
}

}  // namespace
