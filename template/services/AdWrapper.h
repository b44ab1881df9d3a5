#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/engine/Event.h"
#include "platform/scene/Component.h"
#include "platform/sdk/AdNetwork.h"
#include "template/services/AdId.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

class AdBanner;
class AdInterstitial;
class AdRewarded;
class AdSettings;

/// The game's single entry point to advertising: a component of the main scene that owns
/// the three format handlers, reached through static properties. At creation it becomes
/// the instance and ready, copies the pacing values from "Tovrik/AdSettings", creates the
/// interstitial, rewarded and banner handlers in that order (the rewarded one requests an
/// advert at once, with force), shows the banner and raises `EventReady`.
///
/// The advertising network is the platform's (`Platform::AdNetwork`): none by default, so
/// both full-screen formats stay not ready; `--test-ads` switches on a test network. The
/// wrapper hands the network's reports to the handlers; a failed load is requested again
/// after 2^min(6, n) seconds (`WaitReload`). Sender "[AdWrapper]".
class AdWrapper : public Platform::Component, private Platform::AdNetworkListener {
public:
    static constexpr const char* SENDER = "[AdWrapper]";
    using WrapperDelegate = Korvel::Event<>;
    using WrapperPauseDelegate = Korvel::Event<bool>;

    /// Raised once the wrapper is ready (static: callers subscribe before it exists).
    [[nodiscard]] static Korvel::Event<>& EventReady();
    Korvel::Event<bool> EventPause;
    bool hideRewarded = false;
    bool hideBanner = false;
    bool hideInterstitial = false;

    // Static properties -------------------------------------------------------------------
    /// The instance; null before creation.
    [[nodiscard]] static AdWrapper* Current();
    [[nodiscard]] static std::string_view Version() { return "1.4.2"; }
    /// "Tovrik/AdSettings", loaded on first use; null (reported) when it cannot be.
    [[nodiscard]] static AdSettings* Settings();
    /// The handlers; each asserts "... not initialized!" and gives null before creation.
    [[nodiscard]] static AdBanner* Banner();
    [[nodiscard]] static AdRewarded* Rewarded();
    [[nodiscard]] static AdInterstitial* Interstitial();
    /// The advert unit identifiers of the `android` record; empty without settings.
    [[nodiscard]] static std::string BannerKey();
    [[nodiscard]] static std::string InterstitialKey();
    [[nodiscard]] static std::string RewardedKey();
    /// The ready flag; false (with the warning "Not ready yet!") before creation.
    [[nodiscard]] static bool IsReady();
    [[nodiscard]] static bool IsUseDelayBetweenInterstitials();
    static void IsUseDelayBetweenInterstitials(bool aValue);
    /// Seconds.
    [[nodiscard]] static float DelayBetweenInterstitials();
    static void DelayBetweenInterstitials(float aValue);

    /// Seconds before reload attempt `aAttempt` (from 1): 2^min(6, n).
    [[nodiscard]] static float ReloadDelay(int aAttempt);

    // Instance operations -------------------------------------------------------------------
    /// When the settings' `trackStats` is set: the event through the analytics wrapper,
    /// without properties, with one pair, or with "code" and "place".
    void Track(AdId aId);
    void Track(AdId aId, std::string aKey, std::string aValue);
    void Track(AdId aId, int aCode, std::string aPlaceName);

    /// Raises `EventPause(aPaused)`, then logs "Application Pause: True|False".
    void OnApplicationPause(bool aPaused);

    /// Increments `aRetryAttempt`, waits `ReloadDelay` (real seconds), then calls
    /// `aRequest` (a request without force). Runs on this component.
    void WaitReload(int& aRetryAttempt, std::function<void()> aRequest,
                    const std::string& aLogSender = {});

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::TypeBuilder<AdWrapper>& aType);

private:
    void OnAdLoaded(Platform::AdFormat aFormat) override;
    void OnAdLoadFailed(Platform::AdFormat aFormat, int aCode) override;
    void OnAdOpened(Platform::AdFormat aFormat) override;
    void OnAdRewarded() override;
    void OnAdClicked(Platform::AdFormat aFormat) override;
    void OnAdClosed(Platform::AdFormat aFormat) override;
};

}  // namespace Tovrik
