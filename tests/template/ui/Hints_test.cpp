// The small animated widgets: the cross-hair's recoil and the two hand hints, stepped
// by the frame loop.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "support/EngineDriver.h"
#include "support/GameTest.h"
#include "template/ui/ingame/CrossChair.h"
#include "template/ui/lobby/TutorialDragToMove.h"
#include "template/ui/lobby/TutorialTapToPlay.h"

using namespace Tovrik;

namespace {

using HintsTest = TestSupport::GameTest;

TEST_F(HintsTest, TheCrossHairRecoilsOutAndComesBackAlongItsCurve) {
    Platform::SceneObject& object = world.Create("CrossChair");
    object.AddComponent<Platform::Widget>();
    auto& cross = object.AddComponent<CrossChair>();
    // A linear curve makes the position at any time plain arithmetic, which the half-way checks
    // below rely on.
    cross.animationCurve = Platform::AnimationCurve::Linear(0, 0, 1, 1);
    cross.animationTime = 0.5f;
    Platform::SceneObject& left = world.Create("Left", &object.Transform());
    Platform::SceneObject& right = world.Create("Right", &object.Transform());
    // Each item holds a transform, its resting position and its position at full recoil.
    cross.items = {{&left.Transform(), {-10, 0, 0}, {-30, 0, 0}},
                   {&right.Transform(), {10, 0, 0}, {40, 0, 0}}};
    world.Step();

    cross.ShotAnimation();
    // The recoil is applied inside the call, without waiting for a frame; only the way back is
    // animated.
    EXPECT_EQ(left.Transform().LocalPosition(), glm::vec3(-30, 0, 0));
    EXPECT_EQ(right.Transform().LocalPosition(), glm::vec3(40, 0, 0));
    world.StepSeconds(0.25f);
    // Half of the 0.5 seconds has passed, so each side is half-way home: from -30 to -10 gives
    // -20, and from 40 to 10 gives 25. The tolerances are 4% of each distance, as the time moves
    // in whole frames.
    EXPECT_NEAR(left.Transform().LocalPosition().x, -20.0f, 0.8f);
    EXPECT_NEAR(right.Transform().LocalPosition().x, 25.0f, 1.2f);
    // This brings the total to 0.55 seconds, past the end, where the positions must be exact and
    // not merely near.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(cross.IsAnimating());
    EXPECT_EQ(left.Transform().LocalPosition(), glm::vec3(-10, 0, 0));
    EXPECT_EQ(right.Transform().LocalPosition(), glm::vec3(10, 0, 0));
}

TEST_F(HintsTest, TruncationCapsEachComponentFromAboveOnly) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // The cap works on each component and not on the vector's length: 20 becomes 12 while 5 stays.
    // Large negative values such as -100 pass unchanged, so the result can be far longer than the
    // limit.
    for (const Case c : {Case{{20, 5, -30}, {12, 5, -30}}, Case{{12, 12.5f, 0}, {12, 12, 0}},
                         Case{{-100, -100, -100}, {-100, -100, -100}}}) {
        EXPECT_EQ(TutorialDragToMove::Truncate(c.in, 12.0f), c.out);
    }
}

