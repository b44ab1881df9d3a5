/*
 * Tests the advert wrapper together with its banner, interstitial and rewarded handlers, from
 * before creation to shown adverts. Without a network, loads fail and are retried after growing
 * waits; with the test network switched on before the services are made, adverts appear as views
 * that the tests close by tapping. Results are read from three places: callbacks gathered in
 * order, the log, and the analytics events that were sent. Advert and retry timing depends on the
 * world's time, so the tests advance it by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/TestAdView.h"
#include "platform/time/Time.h"
#include "template/services/AdInterstitial.h"
#include "template/services/AdRewarded.h"
#include "template/services/AdSettings.h"
#include "template/services/AdWrapper.h"

namespace {

using nlohmann::json;
using Tovrik::AdWrapper;
using Tovrik::InterPlace;
using Tovrik::InterPlaceTo;
using Tovrik::RewardPlace;
using Tovrik::RewardPlaceTo;

class AdWrapperTest : public ServicesTest::ServicesFixture {
protected:
    /// Waits out the test advert on screen and taps its close button.
    void CloseAdvert() {
        // The extra 0.1 s carries the clock past the end of the advert, because the close button
        // must be active for the tap.
        world.StepSeconds(Platform::AdNetwork::TEST_AD_SECONDS + 0.1f);
        Platform::TestAdView* view = Platform::World::FindFirst<Platform::TestAdView>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->CloseButton()->ActiveSelf());
        Tap(*view->CloseButton());
        // One more frame lets the effects of the tap arrive before the caller checks them.
        world.Step();
    }
};

TEST_F(AdWrapperTest, BeforeItsCreationNothingIsReadyAndTheHandlersAssert) {
    EXPECT_FALSE(AdWrapper::IsReady());
    EXPECT_EQ(Logged("[AdWrapper] \u25BA Not ready yet!"), 1);
    // Each accessor returns null and logs its own message, so a call made too early leaves a trace
    // for each handler.
    EXPECT_EQ(AdWrapper::Banner(), nullptr);
    EXPECT_EQ(AdWrapper::Rewarded(), nullptr);
    EXPECT_EQ(AdWrapper::Interstitial(), nullptr);
    EXPECT_EQ(Logged("Banner not initialized!"), 1);
    EXPECT_EQ(Logged("Rewarded not initialized!"), 1);
    EXPECT_EQ(Logged("Interstitial not initialized!"), 1);
}

TEST_F(AdWrapperTest, CreationMakesTheHandlersInOrderAndRaisesReady) {
    struct Counter {
        int calls = 0;
        void Handler() { ++calls; }
    } ready;
    // The subscription is made before the services, since the event is raised while they are being
    // created and a later listener would miss it.
    AdWrapper::EventReady().Subscribe<&Counter::Handler>(ready);
    MakeServices();
    EXPECT_EQ(ready.calls, 1);
    EXPECT_TRUE(AdWrapper::IsReady());
    std::vector<std::string> order;
    // The outer loop runs over the log, so the pieces are collected in the order they were logged,
    // not in the order of the list of wanted texts.
    for (const std::string& entry : log.Entries()) {
        for (const char* wanted : {"[AdInterstitial] \u25BA Initialized.",
                                   "[AdRewarded] \u25BA Initialized.", "Request, isForce: True",
                                   "[AdBanner] \u25BA Initialized.", "[AdBanner] \u25BA Show."}) {
            if (entry.find(wanted) != std::string::npos) {
                order.push_back(wanted);
            }
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{
                         "[AdInterstitial] \u25BA Initialized.", "[AdRewarded] \u25BA Initialized.",
                         "Request, isForce: True", "[AdBanner] \u25BA Initialized.",
                         "[AdBanner] \u25BA Show."}));
    // Neither the name of the key nor its value may reach the log.
    EXPECT_EQ(Logged("sdkKey"), 0);
    EXPECT_EQ(Logged(AdWrapper::Settings()->sdkKey), 0);
}

TEST_F(AdWrapperTest, WithoutANetworkNoFullScreenAdvertIsEverReady) {
    MakeServices();
    // Readiness is asked over several seconds, so that a reload in the meantime would show up as
    // well.
    for (int second = 0; second < 5; ++second) {
        EXPECT_FALSE(AdWrapper::Interstitial()->IsReady());
        EXPECT_FALSE(AdWrapper::Rewarded()->IsReady());
        world.StepSeconds(1.0f);
    }
    int closed = 0;
    int failed = 0;
    AdWrapper::Rewarded()->ClearCallbacks().OnClosed([&closed] { ++closed; }).OnFailure([&failed] {
        ++failed;
    });
    // Showing an advert that is not ready must end in the failure callback alone. A caller that
    // waits only for the close would wait for ever.
    AdWrapper::Rewarded()->Show(RewardPlaceTo::String(RewardPlace::FailSkipLevel));
    world.Step(5);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(AdWrapper::Banner()->IsBackground());
}

TEST_F(AdWrapperTest, AFailedLoadIsRequestedAgainAfterDoublingWaits) {
    // The wait is 2 to the power of the attempt, in seconds, and stops growing at attempt 6:
    // attempt 5 gives 32, attempt 6 gives 64 and attempt 10 still gives 64.
    const std::pair<int, float> delays[] = {{1, 2}, {2, 4}, {4, 16}, {5, 32}, {6, 64}, {10, 64}};
    for (const auto& [attempt, seconds] : delays) {
        EXPECT_FLOAT_EQ(AdWrapper::ReloadDelay(attempt), seconds) << attempt;
    }

    MakeServices();
    std::vector<double> requests;  // when the rewarded handler asked again
    std::size_t seen = 0;
    // The six waits checked below add up to 2 + 4 + 8 + 16 + 32 + 64 = 126 s, so 200 s leaves
    // ample room for them.
    while (Platform::Time::UnscaledTime() < 200.0) {
        world.Step(1, 0.05f);
        // The index is kept between frames, so each log entry is looked at once and gets the time
        // of the frame in which it appeared.
        for (; seen < log.Entries().size(); ++seen) {
            if (log.Entries()[seen].find("Request, isForce: False") != std::string::npos) {
                requests.push_back(Platform::Time::UnscaledTime());
            }
        }
    }
    const float expected[] = {2, 4, 8, 16, 32, 64};
    ASSERT_GE(requests.size(), 6u);
    double previous = 0.0;
    for (std::size_t i = 0; i < 6; ++i) {
        // Frames are 0.05 s long, so the tolerance of 0.11 s allows for about two frames of
        // rounding.
        EXPECT_NEAR(requests[i] - previous, expected[i], 0.11) << "attempt " << i + 1;
        previous = requests[i];
    }
    // The forced request at creation failed too but is not in the list, so the attempt count is
    // one ahead of the repeated requests.
    EXPECT_EQ(AdWrapper::Rewarded()->RetryAttempt(), static_cast<int>(requests.size()) + 1);
    EXPECT_EQ(Logged("Wait for reload. Attempt: 4"), 1);
}

TEST_F(AdWrapperTest, TheTestNetworkReportsEachPlacementsOutcome) {
    // The switch comes before the services are made, so their first requests already go to the
    // test network.
    Platform::AdNetwork::UseTestNetwork(true);
    MakeServices();
    world.Step();
    for (int place = 0; place < 3; ++place) {
        const std::string name = InterPlaceTo::String(static_cast<InterPlace>(place));
        Tovrik::AdInterstitial& inter = *AdWrapper::Interstitial();
        ASSERT_TRUE(inter.IsReady()) << name;
        TestSupport::Recorder calls;
        // Callbacks from the last round refer to a recorder that ended with that round, so they
        // are cleared before new ones are set.
        inter.ClearCallbacks()
            .OnOpened([&calls] { calls.Add("opened"); })
            .OnClosed([&calls] { calls.Add("closed"); })
            .Show(name);
        CloseAdvert();
        EXPECT_EQ(calls.Joined(), "opened closed") << name;
        EXPECT_GE(inter.LastInterstitialTime(), 0.0f);
        // The closed advert is used up, and the next round needs a fresh one to be ready.
        world.Step();  // loaded again
    }
    for (int place = 0; place < 5; ++place) {
        const std::string name = RewardPlaceTo::String(static_cast<RewardPlace>(place));
        Tovrik::AdRewarded& rewarded = *AdWrapper::Rewarded();
        ASSERT_TRUE(rewarded.IsReady()) << name;
        TestSupport::Recorder calls;
        rewarded.ClearCallbacks()
            .OnOpened([&calls] { calls.Add("opened"); })
            .OnSuccess([&calls] { calls.Add("success"); })
            .OnClosed([&calls] { calls.Add("closed"); })
            .Show(name);
        // The last round left this flag set, so showing a new advert must reset it; the reward
        // counts only once this advert has earned it.
        EXPECT_FALSE(rewarded.IsGotReward());
        CloseAdvert();
        // The reward is reported before the close, so a close handler can already tell whether it
        // was earned.
        EXPECT_EQ(calls.Joined(), "opened success closed") << name;
        EXPECT_TRUE(rewarded.IsGotReward());
        world.Step();
    }
    std::vector<std::string> shown;
    for (const json& line : Lines("event")) {
        // Joins the event name and its place, so that one list checks the kind, the placement and
        // the order of all eight adverts.
        shown.push_back(line["name"].get<std::string>() + ":" +
                        line["properties"]["place"].get<std::string>());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "AdInterShow:inter_level_between", "AdInterShow:inter_level_fail",
                         "AdInterShow:inter_level_restart", "AdRewardShow:reward_lobby_reroll",
                         "AdRewardShow:reward_lobby_epic", "AdRewardShow:reward_debriefing_coins",
                         "AdRewardShow:reward_debriefing_bonus_unlock",
                         "AdRewardShow:reward_fail_skip_level"}));
    EXPECT_TRUE(AdWrapper::Banner()->IsBackground());
}

TEST_F(AdWrapperTest, PacingValuesAreStoredAndHoldBackTheNextInterstitial) {
    Platform::AdNetwork::UseTestNetwork(true);
    MakeServices();
    // Nothing is stored yet, so these values come from the authored settings. The setters below
    // must take precedence over them.
    EXPECT_FALSE(AdWrapper::IsUseDelayBetweenInterstitials());  // from the settings
    EXPECT_FLOAT_EQ(AdWrapper::DelayBetweenInterstitials(), 25.0f);
    AdWrapper::IsUseDelayBetweenInterstitials(true);
    AdWrapper::DelayBetweenInterstitials(10.0f);
    EXPECT_TRUE(AdWrapper::IsUseDelayBetweenInterstitials());
    EXPECT_FLOAT_EQ(AdWrapper::DelayBetweenInterstitials(), 10.0f);

    world.Step();
    AdWrapper::Interstitial()->Show("inter_level_between");
    CloseAdvert();
    world.Step();
    // An advert could be loaded again by now, as the placement test shows, so it is the pause that
    // holds it back.
    EXPECT_FALSE(AdWrapper::Interstitial()->IsReady());
    // Closing the advert took its full length plus 0.1 s. Adding 10 s less that length brings the
    // time since it was shown to just over the 10 s pause.
    world.StepSeconds(10.0f - Platform::AdNetwork::TEST_AD_SECONDS);
    EXPECT_TRUE(AdWrapper::Interstitial()->IsReady());
}

TEST_F(AdWrapperTest, WithTrackStatsOffNoAdvertEventIsSent) {
    Platform::AdNetwork::UseTestNetwork(true);
    MakeServices();
    // The flag is turned off after the services exist, so it has to be read when an event is
    // tracked and not only at creation.
    AdWrapper::Settings()->trackStats = false;
    world.Step();
    AdWrapper::Interstitial()->Show("inter_level_between");
    // This direct call covers the banner's event as well, next to the one that showing the
    // interstitial would send.
    AdWrapper::Current()->Track(Tovrik::AdId::AdBannerClick);
    CloseAdvert();
    EXPECT_TRUE(Lines("event").empty());
}

TEST_F(AdWrapperTest, PlacesOutsideTheTablesAreEmpty) {
    // The interstitial places run from 0 to 2, so 3 is the first value past the end; -1 below
    // tests the other side.
    EXPECT_EQ(InterPlaceTo::String(static_cast<InterPlace>(3)), "");
    EXPECT_EQ(RewardPlaceTo::String(static_cast<RewardPlace>(-1)), "");
    EXPECT_EQ(RewardPlaceTo::String(RewardPlace::DebriefingCoins), "reward_debriefing_coins");
}

TEST_F(AdWrapperTest, WithoutSettingsTheWrapperStillStarts) {
    TestSupport::TempFolder assets;
    // The resources folder exists but is empty, so the settings cannot be found there.
    std::filesystem::create_directories(assets.Path() / "resources");
    Platform::Resources::SetAssetsRoot(assets.Path());
    world.Create("Ads").AddComponent<AdWrapper>();
    EXPECT_EQ(Logged("Can't load AdSettings!"), 1);
    EXPECT_TRUE(AdWrapper::IsReady());
    world.Step(3);
    EXPECT_FALSE(AdWrapper::Rewarded()->IsReady());
    // With no settings the key accessor gives an empty string instead of failing.
    EXPECT_EQ(AdWrapper::RewardedKey(), "");
}

TEST_F(AdWrapperTest, PauseIsRelayedThenLogged) {
    MakeServices();
    struct Pauses {
        std::vector<bool> seen;
        void Handler(bool aPaused) { seen.push_back(aPaused); }
    } pauses;
    AdWrapper::Current()->EventPause.Subscribe<&Pauses::Handler>(pauses);
    // The pause handler is called directly, in place of the platform, once for each direction.
    AdWrapper::Current()->OnApplicationPause(true);
    AdWrapper::Current()->OnApplicationPause(false);
    // Each call is relayed once with its value unchanged and in order.
    EXPECT_EQ(pauses.seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(Logged("Application Pause: True"), 1);
    EXPECT_EQ(Logged("Application Pause: False"), 1);
}

}  // namespace
