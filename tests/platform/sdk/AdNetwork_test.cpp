/*
 * Drives the static AdNetwork through loading, showing and closing adverts, and compares what the
 * listener heard, in order, with one expected string. Without a network the requests must fail
 * quietly; with the test network, adverts and a banner appear as real objects in the world.
 * Reports and view changes are checked after the world has stepped, so the steps between calls are
 * part of what is tested. The fixture supplies the screen size, the listener and a tap made of
 * pointer events.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/TestAdView.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

namespace {

using Platform::AdFormat;
using Platform::AdNetwork;

const char* Name(AdFormat aFormat) {
    switch (aFormat) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "?";
}

/// Records the network's reports in order.
class Listener : public Platform::AdNetworkListener {
public:
    // An entry is the event and its format joined by a colon, with the code added for a failure.
    // Tests compare the joined log, so changing this form breaks their expected strings.
    void OnAdLoaded(AdFormat aFormat) override { log.Add(std::string("loaded:") + Name(aFormat)); }
    void OnAdLoadFailed(AdFormat aFormat, int aCode) override {
        log.Add(std::string("failed:") + Name(aFormat) + ":" + std::to_string(aCode));
    }
    void OnAdOpened(AdFormat aFormat) override { log.Add(std::string("opened:") + Name(aFormat)); }
    void OnAdRewarded() override { log.Add("rewarded"); }
    void OnAdClicked(AdFormat aFormat) override {
        log.Add(std::string("clicked:") + Name(aFormat));
    }
    void OnAdClosed(AdFormat aFormat) override { log.Add(std::string("closed:") + Name(aFormat)); }

    TestSupport::Recorder log;
};

// Feeds a screen size before a test builds any UI, so that Tap has a screen to map widget centres
// onto, and registers its own listener with the network.
class AdNetworkTest : public TestSupport::WorldTest {
protected:
    AdNetworkTest() {
        Platform::Input::Feed(Platform::DeviceEvent::Screen(828, 1792));
        AdNetwork::SetListener(&listener);
    }
    /// A press and a release on the centre of the widget on `aObject`, a frame each.
    void Tap(const Platform::SceneObject& aObject) {
        const Platform::Widget* widget = aObject.Get<Platform::Widget>();
        const Platform::UiRect rect = widget->RectInRoot();
        // The centre is the mean of opposite edges in root units. Pointer events are given in
        // screen coordinates, hence the conversion.
        const glm::vec2 point = widget->Root()->RootToScreen(
            {(rect.left + rect.right) / 2.0f, (rect.bottom + rect.top) / 2.0f});
        using Type = Platform::DeviceEvent::Type;
        Platform::Input::Feed(Platform::DeviceEvent::Pointer(Type::PointerDown, point));
        world.Step();
        Platform::Input::Feed(Platform::DeviceEvent::Pointer(Type::PointerUp, point));
        world.Step();
    }
    // Null when no test advert is up. Tests look the view up again after a close instead of
    // reusing a pointer to a view that has gone.
    static Platform::TestAdView* View() {
        return Platform::World::FindFirst<Platform::TestAdView>();
    }

    Listener listener;
};

TEST_F(AdNetworkTest, WithoutANetworkEveryLoadFailsAfterTheFrameAndNothingIsReady) {
    AdNetwork::Load(AdFormat::Rewarded, "unit");
    AdNetwork::Load(AdFormat::Interstitial, "unit");
    EXPECT_TRUE(listener.log.Empty());  // never from inside the call
    world.Step();
    // Both failures arrive in the order of the requests, with code -1.
    EXPECT_EQ(listener.log.Joined(), "failed:rewarded:-1 failed:interstitial:-1");
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        EXPECT_FALSE(AdNetwork::IsReady(format));
        EXPECT_FALSE(AdNetwork::Show(format, "inter_level_between"));
    }
    AdNetwork::ShowBanner(true);
    // Asking for a banner is accepted without a network but shows nothing.
    EXPECT_FALSE(AdNetwork::IsBannerShown());
    EXPECT_EQ(View(), nullptr);
}

TEST_F(AdNetworkTest, ATestAdvertCountsDownThenClosesByItsButton) {
    // A UI of the game's below: it must not hear the taps meant for the advert.
    Platform::SceneObject& game = world.Create("GameUI");
    game.AddComponent<Platform::UiRoot>();
    Platform::UiCamera& gameCamera = game.AddComponent<Platform::UiCamera>();
    AdNetwork::UseTestNetwork(true);
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        // Both passes share one listener, so the log is emptied to let each compare its own run
        // from the start.
        listener.log.Clear();
        AdNetwork::Load(format, "unit");
        world.Step();
        ASSERT_TRUE(AdNetwork::IsReady(format));
        ASSERT_TRUE(AdNetwork::Show(format, "reward_fail_skip_level"));
        EXPECT_FALSE(AdNetwork::IsReady(format));  // spent until loaded again
        EXPECT_EQ(AdNetwork::ShowingPlacement(), "reward_fail_skip_level");
        world.Step();
        Platform::TestAdView* view = View();
        // An assertion that stops the test, because the lines below dereference the view.
        ASSERT_NE(view, nullptr);
        // The game's camera is switched off while the advert is up and must be on again after it
        // closes.
        EXPECT_FALSE(gameCamera.Enabled());
        EXPECT_FALSE(view->CloseButton()->ActiveSelf());

        // Two halves make up the whole countdown, and the extra 0.05 seconds takes the clock
        // clearly past its end. The first half leaves it running, so Close has something to
        // refuse.
        world.StepSeconds(AdNetwork::TEST_AD_SECONDS / 2.0f);
        view->Close();  // no closing during the countdown
        EXPECT_TRUE(AdNetwork::IsShowing());
        world.StepSeconds(AdNetwork::TEST_AD_SECONDS / 2.0f + 0.05f);
        ASSERT_TRUE(view->CloseButton()->ActiveSelf());
        Tap(*view->CloseButton());
        // Tap already steps once for the press and once for the release; one more frame passes
        // before the view is expected to be gone.
        world.Step();

        // The reward is reported between opening and closing, and the interstitial pass must not
        // contain it.
        const std::string expected =
            format == AdFormat::Rewarded
                ? "loaded:rewarded opened:rewarded rewarded closed:rewarded"
                : "loaded:interstitial opened:interstitial closed:interstitial";
        EXPECT_EQ(listener.log.Joined(), expected);
        EXPECT_FALSE(AdNetwork::IsShowing());
        EXPECT_EQ(View(), nullptr);
        EXPECT_TRUE(gameCamera.Enabled());
    }
}

TEST_F(AdNetworkTest, TheTestBannerIsAStripAtTheBottomEdge) {
    AdNetwork::UseTestNetwork(true);
    AdNetwork::ShowBanner(true);
    ASSERT_TRUE(AdNetwork::IsBannerShown());
    world.Step();
    const Platform::SceneObject* strip = Platform::World::Find("TestBanner/Strip");
    ASSERT_NE(strip, nullptr);
    const Platform::Widget* widget = strip->Get<Platform::Widget>();
    const Platform::UiRect screen = widget->Root()->Rect();
    const Platform::UiRect rect = widget->RectInRoot();
    EXPECT_FLOAT_EQ(rect.bottom, screen.bottom);
    EXPECT_FLOAT_EQ(rect.left, screen.left);
    EXPECT_FLOAT_EQ(rect.right, screen.right);
    // An upper bound, not an exact height: the strip may be any height below 200 root units, while
    // its other three edges must match the screen's.
    EXPECT_LT(rect.top, screen.bottom + 200.0f);

    AdNetwork::ShowBanner(false);
    // The banner's objects are looked up only after a frame has passed since it was switched off.
    world.Step();
    EXPECT_FALSE(AdNetwork::IsBannerShown());
    EXPECT_EQ(Platform::World::Find("TestBanner"), nullptr);
}

TEST_F(AdNetworkTest, AnAdvertWhoseSceneGoesAwayCountsAsClosed) {
    AdNetwork::UseTestNetwork(true);
    AdNetwork::Load(AdFormat::Interstitial, "unit");
    world.Step();
    ASSERT_TRUE(AdNetwork::Show(AdFormat::Interstitial, "inter_level_fail"));
    world.Step();
    // Destroys the view's object without going through Close, as a scene change would.
    Platform::World::Destroy(View()->Object());
    world.Step(2);
    // The full string also proves that the close is reported once, not once per frame stepped.
    EXPECT_EQ(listener.log.Joined(), "loaded:interstitial opened:interstitial closed:interstitial");
    EXPECT_FALSE(AdNetwork::IsShowing());
}

}  // namespace
