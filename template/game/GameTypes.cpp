/*
 * Enters the game's own classes in the component registry through one chained call.
 */
#include "template/game/GameTypes.h"

#include "platform/resources/ComponentRegistry.h"
#include "template/game/FakeGame.h"
#include "template/game/Game.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"
#include "template/game/MaterialSettings.h"
#include "template/game/NameData.h"

void RegisterGameDataTypes(Platform::ComponentRegistry& aRegistry) {
    // A new class needs its own entry here: `AddComponent` for what sits on scene objects,
    // `AddAsset` for settings assets.
    aRegistry.AddComponent<GameData>()
        .AddComponent<GameSettings>()
        .AddAsset<MainSettings>()
        .AddAsset<MaterialSettings>()
        .AddAsset<NameData>()
        .AddComponent<Tovrik::Game>()
        .AddComponent<FakeGame>();
}
