/*
 * Runs the rewarded cycle: load at construction, present through Show, note the reward when the
 * network reports it, and load again after closing. Unlike the interstitial it has no pacing
 * delay, and a refused show has its own failure callback. The reward flag belongs to the latest
 * Show call, so it can be read from the closed callback to tell an earned reward from a dismissed
 * advert.
 */
#include "template/services/AdRewarded.h"

#include "core/logger/A.h"
#include "platform/sdk/AdNetwork.h"
#include "template/services/AdWrapper.h"

namespace Tovrik {

using Korvel::Core::A;

namespace {

/// Calls a copy: the callback may replace or clear the installed ones.
void Call(const AdRewarded::RewardedDelegate& aCallback) {
    // Skips unset slots, since calling an empty std::function throws. The local copy stays alive
    // even if the callback clears every slot.
    if (aCallback) {
        const AdRewarded::RewardedDelegate call = aCallback;
        call();
    }
}

}  // namespace

AdRewarded::AdRewarded(AdWrapper& aWrapper) : _wrapper(aWrapper) {
    A::Verbose("Initialized.", _selfName);
    Request(true);
}

bool AdRewarded::IsReady() const {
    return Platform::AdNetwork::IsReady(Platform::AdFormat::Rewarded);
}

// The force flag only changes the log text; the load call is the same either way.
AdRewarded& AdRewarded::Request(bool aForce) {
    A::Verbose(std::string("Request, isForce: ") + (aForce ? "True" : "False"), _selfName);
    Platform::AdNetwork::Load(Platform::AdFormat::Rewarded, AdWrapper::RewardedKey());
    return *this;
}

AdRewarded& AdRewarded::Show(const std::string& aPlaceName) {
    // Cleared before the attempt, so a refused show cannot leave the previous advert's reward
    // standing.
    _isRewardedSuccess = false;
    _placeName = aPlaceName;
    A::Verbose("Show on `" + _placeName + "`.", _selfName);
    // The network's own answer decides, with no separate readiness check. On refusal the failure
    // callback runs inside this call, before Show returns, so it has to be installed earlier in
    // the chain.
    if (!Platform::AdNetwork::Show(Platform::AdFormat::Rewarded, _placeName)) {
        _wrapper.Track(AdId::AdRewardError, Platform::AdNetwork::NO_NETWORK, _placeName);
        Call(_failureCallback);
        return *this;
    }
    _wrapper.Track(AdId::AdRewardShow, "place", _placeName);
    return *this;
}

AdRewarded& AdRewarded::Show() {
    return Show(std::string("Unnamed"));
}

AdRewarded& AdRewarded::OnReady(RewardedDelegate aCallback) {
    _readyCallback = std::move(aCallback);
    return *this;
}

AdRewarded& AdRewarded::OnOpened(RewardedDelegate aCallback) {
    _openedCallback = std::move(aCallback);
    return *this;
}

AdRewarded& AdRewarded::OnClosed(RewardedDelegate aCallback) {
    _closedCallback = std::move(aCallback);
    return *this;
}

AdRewarded& AdRewarded::OnSuccess(RewardedDelegate aCallback) {
    _successCallback = std::move(aCallback);
    return *this;
}

AdRewarded& AdRewarded::OnFailure(RewardedDelegate aCallback) {
    _failureCallback = std::move(aCallback);
    return *this;
}

AdRewarded& AdRewarded::OnClick(RewardedDelegate aCallback) {
    _clickCallback = std::move(aCallback);
    return *this;
}

// Empties the callback slots only; the reward flag and the place name keep their values.
AdRewarded& AdRewarded::ClearCallbacks() {
    _readyCallback = nullptr;
    _openedCallback = nullptr;
    _closedCallback = nullptr;
    _successCallback = nullptr;
    _clickCallback = nullptr;
    _failureCallback = nullptr;
    return *this;
}

void AdRewarded::Loaded() {
    Call(_readyCallback);
}

void AdRewarded::LoadFailed(int /*aCode*/) {
    // Passing the sender makes the wrapper log the attempt number, which the interstitial's retry
    // leaves out.
    _wrapper.WaitReload(
        _retryAttempt, [this] { Request(false); }, _selfName);
}

void AdRewarded::Opened() {
    Call(_openedCallback);
}

void AdRewarded::Rewarded() {
    // Set before the callback, so a success handler that asks IsGotReward already sees true.
    _isRewardedSuccess = true;
    Call(_successCallback);
}

void AdRewarded::Closed() {
    // Runs whether or not the reward was earned, and ahead of the new request, so the handler can
    // still prepare callbacks for the next advert.
    Call(_closedCallback);
    Request(false);  // the next one
}

}  // namespace Tovrik
