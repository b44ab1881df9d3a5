/*
 * Joins the game, the ad network and analytics through the shared ServicesState, which is why the
 * static accessors need no instance. Awake fills that state, registers this component as the
 * network's listener and builds the handlers. Network reports then arrive at the OnAd overrides
 * and pass to the handler of their format, while the handlers call back for keys, pacing, tracking
 * and retries. OnDestroy takes it all down unless a newer wrapper has taken over.
 */
#include "template/services/AdWrapper.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/logger/A.h"
#include "platform/resources/Resources.h"
#include "platform/routines/Routine.h"
#include "template/services/AdSettings.h"
#include "template/services/ServicesState.h"
#include "template/services/StatsWrapper.h"

namespace Tovrik {

using Korvel::Core::A;

namespace {

ServicesState& State() {
    return Platform::Current<ServicesState>::Get();
}

// Both parameters are taken by value so that they live in the coroutine frame. A reference to the
// caller's function would dangle once the routine suspends and WaitReload returns.
Platform::Routine Reload(int aAttempt, std::function<void()> aRequest) {
    co_await Platform::WaitForSecondsRealtime(AdWrapper::ReloadDelay(aAttempt));
    aRequest();
}

}  // namespace

Korvel::Event<>& AdWrapper::EventReady() {
    return State().eventReady;
}

AdWrapper* AdWrapper::Current() {
    return State().adWrapper.Get();
}

AdSettings* AdWrapper::Settings() {
    ServicesState& state = State();
    if (!state.adSettingsTried) {
        // Set before loading, so a failed load is tried and reported once; later calls just return
        // null.
        state.adSettingsTried = true;
        try {
            state.adSettings = Platform::Resources::Load<AdSettings>(AdSettings::RESOURCE_NAME);
        } catch (const std::exception& aError) {
            A::Error(std::string("Error getting Settings: ") + aError.what(), SENDER);
        }
        // A::Assert takes the failure condition, so it reports when the pointer is null. The
        // handler accessors below use it the same way.
        A::Assert(state.adSettings == nullptr, "Can't load AdSettings!", SENDER);
    }
    return state.adSettings;
}

AdBanner* AdWrapper::Banner() {
    AdBanner* banner = State().banner.get();
    A::Assert(banner == nullptr, "Banner not initialized!", SENDER);
    return banner;
}

AdRewarded* AdWrapper::Rewarded() {
    AdRewarded* rewarded = State().rewarded.get();
    A::Assert(rewarded == nullptr, "Rewarded not initialized!", SENDER);
    return rewarded;
}

AdInterstitial* AdWrapper::Interstitial() {
    AdInterstitial* interstitial = State().interstitial.get();
    A::Assert(interstitial == nullptr, "Interstitial not initialized!", SENDER);
    return interstitial;
}

std::string AdWrapper::BannerKey() {
    const AdSettings* settings = Settings();
    return settings != nullptr ? settings->android.banner : std::string();
}

std::string AdWrapper::InterstitialKey() {
    const AdSettings* settings = Settings();
    return settings != nullptr ? settings->android.interstitial : std::string();
}

std::string AdWrapper::RewardedKey() {
    const AdSettings* settings = Settings();
    return settings != nullptr ? settings->android.rewarded : std::string();
}

bool AdWrapper::IsReady() {
    const bool ready = State().adReady;
    // Each call made too early logs the warning, so waiting on EventReady is quieter than polling
    // this.
    if (!ready) {
        A::Warning("Not ready yet!", SENDER);
    }
    return ready;
}

bool AdWrapper::IsUseDelayBetweenInterstitials() {
    return State().isUseDelayBetweenInterstitials;
}

// Overrides the value copied from the settings asset, as the delay setter does, until another
// wrapper's Awake copies the asset's values again.
void AdWrapper::IsUseDelayBetweenInterstitials(bool aValue) {
    State().isUseDelayBetweenInterstitials = aValue;
}

float AdWrapper::DelayBetweenInterstitials() {
    return State().delayBetweenInterstitials;
}

void AdWrapper::DelayBetweenInterstitials(float aValue) {
    State().delayBetweenInterstitials = aValue;
}

float AdWrapper::ReloadDelay(int aAttempt) {
    // Attempt 1 waits 2 seconds, attempt 3 waits 8, and from attempt 6 on the wait stays at 64.
    // The lower clamp makes zero or a negative attempt wait 1 second.
    return std::exp2(static_cast<float>(std::clamp(aAttempt, 0, 6)));
}

// Analytics -------------------------------------------------------------------------------

void AdWrapper::Track(AdId aId) {
    // With no settings or with trackStats off, the event is dropped silently. The other two
    // overloads apply the same gate.
    if (const AdSettings* settings = Settings(); settings != nullptr && settings->trackStats) {
        StatsWrapper::Track(aId);
    }
}

void AdWrapper::Track(AdId aId, std::string aKey, std::string aValue) {
    if (const AdSettings* settings = Settings(); settings != nullptr && settings->trackStats) {
        StatsWrapper::Track(aId, {{std::move(aKey), std::move(aValue)}});
    }
}

void AdWrapper::Track(AdId aId, int aCode, std::string aPlaceName) {
    if (const AdSettings* settings = Settings(); settings != nullptr && settings->trackStats) {
        StatsWrapper::Track(aId,
                            {{"code", std::to_string(aCode)}, {"place", std::move(aPlaceName)}});
    }
}

// Life cycle ----------------------------------------------------------------------------

void AdWrapper::Awake() {
    ServicesState& state = State();
    // The latest wrapper to awake becomes the current one, and OnDestroy relies on this to tell
    // whether it still owns the state.
    state.adWrapper = this;
    state.adReady = true;
    // Pacing values and network initialization come before the handlers, because the full-screen
    // handlers request adverts in their constructors. Without settings the network is not
    // initialized here, but the handlers are still built.
    if (const AdSettings* settings = Settings()) {
        state.isUseDelayBetweenInterstitials = settings->isUseDelayBetweenInterstitials;
        state.delayBetweenInterstitials = settings->delayBetweenInterstitials;
        Platform::AdNetwork::Initialize(settings->SdkKey());
    }
    // Registered ahead of the handlers, so the reports for their first requests have a listener to
    // reach.
    Platform::AdNetwork::SetListener(this);
    state.interstitial = std::make_unique<AdInterstitial>(*this);
    state.rewarded = std::make_unique<AdRewarded>(*this);
    state.banner = std::make_unique<AdBanner>(*this);
    // Goes through the handler, so hideBanner is respected at startup too.
    state.banner->Show();
    // Raised last, so a subscriber can use any of the handlers straight away.
    state.eventReady.Raise();
}

void AdWrapper::OnDestroy() {
    // At the end of a run the scenes go after the game runtime: no state to tidy then.
    ServicesState* state = Platform::Current<ServicesState>::Find();
    // If wrapper B awakes while A is alive, B has already replaced the handlers and the listener,
    // so A's destruction must leave them alone.
    if (state != nullptr && state->adWrapper.Get() != nullptr && state->adWrapper.Get() != this) {
        return;  // a later wrapper owns the handlers and the network
    }
    // Done even when the state is gone, because the network would otherwise keep a pointer to a
    // destroyed component.
    Platform::AdNetwork::SetListener(nullptr);
    if (state == nullptr) {
        return;
    }
    Platform::AdNetwork::ShowBanner(false);
    // The handlers refer to this wrapper: they go with it, and the facades read none.
    state->interstitial.reset();
    state->rewarded.reset();
    state->banner.reset();
    // Makes IsReady answer false again, matching the handlers that have just been released.
    state->adReady = false;
}

void AdWrapper::OnApplicationPause(bool aPaused) {
    EventPause.Raise(aPaused);
    A::Verbose(std::string("Application Pause: ") + (aPaused ? "True" : "False"), SENDER);
}

void AdWrapper::WaitReload(int& aRetryAttempt, std::function<void()> aRequest,
                           const std::string& aLogSender) {
    // Raised before the delay is worked out, so a handler's first failure goes from 0 to 1 and
    // waits 2 seconds, and its second waits 4.
    ++aRetryAttempt;
    if (!aLogSender.empty()) {
        A::Verbose("Wait for reload. Attempt: " + std::to_string(aRetryAttempt), aLogSender);
    }
    StartRoutine(Reload(aRetryAttempt, std::move(aRequest)));
}

// Network reports -----------------------------------------------------------------------

void AdWrapper::OnAdLoaded(Platform::AdFormat aFormat) {
    // The null checks drop a report that comes while its handler does not exist, and banner
    // reports match neither branch. The failed, opened and closed reports are routed the same way.
    ServicesState& state = State();
    if (aFormat == Platform::AdFormat::Interstitial && state.interstitial) {
        state.interstitial->Loaded();
    } else if (aFormat == Platform::AdFormat::Rewarded && state.rewarded) {
        state.rewarded->Loaded();
    }
}

void AdWrapper::OnAdLoadFailed(Platform::AdFormat aFormat, int aCode) {
    ServicesState& state = State();
    if (aFormat == Platform::AdFormat::Interstitial && state.interstitial) {
        state.interstitial->LoadFailed(aCode);
    } else if (aFormat == Platform::AdFormat::Rewarded && state.rewarded) {
        state.rewarded->LoadFailed(aCode);
    }
}

void AdWrapper::OnAdOpened(Platform::AdFormat aFormat) {
    ServicesState& state = State();
    if (aFormat == Platform::AdFormat::Interstitial && state.interstitial) {
        state.interstitial->Opened();
    } else if (aFormat == Platform::AdFormat::Rewarded && state.rewarded) {
        state.rewarded->Opened();
    }
}

void AdWrapper::OnAdRewarded() {
    // This report carries no format, because only rewarded adverts can earn a reward.
    if (AdRewarded* rewarded = State().rewarded.get()) {
        rewarded->Rewarded();
    }
}

void AdWrapper::OnAdClicked(Platform::AdFormat aFormat) {
    // The place is the one given to the handler's latest Show. If the handler is gone, the click
    // is still tracked, with an empty place.
    const std::string place = aFormat == Platform::AdFormat::Rewarded && State().rewarded
                                  ? State().rewarded->PlaceName()
                              : aFormat == Platform::AdFormat::Interstitial && State().interstitial
                                  ? State().interstitial->PlaceName()
                                  : std::string();
    switch (aFormat) {
        case Platform::AdFormat::Banner:
            // Banners have no placement, so this click is sent without properties.
            Track(AdId::AdBannerClick);
            break;
        case Platform::AdFormat::Interstitial:
            Track(AdId::AdInterClick, "place", place);
            break;
        case Platform::AdFormat::Rewarded:
            Track(AdId::AdRewardClick, "place", place);
            break;
    }
}

void AdWrapper::OnAdClosed(Platform::AdFormat aFormat) {
    ServicesState& state = State();
    if (aFormat == Platform::AdFormat::Interstitial && state.interstitial) {
        // The handler runs its closed callback and then requests its next advert, so a report that
        // fails to get here also stops the reloading.
        state.interstitial->Closed();
    } else if (aFormat == Platform::AdFormat::Rewarded && state.rewarded) {
        state.rewarded->Closed();
    }
}

void AdWrapper::Describe(Platform::TypeBuilder<AdWrapper>& aType) {
    // hideBanner needs its content value before Awake runs, since the banner's first Show reads it
    // there.
    aType.Name("AdWrapper")
        .Field("hideRewarded", &AdWrapper::hideRewarded)
        .Field("hideBanner", &AdWrapper::hideBanner)
        .Field("hideInterstitial", &AdWrapper::hideInterstitial);
}

}  // namespace Tovrik
