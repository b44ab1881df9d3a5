#include "template/game/GameRuntime.h"

#include "platform/resources/ComponentRegistry.h"
#include "template/game/GameTypes.h"
#include "template/levels/LevelTypes.h"

namespace Tovrik {

GameRuntime::GameRuntime() {
    Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
    RegisterGameDataTypes(registry);
    RegisterLevelTypes(registry);
}

GameRuntime::~GameRuntime() = default;

}  // namespace Tovrik