TEST_F(HintsTest, TheDragHandSteersToItsWayPointsInTurnAndKeepsReturningToASingleOne) {
    Platform::SceneObject& object = world.Create("Drag");
    Platform::SceneObject& hand = world.Create("Hand", &object.Transform());
    Platform::SceneObject& a = world.Create("A", &object.Transform());
    Platform::SceneObject& b = world.Create("B", &object.Transform());
    a.Transform().LocalPosition({100, 0, 0});
    b.Transform().LocalPosition({-100, 0, 0});
    // The component is configured while inactive so that it starts with its pivot and way points
    // already set.
    object.SetActive(false);
    auto& drag = object.AddComponent<TutorialDragToMove>();
    drag.handPivot = &hand.Transform();
    drag.wayPoints = {&a.Transform(), &b.Transform()};
    drag.maxVelocity = drag.maxSpeed = drag.maxForce = 400.0f;
    drag.mass = 1.0f;
    drag.arriveDistance = 20.0f;
    object.SetActive(true);

    bool reachedA = false;
    // The frame limit ends the loop if the hand never arrives; the index checks afterwards then
    // fail instead of the test hanging.
    for (int i = 0; i < 600 && drag.Index() == 0; ++i) {
        world.Step();
        // Overwritten on each frame, so the value left is the one from the frame in which the
        // index moved on. It shows that the switch happened within arriveDistance of A.
        reachedA = glm::distance(hand.Transform().LocalPosition(), glm::vec3(100, 0, 0)) < 20.0f;
    }
    EXPECT_TRUE(reachedA);
    EXPECT_EQ(drag.Index(), 1);
    // A and B lie 200 units apart, so this leg gets more frames than the first.
    for (int i = 0; i < 900 && drag.Index() == 1; ++i) {
        world.Step();
    }
    EXPECT_EQ(drag.Index(), 0);  // past the last point, the first again

    drag.wayPoints = {&a.Transform()};
    for (int i = 0; i < 600; ++i) {
        world.Step();
        // With one way point, the step past the last leads back to index 0, so the index must not
        // leave 0 on any frame.
        ASSERT_EQ(drag.Index(), 0);
    }
    // The bound is wide because the hand may overshoot the point and swing back; it only shows
    // that the hand stays around it.
    EXPECT_LT(glm::distance(hand.Transform().LocalPosition(), glm::vec3(100, 0, 0)), 150.0f);
}

TEST_F(HintsTest, TheTapHandTapsReleasesWithAFadingWaveAndPausesInACycle) {
    world.Create("Engine").AddComponent<TestSupport::EngineDriver>();  // ticks the task lists
    Platform::SceneObject& object = world.Create("Tap");
    Platform::SceneObject& hand = world.Create("Hand", &object.Transform());
    Platform::SceneObject& waveObject = world.Create("Wave", &object.Transform());
    auto& wave = waveObject.AddComponent<Platform::Sprite>();
    auto& tap = object.AddComponent<TutorialTapToPlay>();
    tap.handPivot = &hand.Transform();
    tap.handWave = &wave;
    tap.rotationDuration = 0.5f;
    tap.fromRotation = {0, 0, 0};
    tap.toRotation = {0, 0, 40};
    tap.rotationCurve = Platform::AnimationCurve::Linear(0, 0, 1, 1);
    tap.fromScale = {1, 1, 1};
    tap.toScale = {3, 3, 3};
    world.Step();  // the cycle is built before the first frame

    const auto angle = [&] {
        // Angles may be reported from 0 to 360, so a hand slightly below zero would read as about
        // 359. Mapping 359 to -1 keeps the comparison with 0 meaningful.
        const float z = hand.Transform().LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    world.StepSeconds(0.25f);
    EXPECT_NEAR(angle(), 20.0f, 2.0f);  // half-way down
    world.StepSeconds(0.25f);
    EXPECT_NEAR(angle(), 40.0f, 2.0f);
    world.StepSeconds(0.25f);  // releasing: the hand goes back, the wave grows and fades
    EXPECT_NEAR(angle(), 20.0f, 2.5f);
    // Half-way through the release the scale is midway between 1 and 3, and the wave has lost half
    // its opacity.
    EXPECT_NEAR(waveObject.Transform().LocalScale().x, 2.0f, 0.2f);
    EXPECT_NEAR(wave.Alpha(), 0.5f, 0.1f);
    // The clock reaches 1.25 seconds, past the 0.5 for the tap and the 0.5 for the release.
    world.StepSeconds(0.5f);  // released, then resting
    EXPECT_NEAR(angle(), 0.0f, 1.0f);
    world.StepSeconds(0.5f);  // the pause over, the next tap is half-way down
    // Only a lower bound, since the test doesn't set the length of the pause and so can't name the
    // exact angle.
    EXPECT_GT(angle(), 10.0f);
}

}  // namespace
