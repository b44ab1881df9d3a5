/*
 * Steps a small figure with an `Animator` through simulated frames and checks its state, its pose
 * and the calls its clips make. `FigureController` builds the clips, states and transitions, and
 * `SetUp` hangs them on a figure with one child arm. A test sets parameters or plays a state by
 * name, steps the world, then reads the state name, the arm's angle or the figure's scale. Changes
 * show only after a step, so the order of set, step and check matters.
 */
#include "platform/render/Animator.h"

#include <gtest/gtest.h>
#include <memory>

#include "platform/base/Diagnostics.h"
#include "platform/render/AnimationEvents.h"
#include "platform/time/Time.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

namespace {

using Platform::AnimationClip;
using Platform::Animator;
using Platform::AnimatorController;
using Mode = AnimatorController::ConditionMode;
using Type = AnimatorController::ParameterType;

// Outlives the single test, so `SetUp` empties it before each one.
TestSupport::Recorder g_calls;

/// A booster-like receiver: its "Boost" clip calls `AddForce` at the kick frame.
class Kicker final : public Platform::Component {
public:
    // The frame number goes into the entry, so a test can check when the call came as well as that
    // it came.
    void AddForce() { g_calls.Add("AddForce@" + std::to_string(Platform::Time::FrameCount())); }
};

std::shared_ptr<AnimationClip> Clip(std::string aName, float aLength, bool aLoop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(aName);
    clip->length = aLength;
    clip->loop = aLoop;
    return clip;
}

/// "Idle" (looping, arm at rest), "Hammer" (arm swings down over 0.5 s, then back to
/// Idle), "Boost" (kick event at 0.26 s); parameters of every kind.
std::shared_ptr<AnimatorController> FigureController() {
    auto idle = Clip("Idle", 1.0f, true);
    // One key makes a constant curve: Idle holds the arm at 0, which is what the swing test reads
    // after Hammer has ended.
    idle->curves.push_back({"Arm", AnimationClip::Property::LocalEulerAngles, {{0, {0, 0, 0}}}});
    auto hammer = Clip("Hammer", 0.5f);
    hammer->curves.push_back(
        {"Arm", AnimationClip::Property::LocalEulerAngles, {{0, {0, 0, 0}}, {0.5f, {90, 0, 0}}}});
    auto boost = Clip("Boost", 0.5f);
    // At 60 frames a second 0.26 s is 15.6 frames, clear of a frame boundary, so rounding cannot
    // shift the event to a neighbouring frame.
    boost->events.push_back({0.26f, "AddForce"});
    auto wide = Clip("Wide", 1.0f, true);
    // Wide and Narrow differ only in their x scale, 2 against 1, so the blend weight can be read
    // straight off the figure.
    wide->curves.push_back({"", AnimationClip::Property::LocalScale, {{0, {2, 1, 1}}}});
    auto narrow = Clip("Narrow", 1.0f, true);
    narrow->curves.push_back({"", AnimationClip::Property::LocalScale, {{0, {1, 1, 1}}}});

    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Hammer", Type::Trigger},
                              {"Blend", Type::Float},
                              {"State", Type::Int},
                              {"Angry", Type::Bool}};
    // Leaves the blend fields at their defaults; only Smile fills them in below.
    auto state = [](std::string aName, Platform::AnimationClipPtr aClip) {
        AnimatorController::State result;
        result.name = std::move(aName);
        result.clip = std::move(aClip);
        return result;
    };
    // Narrow is the clip at blend 0 and Wide the one at blend 1, so x scale = 1 + blend.
    AnimatorController::State smile = state("Smile", narrow);
    smile.blendParameter = "Blend";
    smile.blendClip = wide;
    // Mood3 has no clip: a state must be able to take part in transitions without animating
    // anything.
    controller->states = {state("Idle", idle), state("Hammer", hammer), state("Boost", boost),
                          state("Mood3", nullptr), smile};
    controller->defaultState = "Idle";
    // Hammer returns to Idle without a condition, at exit time 1.0. That is a share of the clip,
    // not seconds: the swing test finds Idle again after about 0.55 s of a 0.5 s clip. Boost has
    // no way out of its own, so it stays current after its clip ends.
    controller->transitions = {
        {std::string(AnimatorController::ANY_STATE), "Hammer", {{"Hammer", Mode::If}}},
        {"Hammer", "Idle", {}, true, 1.0f},
        {"Idle", "Mood3", {{"State", Mode::Equals, 3}}},
        {"Mood3", "Idle", {{"State", Mode::NotEqual, 3}}},
        {"Idle", "Smile", {{"Angry", Mode::If}}},
    };
    return controller;
}

class AnimatorTest : public TestSupport::WorldTest {
protected:
    void SetUp() override {
        g_calls.Clear();
        // Registrations belong to the runtime, and each test has its own.
        Platform::AnimationEvents::Register<Kicker>("AddForce", &Kicker::AddForce);
        // The child's name must match the "Arm" path in the curves, or the swing would move
        // nothing the tests read. Each test gets a freshly built controller.
        figure = &world.Create("Figure");
        arm = &world.Create("Arm", &figure->Transform());
        animator = &figure->AddComponent<Animator>(FigureController());
    }
    float ArmAngle() const { return Platform::QuatToEuler(arm->Transform().LocalRotation()).x; }

