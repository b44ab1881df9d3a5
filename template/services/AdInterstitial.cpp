/*
 * Runs the interstitial cycle: the constructor requests an advert, Show presents it, and Closed
 * requests the next. The network's reports come in through the wrapper, which also supplies the
 * unit key, the pacing values, event tracking and the delayed retry after a failed load. Installed
 * callbacks survive a show, so a caller that wants a fresh set clears the old one first.
 */
#include "template/services/AdInterstitial.h"

#include "core/logger/A.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/time/Time.h"
#include "template/services/AdWrapper.h"

namespace Tovrik {

using Korvel::Core::A;

namespace {

/// Calls a copy: the callback may replace or clear the installed ones.
void Call(const AdInterstitial::InterstitialDelegate& aCallback) {
    // Calling an empty std::function throws, so an unset callback is skipped. Without the copy, a
    // callback that reassigns its own slot would destroy the function object still running.
    if (aCallback) {
        const AdInterstitial::InterstitialDelegate call = aCallback;
        call();
    }
}

}  // namespace

AdInterstitial::AdInterstitial(AdWrapper& aWrapper) : _wrapper(aWrapper) {
    A::Verbose("Initialized.", _selfName);
    // The first advert is asked for at once, as the network's integration expects.
    Request(false);
}

bool AdInterstitial::IsReady() const {
    // The pacing check applies only after a first show, as the initial -1 fails the >= 0 test.
    // With a delay of 25 and the last show at 100, a request at 110 is refused (10 < 25) and one
    // at 125 passes.
    if (!Platform::AdNetwork::IsReady(Platform::AdFormat::Interstitial)) {
        return false;
    }
    // Pacing: no interstitial sooner than the delay after the last one.
    return !(AdWrapper::IsUseDelayBetweenInterstitials() && _lastInterstitialTime >= 0.0f &&
             Platform::Time::UnscaledTime() - _lastInterstitialTime <
                 AdWrapper::DelayBetweenInterstitials());
}

AdInterstitial& AdInterstitial::Request(bool /*aForce*/) {
    Platform::AdNetwork::Load(Platform::AdFormat::Interstitial, AdWrapper::InterstitialKey());
    return *this;
}

AdInterstitial& AdInterstitial::Show(const std::string& aPlaceName) {
    _placeName = aPlaceName;
    A::Verbose("Show on `" + _placeName + "` place.", _selfName);
    // Readiness is checked again here, so pacing holds even when the caller never asked. A refused
    // show is tracked as an error and leaves the last show time alone, so it does not restart the
    // delay.
    if (!IsReady() || !Platform::AdNetwork::Show(Platform::AdFormat::Interstitial, _placeName)) {
        _wrapper.Track(AdId::AdInterError, Platform::AdNetwork::NO_NETWORK, _placeName);
        return *this;
    }
    _lastInterstitialTime = static_cast<float>(Platform::Time::UnscaledTime());
    _wrapper.Track(AdId::AdInterShow, "place", _placeName);
    return *this;
}

AdInterstitial& AdInterstitial::Show() {
    return Show(std::string("Unnamed"));
}

AdInterstitial& AdInterstitial::OnReady(InterstitialDelegate aCallback) {
    _readyCallback = std::move(aCallback);
    return *this;
}

AdInterstitial& AdInterstitial::OnOpened(InterstitialDelegate aCallback) {
    _openedCallback = std::move(aCallback);
    return *this;
}

AdInterstitial& AdInterstitial::OnClosed(InterstitialDelegate aCallback) {
    _closedCallback = std::move(aCallback);
    return *this;
}

AdInterstitial& AdInterstitial::ClearCallbacks() {
    _readyCallback = nullptr;
    _openedCallback = nullptr;
    _closedCallback = nullptr;
    return *this;
}

void AdInterstitial::Loaded() {
    Call(_readyCallback);
}

void AdInterstitial::LoadFailed(int /*aCode*/) {
    // The counter goes by reference and the wrapper raises it. No sender is passed, so this wait
    // is not logged.
    _wrapper.WaitReload(_retryAttempt, [this] { Request(false); });
}

void AdInterstitial::Opened() {
    Call(_openedCallback);
}

void AdInterstitial::Closed() {
    // Runs before the next request, so callbacks installed from inside it are in place when that
    // load reports.
    Call(_closedCallback);
    Request(false);  // the next one
}

}  // namespace Tovrik
