/*
 * Runs the pole tweens on four bare objects under one parent and reads their local positions
 * partway and at the end. The tests differ in what happens to a running tween: a second Show
 * finishes it first, while Hide abandons it where it stands.
 */
#include "gameplay/skills/PoleAnimator.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/TestWorld.h"

namespace {

class PoleAnimatorTest : public TestSupport::WorldTest {
protected:
    PoleAnimatorTest() {
        parent = &world.Create("Spike").Transform();
        for (int i = 0; i < 4; ++i) {
            world.Create("Pole", parent);
        }
    }
    [[nodiscard]] float PoleY(int aIndex) const {
        return parent->GetChild(aIndex).LocalPosition().y;
    }

    Platform::Transform* parent;
};

TEST_F(PoleAnimatorTest, ShowSpreadsThePolesEvenlyFromTheOrigin) {
    PoleAnimator poles(*parent);
    poles.Show(2.0f, 1.0f, {0, 1, 0});
    world.StepSeconds(0.5f);
    // The bounds are wide on purpose: they show movement under way without fixing the easing
    // curve.
    EXPECT_GT(PoleY(3), 0.5f);
    EXPECT_LT(PoleY(3), 1.5f);
    world.StepSeconds(0.6f);
    // Pole i ends at i/4 of the length, so with length 2 the last stands at 1.5, not 2.
    const float expected[] = {0.0f, 0.5f, 1.0f, 1.5f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(PoleY(i), expected[i], 1e-4f) << "pole " << i;
    }
}

TEST_F(PoleAnimatorTest, ShowAgainCompletesTheRunningTweenFirst) {
    PoleAnimator poles(*parent);
    poles.Show(2.0f, 1.0f, {0, 1, 0});
    world.Step(2);
    // The second direction is x, so y still shows where the first tween ended.
    poles.Show(4.0f, 1.0f, {1, 0, 0});
    // The first tween ended at its end value; the new one starts from there.
    EXPECT_NEAR(PoleY(3), 1.5f, 1e-4f);
    world.StepSeconds(1.1f);
    EXPECT_NEAR(parent->GetChild(3).LocalPosition().x, 3.0f, 1e-4f);
}

TEST_F(PoleAnimatorTest, HideStopsWhereThePolesStandAndReportsEachRetract) {
    PoleAnimator poles(*parent);
    int retracted = 0;
    poles.OnHideComplete = [&] { ++retracted; };
    poles.Show(2.0f, 1.0f, {0, 1, 0});
    world.StepSeconds(0.5f);
    const float halfway = PoleY(3);
    poles.Hide(1.0f);
    world.Step();
    EXPECT_LT(PoleY(3), halfway);  // not completed to 1.5 before going back
    world.StepSeconds(1.1f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(PoleY(i), 0.0f, 1e-4f);
    }
    // One report per pole, including pole 0, whose place when shown is the origin itself.
    EXPECT_EQ(retracted, 4);
}

}  // namespace
