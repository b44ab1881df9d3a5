#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "platform/resources/EnumNames.h"

namespace Tovrik {

class AdWrapper;

/// The interstitial format: readiness, one-shot-style callbacks the caller installs, and
/// `Show` at a named placement. Every operation but the getters returns the handler, so
/// calls chain: `Interstitial()->ClearCallbacks().OnClosed(next).Show("inter_level_between")`.
/// Sender "[AdInterstitial]".
class AdInterstitial {
public:
    static constexpr const char* SENDER = "[AdInterstitial]";
    using InterstitialDelegate = std::function<void()>;

    explicit AdInterstitial(AdWrapper& aWrapper);
    AdInterstitial(const AdInterstitial&) = delete;
    AdInterstitial& operator=(const AdInterstitial&) = delete;

    /// Whether an interstitial can be shown now (never without an advertising network).
    [[nodiscard]] bool IsReady() const;
    /// Time (unscaled seconds since start) of the last interstitial shown; -1 before one.
    [[nodiscard]] float LastInterstitialTime() const { return _lastInterstitialTime; }
    [[nodiscard]] int RetryAttempt() const { return _retryAttempt; }
    [[nodiscard]] const std::string& PlaceName() const { return _placeName; }

    /// Asks the network for an advert.
    AdInterstitial& Request(bool aForce = false);
    AdInterstitial& Show(const std::string& aPlaceName);
    /// `Show("Unnamed")`.
    AdInterstitial& Show();
    template <class T>
    requires std::is_enum_v<T> AdInterstitial& Show(T aPlace) {
        return Show(Platform::EnumNamesOf<T>().NameOf(aPlace));
    }

    AdInterstitial& OnReady(InterstitialDelegate aCallback);
    AdInterstitial& OnOpened(InterstitialDelegate aCallback);
    AdInterstitial& OnClosed(InterstitialDelegate aCallback);
    AdInterstitial& ClearCallbacks();

    // What the network reports (through the wrapper) ------------------------------------
    void Loaded();
    void LoadFailed(int aCode);
    void Opened();
    void Closed();

private:
    int _retryAttempt = 0;
    AdWrapper& _wrapper;
    std::string _placeName;
    float _lastInterstitialTime = -1.0f;
    InterstitialDelegate _readyCallback;
    InterstitialDelegate _openedCallback;
    InterstitialDelegate _closedCallback;
    std::string _selfName = SENDER;
};

}  // namespace Tovrik
