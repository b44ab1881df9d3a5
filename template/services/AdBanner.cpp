/*
 * Puts the network's banner up or takes it down and keeps a flag telling whether one is visible.
 * The wrapper's hideBanner stops Show before it touches either.
 */
#include "template/services/AdBanner.h"

#include "core/logger/A.h"
#include "platform/sdk/AdNetwork.h"
#include "template/services/AdWrapper.h"

namespace Tovrik {

using Korvel::Core::A;

AdBanner::AdBanner(AdWrapper& aWrapper) : _wrapper(aWrapper) {
    A::Verbose("Initialized.", _selfName);
}

void AdBanner::Request() {}

void AdBanner::Destroy() {}

void AdBanner::Show() {
    if (_wrapper.hideBanner) {
        return;
    }
    A::Verbose("Show.", _selfName);
    Platform::AdNetwork::ShowBanner(true);
    // Read back from the network instead of assumed true, since asking for a banner does not prove
    // that one appeared.
    _isBackgroundExists = Platform::AdNetwork::IsBannerShown();
}

void AdBanner::Hide() {
    A::Verbose("Hide.", _selfName);
    _isBackgroundExists = false;
    Platform::AdNetwork::ShowBanner(false);
}

}  // namespace Tovrik
