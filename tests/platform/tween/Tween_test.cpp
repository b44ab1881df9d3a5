/*
 * Runs tweens frame by frame in a test world and checks values, callbacks and handle state at
 * exact frames. A tween reads its start through a getter, writes through a setter as the world
 * steps, and then completes or is killed. The returned handle can be dropped without stopping the
 * tween, or kept to query and kill it. Steps are 1/60 s long, so durations translate directly into
 * frame counts. The last test makes its own worlds, to show that tweens do not carry over from one
 * to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

/// A float property and the tweens that move it.
class TweenTest : public TestSupport::WorldTest {
protected:
    // Both lambdas reach the fixture's value through this. Since the start comes from a getter,
    // the tween can read it later than the moment it is made.
    Tween ToValue(float aEnd, float aDuration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, aEnd,
                                 aDuration);
    }
    float value = 0.0f;
};

TEST_F(TweenTest, MovesWithTheDefaultEaseAndEndsExactlyAfterItsDuration) {
    Tween tween = ToValue(10.0f, 1.0f);
    EXPECT_EQ(tween.GetEase(), Ease::OutQuad);
    world.Step(30);  // half way: out-quad gives 0.75
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    EXPECT_TRUE(tween.IsActive());
    world.Step(30);
    // The last write is the end value itself and not the result of the curve, so the comparison is
    // exact. The halfway check needs a tolerance.
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, FromFormWritesTheStartAtOnceAndCountsFromTheNextFrame) {
    // A start different from the tween's 0 shows that FromTo writes before the first frame runs.
    value = 0.7f;
    Tween tween = Tweens::FromTo<float>([this](float v) { value = v; }, 0.0f, 1.0f, 0.25f)
                      .SetEase(Ease::Linear);
    EXPECT_EQ(value, 0.0f);
    world.Step(14);
    EXPECT_LT(value, 1.0f);
    world.Step(1);  // 15 frames of 1/60 s make the 0.25 s
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenTheWaitEnds) {
    // The wait takes 30 frames and the run another 30. The start is read after the wait, so
    // halfway through the run the value is 4 + (10 - 4) × 0.5 = 7. With a start read at creation
    // it would be 5.
    Tween tween = ToValue(10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    world.Step(15);
    EXPECT_EQ(value, 0.0f);
    value = 4.0f;  // moved by someone else during the wait
    world.Step(15);
    EXPECT_NEAR(value, 4.0f, 1e-3f);
    world.Step(15);  // half of the run
    EXPECT_NEAR(value, 7.0f, 1e-3f);
    world.Step(15);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndDropsTheCallback) {
    int calls = 0;
    Tween tween = ToValue(10.0f, 1.0f).OnComplete([&] { ++calls; });
    world.Step(30);
    const float atKill = value;
    tween.Kill();
    // Another 60 frames take the clock past the original end, where a tween still alive would have
    // written 10 and called back.
    world.Step(60);
    EXPECT_EQ(value, atKill);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);  // a dead tween stays dead
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(value, atKill);
}

TEST_F(TweenTest, KillCompletingWritesTheEndAndCallsBackOnce) {
    int calls = 0;
    Tween tween = ToValue(10.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++calls; });
    // Completing skips both the rest of the delay and the run: the end value is written and the
    // callback runs inside this call.
    tween.Kill(true);  // still waiting for its delay
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(calls, 1);
    tween.Kill(true);
    // 400 frames are about 6.7 s, more than the 5 s delay plus the 1 s run, so a second completion
    // would have shown by now.
    world.Step(400);
    EXPECT_EQ(calls, 1);
    Tween().Kill(true);  // an empty handle ignores it
}

TEST_F(TweenTest, SeveralTweensCompleteInTimeOrderAndTiesInStartOrder) {
    std::vector<std::string> order;
    float a = 0, b = 0, c = 0, d = 0;
    // The name is copied into the callback, which runs long after this lambda has returned. The
    // values are held by reference to locals that outlive the stepping below.
    auto start = [&](float& aValue, float aDuration, std::string aName) {
        Tweens::To<float>([&aValue] { return aValue; }, [&aValue](float v) { aValue = v; }, 1.0f,
                          aDuration)
            .OnComplete([&order, aName] { order.push_back(aName); });
    };
    start(a, 0.3f, "a");
    start(b, 0.1f, "b");
    start(c, 0.2f, "c");
    start(d, 0.1f, "d");
    // One call steps through all four endings. Tweens b and d both last 0.1 s and finish together,
    // so their order comes from which was started first.
    world.Step(30);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "c", "a"}));
}

TEST_F(TweenTest, ACallbackMayStartTheNextTweenInTheSameHandle) {
    Tween tween;
    // The callback runs while the first tween is finishing and overwrites the very handle that
    // refers to it. Finishing the old tween must not touch the new one. The handle is declared on
    // its own first because the lambda captures it.
    tween =
        ToValue(1.0f, 0.1f).OnComplete([&] { tween = ToValue(0.0f, 0.1f).SetEase(Ease::Linear); });
    world.Step(6);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(tween.IsActive());
    world.Step(6);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreThePausedClock) {
    float scaled = 0.0f;
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    Tween unscaled = ToValue(1.0f, 0.5f).SetUpdate(true);
    EXPECT_TRUE(unscaled.IsUnscaled());
    // With the scale at 0, scaled time stands still while frames go on, so 30 steps still give the
    // unscaled tween its 0.5 s.
    Time::TimeScale(0.0f);
    world.Step(30);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ATweenOfADestroyedObjectStopsQuietly) {
    SceneObject& object = world.Create("Box");
    int calls = 0;
    Tween tween =
        DoLocalPosition(object.Transform(), glm::vec3(10, 0, 0), 1.0f).OnComplete([&] { ++calls; });
    world.Step(10);
    World::Destroy(object);
    // One frame after the destruction is enough for the tween to be inactive.
    world.Step(1);
    EXPECT_FALSE(tween.IsActive());
    world.Step(60);
    // Completing a tween whose object is gone must neither write to the transform nor call back.
    tween.Kill(true);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, VectorsColoursAndRotationsInterpolate) {
    SceneObject& object = world.Create("Box");
    Transform& t = object.Transform();
    glm::vec4 colour(1, 0, 0, 1);
    glm::vec2 size(0, 0);
    // This form is given its start as well as its end and writes the start at once, which the next
    // line checks before a frame has run.
    DoLocalScale(t, glm::vec3(0), glm::vec3(2, 4, 6), 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(t.LocalScale(), glm::vec3(0));
    DoLocalRotation(t, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<glm::vec4>([&] { return colour; }, [&](const glm::vec4& c) { colour = c; },
                          glm::vec4(0, 0, 1, 0), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<glm::vec2>([&] { return size; }, [&](const glm::vec2& s) { size = s; },
                          glm::vec2(100, 50), 1.0f)
        .SetEase(Ease::Linear);
    world.Step(30);
    EXPECT_NEAR(t.LocalScale().y, 2.0f, 1e-3f);
    // The rotation turns at an even rate, so half of the time gives half of the 90 degrees.
    EXPECT_NEAR(glm::degrees(glm::angle(t.LocalRotation())), 45.0f, 0.1f);
    EXPECT_NEAR(colour.r, 0.5f, 1e-3f);
    EXPECT_NEAR(colour.b, 0.5f, 1e-3f);
    EXPECT_NEAR(size.x, 50.0f, 1e-2f);
    world.Step(30);
    EXPECT_EQ(colour, glm::vec4(0, 0, 1, 0));
    EXPECT_NEAR(glm::degrees(glm::angle(t.LocalRotation())), 90.0f, 0.01f);
}

TEST(TweenRuntimeTest, ANewRuntimeDropsTheOldTweensAndItsOwnStillRun) {
    float value = 0.0f;
    int calls = 0;
    auto toValue = [&value](float aEnd, float aDuration) {
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, aEnd,
                                 aDuration);
    };
    {
        // The inner scope ends this world after 2 of the tween's 6 frames, while value and calls
        // live on outside to show what happens next.
        TestSupport::TestWorld world;
        toValue(5.0f, 0.1f).OnComplete([&] { ++calls; });
        world.Step(2);
    }
    const float left = value;
    EXPECT_LT(left, 5.0f);
    EXPECT_EQ(calls, 0);  // dropped, not completed
    TestSupport::TestWorld world;
    // Ten frames would be more than enough to finish the old tween if it had been carried over.
    world.Step(10);
    EXPECT_EQ(value, left);
    toValue(5.0f, 0.1f);
    world.Step(6);
    EXPECT_EQ(value, 5.0f);
}

}  // namespace
