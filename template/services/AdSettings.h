#pragma once

#include <string>

#include "platform/resources/Resource.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

/// The advertising settings, from the settings asset "Tovrik/AdSettings". The SDK key is
/// deployment data: it lives only in the asset (or `$KORVEL_AD_SDK_KEY`), is handed to the
/// network and is never logged or shown.
class AdSettings : public Platform::SettingsAsset {
public:
    static constexpr const char* RESOURCE_NAME = "Tovrik/AdSettings";
    /// Replaces `sdkKey` when set and not empty.
    static constexpr const char* SDK_KEY_VARIABLE = "KORVEL_AD_SDK_KEY";

    /// One platform's advert unit identifiers.
    struct PlatformKey {
        std::string rewarded;
        std::string interstitial;
        std::string banner;

        static void Describe(Platform::TypeBuilder<PlatformKey>& aType);
    };

    /// Advertising events go to the analytics wrapper.
    bool trackStats = true;
    std::string sdkKey;
    PlatformKey ios;
    PlatformKey android;
    bool isUseDelayBetweenInterstitials = false;
    /// Seconds.
    float delayBetweenInterstitials = 25.0f;

    /// `sdkKey`, or the environment's key when one is set.
    [[nodiscard]] std::string SdkKey() const;

    static void Describe(Platform::TypeBuilder<AdSettings>& aType);
};

}  // namespace Tovrik
