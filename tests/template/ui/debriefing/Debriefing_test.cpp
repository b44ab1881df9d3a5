// The debriefing and the game over on the game's templates, driven through the frame loop
// to the level that follows them: the count-up, the buttons, the saved level number, the
// transition cover and the lobby of the next (or the same) level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelEndFixture.h"
#include "support/EngineDriver.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/TestAdView.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "template/game/GameData.h"
#include "template/levels/LevelManager.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/PopupNotifyController.h"
#include "template/ui/PopupNotifyView.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/debriefing/DebriefingController.h"
#include "template/ui/debriefing/GameOverController.h"
#include "template/ui/debriefing/RollerEnlarger.h"
#include "template/ui/ingame/InGameController.h"
#include "template/ui/lobby/LobbyController.h"
#include "template/ui/TransitionController.h"

using namespace Tovrik;

namespace {

// Opens the debriefing screen with chosen crystal counts and follows it by stepping time. The
// level number in the saved data counts from zero, so 0 belongs to "Level1" and 1 to "Level2".
class DebriefingTest : public ScreenTest::LevelEndFixture {
protected:
    [[nodiscard]] DebriefingView& View() const { return *debriefing->View(); }
    [[nodiscard]] std::string Crystals() const { return View().lblCrystals->Text(); }
    [[nodiscard]] bool ButtonsUp() const {
        return View().btnNext->Active() && View().btnRestart->Active();
    }
    // The session counts are written before Show, so that the screen opens with this level's
    // numbers and not with old ones.
    void Complete(int aCollected, int aAll) {
        data->SessionData.currentCrystals = aCollected;
        data->SessionData.maxCrystals = aAll;
        debriefing->Show();
    }
};

// The count waits: it still reads 0 at 0.9 s, is between 1 and 12 at about 1.5 s, and stands at 12
// by 2.1 s.
TEST_F(DebriefingTest, CountsTheCollectedCrystalsUpWithinASecondAfterTheFirst) {
    Complete(12, 20);
    world.Step();
    EXPECT_TRUE(Up(&View()));
    EXPECT_EQ(View().lblLevel->Text(), "Level 1");
    EXPECT_EQ(Crystals(), "0");
    EXPECT_EQ(View().levelProgress->MaxCrystals(), 20);
    world.StepSeconds(0.9f);
    EXPECT_EQ(Crystals(), "0");  // not yet
    world.StepSeconds(0.6f);
    const int midway = std::stoi(Crystals());
    EXPECT_GT(midway, 1);
    EXPECT_LT(midway, 12);
    EXPECT_TRUE(View().IsAnimate());
    world.StepSeconds(0.6f);
    EXPECT_EQ(Crystals(), "12");
    EXPECT_EQ(View().levelProgress->CurrentCrystals(), 12);
    EXPECT_FALSE(View().IsAnimate());
    // The needle sweeps meanwhile; its label reads the reward under it.
    const RollerEnlarger& roller = *View().roller;
    EXPECT_TRUE(roller.IsAnimate());
    EXPECT_EQ(View().roller->lblValue->Text().front(), '+');
}

// Zero leaves nothing to count, so the animation flag must drop instead of waiting for a first
// crystal.
TEST_F(DebriefingTest, WithNoCrystalsTheCountShowsZeroFromItsFirstFrameAndStops) {
    Complete(0, 5);
    world.StepSeconds(1.0f);
    world.Step(2);
    EXPECT_EQ(Crystals(), "0");
    EXPECT_FALSE(View().IsAnimate());
}

TEST_F(DebriefingTest, NextComesAfterThreeSecondsAndLoadsTheNextLevelWithItsNumberSaved) {
    Complete(3, 3);
    // The buttons are missing at 2.9 s and up at 3.1 s, which brackets the three seconds without
    // relying on an exact frame.
    world.StepSeconds(2.9f);
    EXPECT_FALSE(ButtonsUp());
    world.StepSeconds(0.2f);
    ASSERT_TRUE(ButtonsUp());
    world.StepSeconds(0.3f);

    Tap(*View().btnNext);
    Tap(*View().btnNext);  // the handlers went with the first: nothing more happens
    // The number is already raised when the taps return, before the wait for the load begins.
    EXPECT_EQ(data->SavedData().levelNumber, 1);
    ASSERT_TRUE(StepUntilLoaded(2));
    EXPECT_EQ(levels->LastScene(), "Level2");
    world.StepSeconds(1.0f);
    EXPECT_FALSE(Up(&View()));
    EXPECT_TRUE(Up(lobby->View()));
    EXPECT_EQ(lobby->View()->lblLevel->Text(), "Level 2");
    EXPECT_FALSE(Up(transition->View()));
    EXPECT_EQ(loads, 2);  // one level change, not two
    EXPECT_EQ(SavedLevelAfterRestart(), 1);
}

TEST_F(DebriefingTest, RestartPlaysTheSameLevelAgainAndKeepsTheNumber) {
    data->SavedData().levelNumber = 1;
    // Index 1 is "Level2". This is the second load, after the fixture's own, so the restart below
    // is awaited as the third.
    levels->UnloadCurrentAndLoad(1);
    ASSERT_TRUE(StepUntilLoaded(2));
    Complete(1, 3);
    world.StepSeconds(3.3f);
    Tap(*View().btnRestart);
    ASSERT_TRUE(StepUntilLoaded(3));
    EXPECT_EQ(levels->LastScene(), "Level2");
    world.StepSeconds(1.0f);
    EXPECT_TRUE(Up(lobby->View()));
    EXPECT_FALSE(Up(&View()));
    EXPECT_EQ(data->SavedData().levelNumber, 1);
}

TEST_F(DebriefingTest, TheClaimFlowHasNoControlAndNoThanksPaysTheCoinsThenMovesOn) {
    Complete(2, 3);
    world.StepSeconds(3.3f);
    // The view's claim events reach nobody.
    View().EventClaim.Raise();
    View().EventNoThanks.Raise();
    world.StepSeconds(1.0f);
    // The count still includes just the first level's load, so neither event started a level
    // change.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Up(&View()));

    // Declining the advert: the default 50 fly in as 5 coins, then the next level.
    inGame->Show();
    // Starting from zero makes the later cash equal to the reward alone.
    inGame->SetCashValue(0);
    // The handler is called directly, since raising the view's event does nothing here.
    debriefing->NoThanksHandler();
    EXPECT_FALSE(View().roller->IsAnimate());
    ASSERT_TRUE(StepUntilLoaded(2));
    EXPECT_EQ(debriefing->TotalReward(), 50);
    // The view's reward is back at 0 after the payout, while the controller's total keeps the 50.
    EXPECT_EQ(View().RewardValue(), 0);
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(inGame->Cash(), 50.0f);
    EXPECT_EQ(levels->LastScene(), "Level2");
    EXPECT_EQ(data->SavedData().levelNumber, 1);
}

/// The needle alone, with the sectors 20, 40 and 20 degrees wide, its sweep's task list
/// ticked by the engine.
class RollerTest : public TestSupport::GameTest {
protected:
    RollerTest() { world.Create("Engine").AddComponent<TestSupport::EngineDriver>(); }
};

TEST_F(RollerTest, TheFactorIsTheSectorUnderTheNeedleAndOneWithoutSectors) {
    Platform::SceneObject& object = world.Create("Roller");
    RollerEnlarger& roller = object.AddComponent<RollerEnlarger>();
    Platform::SceneObject& pivot = world.Create("Pivot");
    roller.pivot = &pivot.Transform();
    roller.curve = Platform::AnimationCurve::Linear(0, 0, 1, 1);
    // Reset puts the needle at the centre, which the factor 3 below depends on.
    roller.Reset();
    EXPECT_FLOAT_EQ(roller.GetFactor(), 1.0f);  // no sectors
    // The sectors span 80 degrees around zero: -40 to -20 has factor 2, -20 to 20 has 3, and 20 to
    // 40 has 2. Time 0 to 1 maps onto that span, so 0.5 is angle 0 in the middle sector.
    roller.factors = {{20, 2}, {40, 3}, {20, 2}};
    EXPECT_FLOAT_EQ(roller.GetFactor(), 3.0f);  // the centre
    EXPECT_FLOAT_EQ(roller.AngleAt(0.5f), 0.0f);

    // Sweeping at 4 per second: the top in a quarter second, then back to the bottom.
    roller.Animate(true);
    float highest = 0.0f;
    float lowest = 1.0f;
    bool sawEnds[2] = {false, false};
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        highest = std::max(highest, roller.AnimationTime());
        lowest = std::min(lowest, roller.AnimationTime());
        // The sweep has to land on exactly 0 and 1 at its turns, or an entry of sawEnds stays
        // false. Both ends lie in the outer sectors, hence the factor 2.
        if (roller.AnimationTime() == 1.0f || roller.AnimationTime() == 0.0f) {
            sawEnds[roller.AnimationTime() == 1.0f ? 1 : 0] = true;
            EXPECT_FLOAT_EQ(roller.GetFactor(), 2.0f);
        }
    }
    EXPECT_TRUE(sawEnds[0] && sawEnds[1]);
    EXPECT_FLOAT_EQ(roller.AngleAt(1.0f), 40.0f);
    EXPECT_FLOAT_EQ(roller.AngleAt(0.0f), -40.0f);
    roller.Animate(false);
    // Stopping freezes the needle where it is; it doesn't return to the centre.
    const float stopped = roller.AnimationTime();
    world.Step(5);
    EXPECT_EQ(roller.AnimationTime(), stopped);
}

