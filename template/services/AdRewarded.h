#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "platform/resources/EnumNames.h"

namespace Tovrik {

class AdWrapper;

/// The rewarded format. A shown advert calls the success callback when the reward is
/// earned and then the closed callback when it is dismissed; the caller grants the reward
/// in the first and goes on in the second. Calls chain as for `AdInterstitial`.
/// Sender "[AdRewarded]".
class AdRewarded {
public:
    static constexpr const char* SENDER = "[AdRewarded]";
    using RewardedDelegate = std::function<void()>;

    explicit AdRewarded(AdWrapper& aWrapper);
    AdRewarded(const AdRewarded&) = delete;
    AdRewarded& operator=(const AdRewarded&) = delete;

    /// Whether a rewarded advert can be shown now (never without an advertising network).
    [[nodiscard]] bool IsReady() const;
    /// Whether the last shown advert earned its reward.
    [[nodiscard]] bool IsGotReward() const { return _isRewardedSuccess; }
    [[nodiscard]] int RetryAttempt() const { return _retryAttempt; }
    [[nodiscard]] const std::string& PlaceName() const { return _placeName; }

    /// Logs "Request, isForce: True|False" and asks the network for an advert.
    AdRewarded& Request(bool aForce = false);
    AdRewarded& Show(const std::string& aPlaceName);
    /// `Show("Unnamed")`.
    AdRewarded& Show();
    template <class T>
    requires std::is_enum_v<T> AdRewarded& Show(T aPlace) {
        return Show(Platform::EnumNamesOf<T>().NameOf(aPlace));
    }

    AdRewarded& OnReady(RewardedDelegate aCallback);
    AdRewarded& OnOpened(RewardedDelegate aCallback);
    AdRewarded& OnClosed(RewardedDelegate aCallback);
    AdRewarded& OnSuccess(RewardedDelegate aCallback);
    AdRewarded& OnFailure(RewardedDelegate aCallback);
    AdRewarded& OnClick(RewardedDelegate aCallback);
    AdRewarded& ClearCallbacks();

    // What the network reports (through the wrapper) ------------------------------------
    void Loaded();
    void LoadFailed(int aCode);
    void Opened();
    void Rewarded();
    void Closed();

private:
    RewardedDelegate _readyCallback;
    RewardedDelegate _openedCallback;
    RewardedDelegate _closedCallback;
    RewardedDelegate _successCallback;
    RewardedDelegate _clickCallback;
    RewardedDelegate _failureCallback;
    bool _isRewardedSuccess = false;
    AdWrapper& _wrapper;
    std::string _placeName;
    int _retryAttempt = 0;
    std::string _selfName = SENDER;
};

}  // namespace Tovrik
