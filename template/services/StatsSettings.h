#pragma once

#include <string>

#include "platform/resources/Resource.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

/// The event-analytics SDK's settings, from the settings asset "Tovrik/StatsSettings".
/// The project key lives only in the asset (or `$KORVEL_STATS_API_KEY` for a deployment)
/// and is never logged or shown.
class StatsSettings : public Platform::SettingsAsset {
public:
    static constexpr const char* RESOURCE_NAME = "Tovrik/StatsSettings";
    /// Replaces `apiKey` when set and not empty.
    static constexpr const char* API_KEY_VARIABLE = "KORVEL_STATS_API_KEY";

    std::string apiKey;
    /// Turns on the SDK's own logging.
    bool debugMode = false;

    /// `apiKey`, or the environment's key when one is set.
    [[nodiscard]] std::string ProjectKey() const;

    static void Describe(Platform::TypeBuilder<StatsSettings>& aType);
};

}  // namespace Tovrik
