/*
 * Answers the advert calls from flags in the shared `SdkState` and queues what the listener should
 * hear in `adReports`. A full-screen advert goes from `Load` to the queued report that marks it
 * loaded, then to `Show`, which spends that mark and opens a view. The banner skips those steps:
 * `ShowBanner` opens and destroys its strip directly. Queued closures get the listener as an
 * argument when they run, so none of them captures one.
 */
#include "platform/sdk/AdNetwork.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/SdkState.h"
#include "platform/sdk/TestAdView.h"

namespace Platform {

namespace {

SdkState& State() {
    return Current<SdkState>::Get();
}

int Index(AdFormat aFormat) {
    return static_cast<int>(aFormat);
}

/// A report for the listener, if any, handed over after this frame's updates.
void Report(std::function<void(AdNetworkListener&)> aReport) {
    State().adReports.emplace_back([report = std::move(aReport)](AdNetworkListener* aListener) {
        if (aListener != nullptr) {
            report(*aListener);
        }
    });
}

}  // namespace

void AdNetwork::UseTestNetwork(bool aOn) {
    State().testNetwork = aOn;
}

bool AdNetwork::IsTestNetwork() {
    return State().testNetwork;
}

void AdNetwork::Initialize(std::string_view /*aSdkKey*/) {
    // The stand-ins have no account to open: the key is not kept, so it can never leak.
    State().networkInitialized = true;
}

bool AdNetwork::IsInitialized() {
    return State().networkInitialized;
}

void AdNetwork::SetListener(AdNetworkListener* aListener) {
    State().adListener = aListener;
}

void AdNetwork::Load(AdFormat aFormat, std::string_view /*aUnitId*/) {
    SdkState& state = State();
    if (!state.testNetwork) {
        Report([aFormat](AdNetworkListener& aListener) {
            aListener.OnAdLoadFailed(aFormat, NO_NETWORK);
        });
        return;
    }
    // Loaded after the frame, whether anyone listens or not.
    State().adReports.emplace_back([aFormat](AdNetworkListener* aListener) {
        // Set here and not in `Load` itself, so `IsReady` stays false until the queued report has
        // run.
        State().loaded[Index(aFormat)] = true;
        if (aListener != nullptr) {
            aListener->OnAdLoaded(aFormat);
        }
    });
}

bool AdNetwork::IsReady(AdFormat aFormat) {
    const SdkState& state = State();
    // A loaded advert is not ready while another is on screen, which keeps two full-screen views
    // from overlapping.
    return state.testNetwork && state.loaded[Index(aFormat)] && !IsShowing();
}

bool AdNetwork::Show(AdFormat aFormat, std::string_view aPlacement) {
    // `showing` uses the banner value for "none", so a banner let through here would leave
    // `IsShowing` false.
    if (aFormat == AdFormat::Banner || !IsReady(aFormat)) {
        return false;
    }
    SdkState& state = State();
    // One load pays for one show: the format has to be loaded again afterwards.
    state.loaded[Index(aFormat)] = false;
    state.showing = aFormat;
    state.showingPlacement = std::string(aPlacement);
    TestAdView& view = TestAdView::Open(aFormat, state.showingPlacement);
    state.adView = Ref<SceneObject>(&view.Object());
    Report([aFormat](AdNetworkListener& aListener) { aListener.OnAdOpened(aFormat); });
    return true;
}

void AdNetwork::ShowBanner(bool aShown) {
    SdkState& state = State();
    if (!state.testNetwork || aShown == IsBannerShown()) {
        return;
    }
    state.bannerShown = aShown;
    if (aShown) {
        state.bannerView = Ref<SceneObject>(&TestAdView::OpenBanner());
    } else if (SceneObject* banner = state.bannerView.Get()) {
        World::Destroy(*banner);
        state.bannerView = nullptr;
    }
}

bool AdNetwork::IsBannerShown() {
    const SdkState& state = State();
    // The flag alone is not enough: once `bannerView` tests false, `ShowBanner(true)` opens a new
    // strip although the flag is still set.
    return state.bannerShown && static_cast<bool>(state.bannerView);
}

AdFormat AdNetwork::Showing() {
    return State().showing;
}

bool AdNetwork::IsShowing() {
    return State().showing != AdFormat::Banner;
}

std::string AdNetwork::ShowingPlacement() {
    return State().showingPlacement;
}

}  // namespace Platform
