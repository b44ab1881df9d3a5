/*
 * Tests the overlay of health bars, which are handed out as integer handles into a pool and drawn
 * as a fill with a second fill trailing behind it. Most tests request a bar, set values through
 * the controller or on the item itself, and read back widths and colours. A value set on the item
 * moves both fills at once, whereas an update through the controller lets the trailing one slide.
 * Blinking is decided when a value is set and then runs on as frames are stepped.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "platform/ui/Sprite.h"
#include "template/ui/hud/HealthBarController.h"

using namespace Tovrik;

namespace {

/// The game's health-bar overlay, shown.
class HealthBarTest : public ScreenTest::ScreenFixture {
protected:
    HealthBarTest() : bars(menu.Create<HealthBarController>()) {
        bars.Show();
        // Lets the view finish fading in before a test starts.
        world.StepSeconds(0.3f);
    }
    [[nodiscard]] HealthBarItem& Bar(int aIndex) const { return *bars.View()->Bar(aIndex); }
    [[nodiscard]] float FillWidth(int aIndex) const { return Bar(aIndex).fill->Width(); }
    [[nodiscard]] float TrailWidth(int aIndex) const { return Bar(aIndex).previousFill->Width(); }
    [[nodiscard]] glm::vec4 Background(int aIndex) const { return Bar(aIndex).background->Color(); }

    HealthBarController& bars;
};

TEST_F(HealthBarTest, HandlesArePooledIndicesHandedOutAgainAfterRelease) {
    EXPECT_EQ(bars.RequestBar(HealthBarKind::Player), 0);
    EXPECT_EQ(bars.RequestBar(HealthBarKind::Enemy), 1);
    EXPECT_TRUE(Bar(0).Object().ActiveSelf());
    bars.ReleaseBar(0);
    EXPECT_FALSE(Bar(0).Object().ActiveSelf());
    // The freed index 0 is used before the pool grows, and the bar takes the kind now asked for.
    // With 0 and 1 both taken, the next request makes index 2.
    EXPECT_EQ(bars.RequestBar(HealthBarKind::Enemy), 0);
    EXPECT_EQ(Bar(0).Kind(), HealthBarKind::Enemy);
    EXPECT_TRUE(Bar(0).Object().ActiveSelf());
    EXPECT_EQ(bars.RequestBar(HealthBarKind::Player), 2);
    EXPECT_EQ(bars.View()->BarCount(), 3);

    // Handles outside the pool are ignored by every operation.
    for (const int handle : {-1, 3, 100}) {
        // The pool holds 0 to 2, so the handles tried are one below it, one just past its end and
        // one far outside. None of them may add a bar or log anything.
        bars.ReleaseBar(handle);
        bars.SetPosition(handle, {1, 2, 0});
        bars.UpdateBar(handle, 0.1f, {1, 2, 0});
        bars.UpdateBarWorld(handle, 0.1f, {1, 2, 0});
    }
    EXPECT_EQ(bars.View()->BarCount(), 3);
    world.Step();
    EXPECT_TRUE(log.Empty()) << log.Joined();
}

TEST_F(HealthBarTest, TheFillIsOffsetPlusTheRoundedShareOfTheWidth) {
    const int bar = bars.RequestBar(HealthBarKind::Enemy);
    struct Case {
        float value, maxValue, width;
    };
    // An empty bar is 16 wide and a full one 184, so the width is 16 plus the rounded share of
    // 168: a half gives 16 + 84 = 100, and 1 of 3 gives 16 + 56 = 72.
    const Case cases[] = {{0.5f, 1, 100}, {0, 1, 16}, {1, 1, 184}, {50, 100, 100}, {1, 3, 72}};
    for (const Case& c : cases) {
        Bar(bar).MaxValue(c.maxValue);
        Bar(bar).Value(c.value);
        EXPECT_EQ(FillWidth(bar), c.width) << c.value << " of " << c.maxValue;
        // The trail matches at once even when the value falls, as from 0.5 to 0, because setting
        // the item's value does not slide.
        EXPECT_EQ(TrailWidth(bar), c.width) << c.value << " of " << c.maxValue;
    }
}

TEST_F(HealthBarTest, ALoweredValueJumpsTheFillWhileTheTrailingFillSlidesDown) {
    const int bar = bars.RequestBar(HealthBarKind::Enemy);
    bars.UpdateBar(bar, 0.5f, {10, 20, 0});
    EXPECT_EQ(Bar(bar).Position(), glm::vec3(10, 20, 0));
    EXPECT_EQ(FillWidth(bar), 100.0f);
    // The bar was full when requested, so the trail is still at 184 while the fill has dropped to
    // 100.
    EXPECT_EQ(TrailWidth(bar), 184.0f);
    // Short enough to catch the trail partway between the two widths.
    world.StepSeconds(0.125f);
    EXPECT_GT(TrailWidth(bar), 100.0f);
    EXPECT_LT(TrailWidth(bar), 184.0f);

    // The same value again only moves the bar; the slide goes on undisturbed.
    const float midway = TrailWidth(bar);
    bars.UpdateBar(bar, 0.5f, {30, 40, 0});
    EXPECT_EQ(Bar(bar).Position(), glm::vec3(30, 40, 0));
    EXPECT_EQ(TrailWidth(bar), midway);
    EXPECT_TRUE(Bar(bar).IsAnimating());
    world.StepSeconds(0.15f);
    // After 0.275 s in all the trail has met the fill exactly and the slide is over.
    EXPECT_EQ(TrailWidth(bar), 100.0f);
    EXPECT_FALSE(Bar(bar).IsAnimating());
}

TEST_F(HealthBarTest, OnlyPlayerBarsSetBelowAFifthBlink) {
    struct Case {
        HealthBarKind kind;
        float value;
        bool blinks;
    };
    // The limit itself is outside: 0.2 does not blink, while 0.15 and an empty bar do, and an
    // enemy's bar never does.
    const Case cases[] = {{HealthBarKind::Player, 0.15f, true},
                          {HealthBarKind::Enemy, 0.15f, false},
                          {HealthBarKind::Player, 0.2f, false},
                          {HealthBarKind::Player, 0.0f, true}};
    for (const Case& c : cases) {
        const int bar = bars.RequestBar(c.kind);
        // The released bar is handed out again for the next case, so it is filled first, which
        // ends any blinking left over and restores the default colour.
        bars.UpdateBar(bar, 1.0f, {0, 0, 0});
        bars.UpdateBar(bar, c.value, {0, 0, 0});
        EXPECT_EQ(Bar(bar).IsBlinking(), c.blinks) << c.value;
        const glm::vec4 before = Background(bar);
        EXPECT_EQ(before, Bar(bar).defaultColor);
        world.StepSeconds(0.3f);
        // Covers both outcomes: a blinking bar must have changed colour after 0.3 s, and any other
        // must have kept it.
        EXPECT_EQ(Background(bar) != before, c.blinks) << c.value;
        bars.ReleaseBar(bar);
    }
}

TEST_F(HealthBarTest, BlinkingStartsAndStopsOnlyWhenAValueIsSet) {
    const int bar = bars.RequestBar(HealthBarKind::Player);
    HealthBarItem& item = Bar(bar);
    item.SetValue(0.1f);
    ASSERT_TRUE(item.IsBlinking());
    // The background steps through the colours, one each blink interval, round and round.
    std::vector<glm::vec4> seen;
    for (int i = 0; i < 2 * static_cast<int>(item.blinkColors.size()); ++i) {
        // The extra 0.01 s takes each wait just past the interval, so every reading falls after
        // one more colour change.
        world.StepSeconds(item.blinkInterval + 0.01f);
        seen.push_back(Background(bar));
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The first change goes to the second colour, hence the + 1; with three colours the
        // indices seen would be 1, 2, 0, 1, 2, 0.
        EXPECT_EQ(seen[i], item.blinkColors[(i + 1) % item.blinkColors.size()]) << i;
    }
    // A new maximum changes no flag: 0.1 of 0.2 is half, yet the bar still blinks ...
    item.MaxValue(0.2f);
    EXPECT_TRUE(item.IsBlinking());
    // ... a set value does: back to the default colour at once.
    item.Value(0.19f);
    // 0.19 of the new maximum 0.2 is 95 percent, well above a fifth.
    EXPECT_FALSE(item.IsBlinking());
    EXPECT_EQ(Background(bar), item.defaultColor);
}

TEST_F(HealthBarTest, TheViewFadesOutThenDeactivatesAndFadesBackIn) {
    bars.Hide();
    world.StepSeconds(0.3f);
    EXPECT_FALSE(bars.View()->Object().ActiveSelf());
    bars.Show();
    // The view has to be active again for the fade to be seen, so it is switched on at once with
    // an alpha of 0 and then brought up to 1.
    EXPECT_TRUE(bars.View()->Object().ActiveSelf());
    EXPECT_EQ(bars.View()->Alpha(), 0.0f);
    world.StepSeconds(0.3f);
    EXPECT_EQ(bars.View()->Alpha(), 1.0f);
}

}  // namespace
