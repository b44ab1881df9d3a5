/*
 * Adds the loader and manager components, the end triggers, player movement and the LevelSettings
 * asset to the registry through chained calls, so a new level type needs its own entry here before
 * content can use it.
 */
#include "template/levels/LevelTypes.h"

#include "platform/resources/ComponentRegistry.h"
#include "template/levels/LevelEndTriggers.h"
#include "template/levels/LevelLoader.h"
#include "template/levels/LevelManager.h"
#include "template/levels/LevelSettings.h"
#include "template/levels/PlayerMovement.h"

namespace Tovrik {

void RegisterLevelTypes(Platform::ComponentRegistry& aRegistry) {
    aRegistry.AddComponent<LevelLoader>().AddComponent<LevelManager>().AddAsset<LevelSettings>();
    aRegistry.AddComponent<LevelCompleteTrigger>()
        .AddComponent<GameOverTrigger>()
        .AddComponent<PlayerMovement>();
}

}  // namespace Tovrik
