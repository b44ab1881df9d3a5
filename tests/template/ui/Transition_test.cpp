/*
 * Checks the order and timing of a full-screen cover: when it becomes active, how its alpha moves,
 * and which events and one-time callbacks follow. The fixture creates the controller through the
 * menu, and the tests step the world clock by hand to move a fade along. Event handlers and
 * callbacks write into one recorder, whose joined text shows their relative order.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "support/Recorder.h"
#include "platform/ui/Widget.h"
#include "template/ui/PreloaderView.h"
#include "template/ui/TransitionController.h"

using namespace Tovrik;

namespace {

/// The game's transition screen, with its events and callbacks noted in order.
class TransitionTest : public ScreenTest::ScreenFixture {
protected:
    // The subscriptions stand in the body, where the recorder they write to is already
    // constructed.
    TransitionTest() : transition(menu.Create<TransitionController>()) {
        transition.EventShowComplete.Subscribe<&TransitionTest::Shown>(*this);
        transition.EventHideComplete.Subscribe<&TransitionTest::Hidden>(*this);
    }
    void Shown() { events.Add("shown"); }
    void Hidden() { events.Add("hidden"); }
    [[nodiscard]] float Cover() const { return transition.View()->Widget()->Alpha(); }
    [[nodiscard]] bool Up() const { return transition.View()->Object().ActiveSelf(); }

    TransitionController& transition;
    TestSupport::Recorder events;
};

TEST_F(TransitionTest, ADelayedShowCoversAfterDelayAndFadeAndCallsBackOnce) {
    EXPECT_FALSE(Up());  // hidden at creation
    transition.OnShowComplete([this] { events.Add("callback"); }).Show(0.25f);
    EXPECT_TRUE(Up());
    EXPECT_EQ(Cover(), 0.0f);
    // At 0.45 s only 0.2 s has passed since the 0.25 s delay; at 0.55 s the cover is full, so the
    // fade ends between 0.2 and 0.3 s after the delay.
    world.StepSeconds(0.45f);
    EXPECT_LT(Cover(), 1.0f);
    EXPECT_TRUE(events.Empty());
    world.StepSeconds(0.1f);
    EXPECT_EQ(Cover(), 1.0f);
    EXPECT_EQ(events.Joined(), "shown callback");
    transition.Show();  // a later show: the callback is spent
    world.StepSeconds(0.3f);
    EXPECT_EQ(events.Joined(), "shown callback shown");
}

TEST_F(TransitionTest, ShowImmediatelyRaisesNothingAndAHideFadesFromFullCover) {
    transition.OnShowComplete([this] { events.Add("show-callback"); });
    transition.OnHideComplete([this] { events.Add("hide-callback"); });
    transition.ShowImmediately();
    EXPECT_TRUE(Up());
    EXPECT_EQ(Cover(), 1.0f);
    // Half a second outlasts a fade, so a late event or callback would show up here too.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(events.Empty());
    transition.Hide();
    world.StepSeconds(0.1f);
    EXPECT_GT(Cover(), 0.0f);
    EXPECT_LT(Cover(), 1.0f);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(Up());
    EXPECT_EQ(events.Joined(), "hidden hide-callback");
}

TEST_F(TransitionTest, AnInterruptedFadeKeepsItsCallbackForTheNextCompletedFadeOfItsKind) {
    transition.OnShowComplete([this] { events.Add("show-callback"); }).Show();
    world.StepSeconds(0.1f);
    transition.Hide();  // cuts the show short
    // The show never completed, so neither its event nor its callback is noted, and the finished
    // hide leaves the stored show callback alone.
    world.StepSeconds(0.3f);
    EXPECT_EQ(events.Joined(), "hidden");
    transition.Show();
    world.StepSeconds(0.3f);
    EXPECT_EQ(events.Joined(), "hidden shown show-callback");
}

TEST_F(TransitionTest, ACallbackSetFromInsideItsOwnCallbackSurvives) {
    // This holds only if the stored callback is taken out before it is called; clearing it
    // afterwards would wipe the one set inside, and the final text would lack "second".
    transition.OnShowComplete([this] {
        events.Add("first");
        transition.OnShowComplete([this] { events.Add("second"); });
    });
    transition.Show();
    world.StepSeconds(0.3f);
    transition.Show();
    world.StepSeconds(0.3f);
    EXPECT_EQ(events.Joined(), "shown first shown second");
}

TEST_F(TransitionTest, ThePreloaderShowsAndHidesWithAndWithoutFading) {
    PreloaderView* preloader = transition.View()->preloader.Get();
    ASSERT_NE(preloader, nullptr);
    transition.ShowImmediately().ShowPreloaderImmediately(false);
    EXPECT_FALSE(preloader->Object().ActiveSelf());
    transition.ShowPreloader(true);
    EXPECT_TRUE(preloader->Object().ActiveSelf());
    EXPECT_EQ(preloader->Alpha(), 0.0f);
    world.StepSeconds(0.3f);
    EXPECT_EQ(preloader->Alpha(), 1.0f);
    transition.ShowPreloader(false);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(preloader->Object().ActiveSelf());

    // With the reference cleared, the request ends in a log entry, not a null access.
    transition.View()->preloader = nullptr;
    transition.ShowPreloader(true);
    EXPECT_NE(log.Joined().find("No preloader in the Transition screen."), std::string::npos)
        << log.Joined();
}

}  // namespace