class GameOverTest : public ScreenTest::LevelEndFixture {
protected:
    [[nodiscard]] GameOverView& View() const { return *gameOver->View(); }
    [[nodiscard]] UIButtonTrigger& Restart() const { return *View().btnRestart; }
    [[nodiscard]] UIButtonTrigger& Skip() const { return *View().btnSkip; }
    // Waits out the test advert and taps its close button. The ASSERT macros return from this void
    // helper alone, so after a failure here the test body goes on.
    void CloseAdvert() {
        world.StepSeconds(Platform::AdNetwork::TEST_AD_SECONDS + 0.1f);
        Platform::TestAdView* advert = Platform::World::FindFirst<Platform::TestAdView>();
        ASSERT_NE(advert, nullptr);
        const Platform::Widget* close = advert->CloseButton()->Get<Platform::Widget>();
        ASSERT_NE(close, nullptr);
        TapWidget(*close);
    }
};

TEST_F(GameOverTest, ShowsTheStoredLevelLabelAndBringsRestartBackAfterTwoSeconds) {
    data->SavedData().levelNumber = 4;
    gameOver->Show();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(Up(&View()));
    // The saved number 4 doesn't reach this label, which takes its text from a separate display
    // index.
    EXPECT_EQ(View().lblLevel->Text(), "level 1");  // the display index of a fresh store
    EXPECT_FALSE(Restart().Active());
    world.StepSeconds(1.6f);
    EXPECT_TRUE(Restart().Active());
    // No advert network: Skip stays in its loading look and says so.
    EXPECT_TRUE(Skip().IsLoading());
    Tap(Skip());
    // The tap leads to a notice and leaves the game over screen open.
    EXPECT_EQ(notice->View()->description->Text(), "Sorry, AD video not ready yet!");
    EXPECT_TRUE(Up(&View()));
}

