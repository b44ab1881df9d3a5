#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/engine/Event.h"
#include "platform/base/Current.h"
#include "platform/scene/Ref.h"
#include "template/services/AdBanner.h"
#include "template/services/AdInterstitial.h"
#include "template/services/AdRewarded.h"

namespace Tovrik {

class AdSettings;
class AdWrapper;
class RemoteConfig;
class StatsSettings;
class StatsWrapper;

/// The services' class-level state for one run (a member of `GameRuntime`): what the
/// static facades of `RemoteConfig`, `StatsWrapper` and `AdWrapper` read and write. The
/// instances are weak: a destroyed component reads as none.
struct ServicesState : Platform::Current<ServicesState> {
    ServicesState();
    ~ServicesState();

    // Remote configuration
    Platform::Ref<RemoteConfig> remoteConfig;
    std::map<std::string, std::string, std::less<>> debugKeys;
    /// Override names that matched no item, warned about once each.
    std::set<std::string, std::less<>> unknownOverrides;

    // Analytics
    Platform::Ref<StatsWrapper> stats;
    bool isReadyEventAnalytics = false;
    StatsSettings* statsSettings = nullptr;
    bool statsSettingsTried = false;

    // Adverts
    Platform::Ref<AdWrapper> adWrapper;
    bool adReady = false;
    std::unique_ptr<AdInterstitial> interstitial;
    std::unique_ptr<AdRewarded> rewarded;
    std::unique_ptr<AdBanner> banner;
    AdSettings* adSettings = nullptr;
    bool adSettingsTried = false;
    bool isUseDelayBetweenInterstitials = false;
    float delayBetweenInterstitials = 25.0f;
    Korvel::Event<> eventReady;
};

}  // namespace Tovrik
