/*
 * Makes the service components and settings assets known to the platform's registry in one chain
 * of calls.
 */
#include "template/services/ServiceTypes.h"

#include "platform/resources/ComponentRegistry.h"
#include "template/services/AdSettings.h"
#include "template/services/AdWrapper.h"
#include "template/services/BuildVersion.h"
#include "template/services/Decision.h"
#include "template/services/RemoteConfig.h"
#include "template/services/StatsSettings.h"
#include "template/services/StatsWrapper.h"

namespace Tovrik {

// Components and settings assets are added by different calls, so a new type must go under the one
// for its kind.
void RegisterServiceTypes(Platform::ComponentRegistry& aRegistry) {
    aRegistry.AddComponent<RemoteConfig>()
        .AddComponent<Decision>()
        .AddComponent<DecisionA>()
        .AddComponent<DecisionB>()
        .AddComponent<StatsWrapper>()
        .AddComponent<AdWrapper>()
        .AddAsset<StatsSettings>()
        .AddAsset<BuildVersion>()
        .AddAsset<AdSettings>();
}

}  // namespace Tovrik
