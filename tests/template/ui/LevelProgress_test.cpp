/*
 * Checks the crystal bar: the count and maximum give a target progress, the shown progress moves
 * toward it frame by frame, and the fill width, label and stars follow. A test sets the maximum
 * and then the count, lets frames pass and reads the widgets. The stars keep their state between
 * counts and close at zero, so the order of calls matters. Separate tests cover the direct
 * setters, which skip the animation, and the sliding in and out.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "ScreenFixture.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "template/ui/LevelProgress.h"

using namespace Tovrik;

namespace {

/// A bar built in code: fill 20 units wide when empty and 420 when full, three stars.
class LevelProgressTest : public ScreenTest::ScreenFixture {
protected:
    LevelProgressTest() : bar(world.Create("Bar", &root.Transform()).AddComponent<LevelProgress>()) {
        bar.Object().AddComponent<Platform::Widget>();
        Platform::SceneObject& container = world.Create("Container", &bar.Transform());
        bar.container = &container.AddComponent<Platform::Widget>();
        bar.fill = &world.Create("Fill", &container.Transform()).AddComponent<Platform::Sprite>();
        bar.crystalLabel =
            &world.Create("Count", &container.Transform()).AddComponent<Platform::Label>();
        // Full and empty differ by 400 units, so the expected width is 20 + progress * 400; a
        // progress of 0.75 gives 320.
        bar.minFill = 20;
        bar.maxFill = 420;
        for (int i = 0; i < 3; ++i) {
            Platform::SceneObject& star = world.Create("Star", &container.Transform());
            // Stars start closed, so an open one was opened by the bar.
            star.SetActive(false);
            bar.stars.push_back(&star);
        }
    }
    [[nodiscard]] std::array<bool, 3> Stars() const {
        return {bar.stars[0]->ActiveSelf(), bar.stars[1]->ActiveSelf(), bar.stars[2]->ActiveSelf()};
    }
    // Long enough for the shown progress to reach its target and stop, which tests need before
    // they compare exact values.
    void Settle() { world.StepSeconds(3.0f); }

    LevelProgress& bar;
};

TEST_F(LevelProgressTest, StarsOpenStrictlyAboveTheirThresholds) {
    struct Case {
        int current, maximum;
        std::array<bool, 3> stars;
    };
    const Case cases[] = {
        {4, 12, {true, false, false}},   // 0.333 > 0.33
        {33, 100, {false, false, false}},  // 0.33 is not above 0.33
        {8, 12, {true, true, false}},    // 0.667
        {66, 100, {true, false, false}},   // 0.66 opens only the first
        {99, 100, {true, true, false}},  // 0.99 is not above 0.99
        {11, 12, {true, true, false}},
        {12, 12, {true, true, true}},
    };
    for (const Case& c : cases) {
        // Without this reset a star opened by one case would stay open in the next: 33 of 100
        // would still show the star from 4 of 12.
        bar.CurrentCrystals(0);  // closes every star
        bar.MaxCrystals(c.maximum);
        bar.CurrentCrystals(c.current);
        Settle();
        EXPECT_EQ(Stars(), c.stars) << c.current << "/" << c.maximum;
        EXPECT_EQ(bar.crystalLabel->Text(),
                  std::to_string(c.current) + "/" + std::to_string(c.maximum));
    }
}

TEST_F(LevelProgressTest, StarsNeverCloseExceptAtCountZero) {
    bar.MaxCrystals(12);
    bar.CurrentCrystals(12);
    Settle();
    bar.CurrentCrystals(1);  // fewer crystals: the bar drops, the stars stay
    Settle();
    EXPECT_EQ(Stars(), (std::array<bool, 3>{true, true, true}));
    // One crystal of twelve gives 20 + 33.33, cut to 53 whole units.
    EXPECT_EQ(bar.fill->Width(), std::trunc(20 + 400.0f / 12));
    bar.CurrentCrystals(0);
    // Read without letting any frame pass, because a count of zero bypasses the animation.
    EXPECT_EQ(Stars(), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(bar.DisplayProgress(), 0.0f);
    EXPECT_EQ(bar.fill->Width(), 20.0f);  // emptied at once
}

TEST_F(LevelProgressTest, ShownProgressLerpsAtFourTimesFrameTimeAndSnaps) {
    bar.MaxCrystals(10);
    bar.CurrentCrystals(5);
    world.Step();
    const float t = 4.0f * TestSupport::TestWorld::FRAME;
    // The first frame covers the fraction t of the way from 0 to 0.5.
    EXPECT_FLOAT_EQ(bar.DisplayProgress(), 0.5f * t);
    world.Step();
    // The second frame covers the same fraction of what is left: the old value is weighted with 1
    // - t and the target with t.
    EXPECT_NEAR(bar.DisplayProgress(), 0.5f * t * (1 - t) + 0.5f * t, 1e-6f);
    // The fill follows, truncated toward zero to whole units.
    EXPECT_EQ(bar.fill->Width(), std::trunc(20 + bar.DisplayProgress() * 400));
    Settle();
    EXPECT_FALSE(bar.IsAnimating());
    // Exact equality holds only because of the final snap; steps that each cover a fraction of the
    // remaining way would merely come close.
    EXPECT_EQ(bar.DisplayProgress(), 0.5f);
    EXPECT_EQ(bar.fill->Width(), 220.0f);
}

TEST_F(LevelProgressTest, NoMaximumMeansAnEmptyBarNoStarsAndZeroOfZero) {
    bar.MaxCrystals(0);
    bar.CurrentCrystals(0);
    Settle();
    bar.CurrentCrystals(3);  // crystals counted with no maximum known
    Settle();
    // With a maximum of zero there is nothing to divide by, so the progress stays 0 however many
    // crystals are counted.
    EXPECT_EQ(bar.Progress(), 0.0f);
    EXPECT_EQ(bar.DisplayProgress(), 0.0f);
    EXPECT_EQ(bar.fill->Width(), 20.0f);
    EXPECT_EQ(Stars(), (std::array<bool, 3>{false, false, false}));
    bar.CurrentCrystals(0);
    EXPECT_EQ(bar.crystalLabel->Text(), "0/0");
}

TEST_F(LevelProgressTest, ProgressSetsTargetAndShownAtOnce) {
    bar.Progress(0.75f);
    EXPECT_EQ(bar.DisplayProgress(), 0.75f);
    EXPECT_EQ(bar.fill->Width(), 320.0f);
    bar.OpenStars(2);
    // OpenStars counts from one and opens just that star, not the ones before it; zero closes all.
    // The closed first star also shows that setting Progress to 0.75 opens none by itself.
    EXPECT_EQ(Stars(), (std::array<bool, 3>{false, true, false}));
    bar.OpenStars(0);
    EXPECT_EQ(Stars(), (std::array<bool, 3>{false, false, false}));
}

TEST_F(LevelProgressTest, ShowSlidesInAndHideSlidesOutThenDeactivates) {
    bar.Show(true);
    // Show(true) puts the container at its starting point at once, transparent and 60 units up,
    // before any frame runs.
    EXPECT_EQ(bar.container->Alpha(), 0.0f);
    EXPECT_EQ(bar.container->Transform().LocalPosition(), glm::vec3(0, 60, 0));
    world.StepSeconds(0.3f);
    EXPECT_EQ(bar.container->Alpha(), 1.0f);
    EXPECT_EQ(bar.container->Transform().LocalPosition(), glm::vec3(0));
    bar.Show(false);
    world.StepSeconds(0.1f);
    // A third of the way through the 0.3 seconds the object must still be active, since switching
    // it off early would cut the slide short.
    EXPECT_TRUE(bar.Object().ActiveSelf());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(bar.Object().ActiveSelf());
    EXPECT_EQ(bar.container->Transform().LocalPosition(), glm::vec3(0, 60, 0));
}

}  // namespace
