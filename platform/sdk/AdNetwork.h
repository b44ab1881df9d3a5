#pragma once

#include <string>
#include <string_view>

namespace Platform {

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };

/// What the network reports, on the main thread, between frames (never from inside the
/// call that caused it).
class AdNetworkListener {
public:
    virtual void OnAdLoaded(AdFormat aFormat) = 0;
    /// `aCode`: `AdNetwork::NO_NETWORK` without a network.
    virtual void OnAdLoadFailed(AdFormat aFormat, int aCode) = 0;
    virtual void OnAdOpened(AdFormat aFormat) = 0;
    /// The rewarded advert on screen earned its reward.
    virtual void OnAdRewarded() = 0;
    virtual void OnAdClicked(AdFormat aFormat) = 0;
    virtual void OnAdClosed(AdFormat aFormat) = 0;

protected:
    ~AdNetworkListener() = default;
};

/// The advertising network. By default there is none: every load fails with
/// `NO_NETWORK` and no advert is ever ready. The test network (`--test-ads`, as real
/// advert SDKs offer) has every format ready: a full-screen advert is a placeholder view
/// over the whole screen with a countdown and a close button (the reward is earned when
/// the countdown ends, the close button appears then); the banner is a strip at the
/// bottom edge. Outcomes reach the one listener.
class AdNetwork {
public:
    static constexpr int NO_NETWORK = -1;
    /// Seconds a test advert counts down before it can be closed.
    static constexpr float TEST_AD_SECONDS = 3.0f;

    /// Switches the test network on or off (before the wrapper starts).
    static void UseTestNetwork(bool aOn);
    [[nodiscard]] static bool IsTestNetwork();

    /// Starts the network with the account key (kept, never logged or shown).
    static void Initialize(std::string_view aSdkKey);
    [[nodiscard]] static bool IsInitialized();
    /// Null: nobody hears the reports.
    static void SetListener(AdNetworkListener* aListener);

    /// Asks for an advert of the format; the answer is `OnAdLoaded` or `OnAdLoadFailed`.
    static void Load(AdFormat aFormat, std::string_view aUnitId);
    [[nodiscard]] static bool IsReady(AdFormat aFormat);
    /// Shows a loaded full-screen advert at the placement; false when none is ready.
    static bool Show(AdFormat aFormat, std::string_view aPlacement);
    /// Puts the banner strip up or takes it down (test network only).
    static void ShowBanner(bool aShown);
    [[nodiscard]] static bool IsBannerShown();
    /// The full-screen advert on screen, if any (`AdFormat::Banner` when none).
    [[nodiscard]] static AdFormat Showing();
    [[nodiscard]] static bool IsShowing();
    /// The placement of the advert on screen; empty when none.
    [[nodiscard]] static std::string ShowingPlacement();
};

}  // namespace Platform
