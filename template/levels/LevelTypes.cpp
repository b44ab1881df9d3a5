#include "template/levels/LevelTypes.h"

#include "platform/resources/ComponentRegistry.h"
#include "template/levels/LevelLoader.h"
#include "template/levels/LevelManager.h"
#include "template/levels/LevelSettings.h"

namespace Tovrik {

void RegisterLevelTypes(Platform::ComponentRegistry& aRegistry) {
    aRegistry.AddComponent<LevelLoader>().AddComponent<LevelManager>().AddAsset<LevelSettings>();
}

}  // namespace Tovrik
