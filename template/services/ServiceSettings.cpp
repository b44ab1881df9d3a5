/*
 * Chooses the keys for the analytics and advert SDKs and describes the fields of the settings
 * assets. `ProjectKey` and `SdkKey` both go through `KeyFrom`, which reads the environment at each
 * call and otherwise returns the authored key. The describing methods bind field names to members.
 */
#include <cstdlib>

#include "platform/resources/TypeBuilder.h"
#include "template/services/AdSettings.h"
#include "template/services/BuildVersion.h"
#include "template/services/StatsSettings.h"

namespace Tovrik {

namespace {

/// A deployment's key from the environment replaces the asset's.
std::string KeyFrom(const char* aVariable, const std::string& aAuthored) {
    const char* value = std::getenv(aVariable);
    // The null test must come first, because neither reading through a null pointer nor building a
    // string from it is allowed. A variable that is set but empty counts as unset, so it cannot
    // blank out the authored key.
    return value != nullptr && *value != '\0' ? std::string(value) : aAuthored;
}

}  // namespace

std::string StatsSettings::ProjectKey() const {
    return KeyFrom(API_KEY_VARIABLE, apiKey);
}

std::string AdSettings::SdkKey() const {
    return KeyFrom(SDK_KEY_VARIABLE, sdkKey);
}

void BuildVersion::Describe(Platform::TypeBuilder<BuildVersion>& aType) {
    aType.Name("BuildVersion").Field("value", &BuildVersion::value);
}

void StatsSettings::Describe(Platform::TypeBuilder<StatsSettings>& aType) {
    aType.Name("StatsSettings")
        .Field("apiKey", &StatsSettings::apiKey)
        .Field("debugMode", &StatsSettings::debugMode);
}

void AdSettings::PlatformKey::Describe(Platform::TypeBuilder<PlatformKey>& aType) {
    aType.Name("PlatformKey")
        .Field("rewarded", &PlatformKey::rewarded)
        .Field("interstitial", &PlatformKey::interstitial)
        .Field("banner", &PlatformKey::banner);
}

void AdSettings::Describe(Platform::TypeBuilder<AdSettings>& aType) {
    aType.Name("AdSettings")
        .Field("trackStats", &AdSettings::trackStats)
        .Field("sdkKey", &AdSettings::sdkKey)
        .Field("ios", &AdSettings::ios)
        .Field("android", &AdSettings::android)
        .Field("isUseDelayBetweenInterstitials", &AdSettings::isUseDelayBetweenInterstitials)
        .Field("delayBetweenInterstitials", &AdSettings::delayBetweenInterstitials);
}

}  // namespace Tovrik
