/*
 * Drives the rate-us panel through taps and stepped time: stars are selected, the rating is
 * confirmed or put off, and the log, the panel's state and a count of next callbacks show the
 * outcome. Most waits sit just before or just after a delay, so they pin down when a step happens
 * as well as that it happens.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "settings/PanelFixture.h"
#include "template/ui/settings/StarButton.h"

using namespace Tovrik;

namespace {

class RateUsTest : public ScreenTest::PanelFixture {
protected:
    [[nodiscard]] RateUsView& View() const { return *rateUs.View(); }
    void TapStar(int aIndex) { Tap(*View().Star(aIndex)->Object().Get<UIButtonTrigger>()); }
    void TapRate() { Tap(*View().btnRate); }
    void Open() {
        // The callback is registered anew at each opening, so a test that opens the panel
        // repeatedly counts one call per round.
        rateUs.OnNext([this] { ++next; }).Show();
        world.StepSeconds(SETTLE);
    }
    // Draws the selection as one character per star, such as "***.." after a tap on index 2, so a
    // failure shows the whole row at once.
    [[nodiscard]] std::string Selection() const {
        std::string stars;
        for (int i = 0; i < RateUsView::STAR_COUNT; ++i) {
            stars += View().Star(i)->IsSelected ? '*' : '.';
        }
        return stars;
    }

    int next = 0;
};

TEST_F(RateUsTest, FiveStarsAreMadeFromTheTemplateIntervalApartWithTheirIndices) {
    const float interval = View().interval;
    for (int i = 0; i < RateUsView::STAR_COUNT; ++i) {
        const StarButton* star = View().Star(i);
        ASSERT_NE(star, nullptr) << i;
        EXPECT_EQ(star->Index, i);
        EXPECT_EQ(&star->Transform().Parent()->Object(), &View().container->Object());
        // The row is centred on its container: indices 0 to 4 give -2, -1, 0, 1 and 2 intervals,
        // with the middle star at 0.
        EXPECT_EQ(star->Transform().LocalPosition().x, (i - 2) * interval) << i;
        EXPECT_FALSE(star->sprStar->Object().ActiveSelf()) << i;
    }
    EXPECT_FALSE(View().starButtonTemplate->Object().ActiveSelf());
}

TEST_F(RateUsTest, ATapOnAStarSelectsItAndThoseBeforeIt) {
    Open();
    TapStar(2);
    EXPECT_EQ(Selection(), "***..");
    world.StepSeconds(0.3f);
    EXPECT_EQ(View().Star(2)->sprStar->Alpha(), 1.0f);
    TapStar(0);
    EXPECT_EQ(Selection(), "*....");
    world.StepSeconds(0.3f);
    EXPECT_FALSE(View().Star(1)->sprStar->Object().ActiveSelf());  // popped out
    TapStar(4);
    EXPECT_EQ(Selection(), "*****");
    EXPECT_EQ(View().SelectedStars(), 5);
}

TEST_F(RateUsTest, RatingWithoutAStarShowsTheNoticeAndThePanelStaysOpen) {
    Open();
    TapRate();
    EXPECT_TRUE(Up(*notice.View()));
    EXPECT_EQ(notice.View()->description->Text(), "Tap on a star to rate us :)");
    world.StepSeconds(2.0f);  // past the reveal of Maybe later
    EXPECT_TRUE(Up(View()));
    EXPECT_TRUE(rateUs.HasHandlers());
    EXPECT_TRUE(View().btnMaybeLater->Active());
    EXPECT_FALSE(Logged("Set rating"));
    EXPECT_EQ(next, 0);
    TapStar(3);  // the panel still answers
    EXPECT_EQ(Selection(), "****.");
}

TEST_F(RateUsTest, EveryRatingFromOneToFiveEndsAlikeWithTheWarningAndTheNextCallback) {
    // All rounds share one panel, so each also proves that the round before left no selection,
    // handler or pending call that disturbs the next.
    for (int stars = 1; stars <= 5; ++stars) {
        SCOPED_TRACE(stars);
        next = 0;
        log.Clear();
        Open();
        TapStar(stars - 1);
        TapRate();
        EXPECT_FALSE(rateUs.HasHandlers());
        const Platform::Sprite& smile = *View().sprSmile;
        EXPECT_TRUE(smile.Object().ActiveSelf());
        // The smiles are indexed by the number of stars and not by the star's index, so a tap on
        // index 4 shows entry 5.
        EXPECT_EQ(smile.SpriteName(), View().ratingSmiles[static_cast<std::size_t>(stars)]);
        // After the rating tap nothing is logged at 1.2 s, the rating is logged by 1.3 s, and the
        // callback has run by 1.6 s.
        world.StepSeconds(1.2f);
        EXPECT_TRUE(Up(View()));
        EXPECT_FALSE(Logged("Set rating"));
        world.StepSeconds(0.1f);
        EXPECT_TRUE(Logged("Set rating " + std::to_string(stars)));
        EXPECT_TRUE(Logged("System rating popup is not implemented yet!"));
        EXPECT_EQ(next, 0);
        world.StepSeconds(0.3f);
        EXPECT_EQ(next, 1);
        world.StepSeconds(2.0f);
        EXPECT_FALSE(Up(View()));
        EXPECT_FALSE(View().btnMaybeLater->Active());  // its reveal was called off
        EXPECT_EQ(next, 1);
        EXPECT_FALSE(Up(*notice.View()));
    }
}

TEST_F(RateUsTest, WithoutASmileForTheRatingTheFlowStillEnds) {
    // Three entries leave indices 0 to 2, so a rating of 5 finds no smile. The sprite must then
    // stay hidden while the rating and the callback go on as usual.
    View().ratingSmiles.resize(3);  // smiles for up to two stars
    Open();
    TapStar(4);
    TapRate();
    EXPECT_FALSE(View().sprSmile->Object().ActiveSelf());
    world.StepSeconds(1.6f);
    EXPECT_TRUE(Logged("Set rating 5"));
    EXPECT_EQ(next, 1);
}

TEST_F(RateUsTest, MaybeLaterShowsAfterTwoAndAHalfSecondsAndClosesThePanel) {
    Open();
    // Opening has used 0.8 s, so this step ends 2.4 s after the panel was shown and the next one
    // at 2.6 s, on either side of the 2.5 s delay.
    world.StepSeconds(2.4f - SETTLE);
    EXPECT_FALSE(View().btnMaybeLater->Active());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(View().btnMaybeLater->Active());
    world.StepSeconds(0.3f);
    EXPECT_EQ(View().btnMaybeLater->Alpha(), 1.0f);
    Tap(*View().btnMaybeLater);
    EXPECT_FALSE(rateUs.HasHandlers());
    world.StepSeconds(0.3f);
    EXPECT_EQ(next, 1);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Up(View()));
    EXPECT_FALSE(Logged("Set rating"));
}

}  // namespace
