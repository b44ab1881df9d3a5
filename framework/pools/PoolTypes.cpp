/*
 * Registers the preset as an asset type and the poolable and the loader as component types,
 * chained on one registry.
 */
#include "framework/pools/PoolTypes.h"

#include "framework/pools/KorPoolLoader.h"
#include "framework/pools/KorPoolable.h"
#include "platform/resources/ComponentRegistry.h"

namespace Korvel::Pools {

void RegisterPoolTypes(Platform::ComponentRegistry& aRegistry) {
    aRegistry.AddAsset<KorPoolPreset>().AddComponent<KorPoolable>().AddComponent<KorPoolLoader>();
}

}  // namespace Korvel::Pools