TEST_F(GameOverTest, RestartReloadsTheSameLevelBehindTheCover) {
    gameOver->Show();
    world.StepSeconds(2.5f);
    Tap(Restart());
    Tap(Restart());  // a second tap during the exit does nothing
    ASSERT_TRUE(StepUntilLoaded(2));
    EXPECT_EQ(levels->LastScene(), "Level1");
    world.StepSeconds(1.0f);
    EXPECT_FALSE(Up(&View()));
    EXPECT_TRUE(Up(lobby->View()));
    EXPECT_EQ(loads, 2);
    // The stored number is still 0, so the reload didn't count as progress.
    EXPECT_EQ(SavedLevelAfterRestart(), 0);
}

TEST_F(GameOverTest, SkipWithARewardedAdvertMovesOnToTheNextLevelAndSavesIt) {
    // The test network is switched on before the services object is built, and two frames pass
    // before the screen opens. With an advert available, Skip leaves the loading look it keeps
    // when there is no network.
    Platform::AdNetwork::UseTestNetwork(true);
    ASSERT_NE(Platform::Resources::Instantiate("Tovrik/Services"), nullptr);
    world.Step(2);
    gameOver->Show();
    world.StepSeconds(2.5f);
    EXPECT_FALSE(Skip().IsLoading());
    Tap(Skip());
    CloseAdvert();
    ASSERT_TRUE(StepUntilLoaded(2));
    EXPECT_EQ(levels->LastScene(), "Level2");
    world.StepSeconds(1.0f);
    EXPECT_FALSE(Up(&View()));
    EXPECT_TRUE(Up(lobby->View()));
    // Unlike a restart, the skip raises the stored number from 0 to 1.
    EXPECT_EQ(SavedLevelAfterRestart(), 1);
}

}  // namespace