    Platform::SceneObject* figure = nullptr;
    Platform::SceneObject* arm = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithParameterDefaults) {
    // No frame is stepped first: the default state and the parameter defaults must be readable as
    // soon as the component is added.
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->GetInteger("State"), 0);
    EXPECT_FALSE(animator->GetBool("Angry"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 0.0f);
}

TEST_F(AnimatorTest, TriggerPlaysTheSwingOnceAndReturnsToIdle) {
    world.Step(3);
    animator->SetTrigger("Hammer");
    world.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "Hammer");
    world.StepSeconds(0.25f);
    // The arm turns 90 degrees in 30 frames, 3 per frame, so a tolerance of 4 allows for one
    // frame's difference in when the state began.
    EXPECT_NEAR(ArmAngle(), 45.0f, 4.0f);  // half-way down
    world.StepSeconds(0.3f);               // past the end: back to idle, the trigger spent
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // A trigger still set would start Hammer again here, through the transition from any state.
    world.Step(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(ArmAngle(), 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, AnimationEventCallsTheNamedOperationOnItsFrame) {
    figure->AddComponent<Kicker>();
    world.Step(1);
    // Taken after the warm-up frame and right before `Play`, so the expected frame counts from the
    // start of Boost.
    const auto start = Platform::Time::FrameCount();
    animator->Play("Boost");
    // 30 frames cover the whole 0.5 s clip; comparing the full log then also shows that the event
    // fired just once.
    world.Step(30);
    // State time after frame k of the state is k/60: 0.26 s is first reached on frame 16.
    EXPECT_EQ(g_calls.Joined(), "AddForce@" + std::to_string(start + 16));
}

TEST_F(AnimatorTest, EventWithoutReceiverIsReportedNotFatal) {
    std::string warnings;
    // The sink writes to a local string by reference, so it must be taken off again before the
    // test returns.
    Platform::Diagnostics::SetSink([&](auto, std::string_view aText) { warnings += aText; });
    animator->Play("Boost");
    // 20 frames are 0.33 s, enough to pass the event at 0.26 s; the figure has no `Kicker` here.
    world.Step(20);
    Platform::Diagnostics::SetSink(nullptr);
    EXPECT_NE(warnings.find("AddForce"), std::string::npos);
}

TEST_F(AnimatorTest, IntegerAndBoolParametersDriveTransitions) {
    animator->SetInteger("State", 3);
    world.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "Mood3");
    // Any value but 3 leaves Mood3, and it also keeps Idle from going straight back there.
    animator->SetInteger("State", 1);
    world.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetBool("Angry", true);
    world.Step(1);
    EXPECT_EQ(animator->CurrentStateName(), "Smile");
}

TEST_F(AnimatorTest, BlendParameterMixesTheTwoClips) {
    animator->SetBool("Angry", true);
    animator->SetFloat("Blend", 0.5f);
    world.Step(2);
    EXPECT_NEAR(figure->Transform().LocalScale().x, 1.5f, 1e-4f);
    // Changed while Smile is playing: the weight has to be read again each frame, not fixed on
    // entry.
    animator->SetFloat("Blend", 1.0f);
    world.Step(1);
    EXPECT_NEAR(figure->Transform().LocalScale().x, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreReportedAndIgnored) {
    int warnings = 0;
    Platform::Diagnostics::SetSink([&](auto, std::string_view) { ++warnings; });
    animator->SetFloat("Speed", 2.0f);
    animator->SetFloat("Speed", 3.0f);  // reported once per name
    animator->SetFloat("State", 3.0f);  // an int parameter
    animator->Play("Nowhere");
    Platform::Diagnostics::SetSink(nullptr);
    // One for both "Speed" calls, one for "State" and one for "Nowhere".
    EXPECT_EQ(warnings, 3);
    EXPECT_EQ(animator->GetInteger("State"), 0);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsThePose) {
    animator->SetTrigger("Hammer");
    // 10 frames are about 0.17 s, in the middle of the swing, so an animator that kept running
    // would visibly change the angle in the next 10.
    world.Step(10);
    const float angle = ArmAngle();
    animator->Enabled(false);
    world.Step(10);
    EXPECT_FLOAT_EQ(ArmAngle(), angle);
}

}  // namespace

namespace {

/// An operation that destroys another animated object on the spot.
class Wrecker final : public Platform::Component {
public:
    Platform::Ref<Platform::SceneObject> victim;
    // Destroys within the call rather than at a later point in the frame, so the victim's animator
    // disappears while the event is still being handled.
    void Wreck() {
        if (victim) {
            Platform::World::DestroyImmediate(*victim);
        }
    }
};

TEST_F(AnimatorTest, EventMayDestroyAnotherAnimatedObjectAtOnce) {
    static bool registered = false;
    if (!registered) {
        Platform::AnimationEvents::Register<Wrecker>("AddForce", &Wrecker::Wreck);
        registered = true;
    }
    auto& other = world.Create("Other");
    other.AddComponent<Animator>(FigureController());
    // `Wreck` is registered under "AddForce", the name in the Boost clip, so the figure's own
    // animation sets off the destruction of the other object.
    figure->AddComponent<Wrecker>().victim = &other;
    animator->Play("Boost");
    world.Step(30);  // the kick destroys "Other" while animators are being advanced
    EXPECT_EQ(Platform::World::Find("Other"), nullptr);
}

}  // namespace
