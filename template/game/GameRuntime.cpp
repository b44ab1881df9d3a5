/*
 * Registers the template's types and lets the sound setting gate audio for as long as the runtime
 * lives.
 */
#include "template/game/GameRuntime.h"

#include "platform/audio/Audio.h"
#include "platform/resources/ComponentRegistry.h"
#include "template/game/GameTypes.h"
#include "template/game/SoundSetting.h"
#include "template/levels/LevelTypes.h"
#include "template/services/ServiceTypes.h"
#include "template/ui/UiTypes.h"

namespace Tovrik {

GameRuntime::GameRuntime() {
    Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
    RegisterGameDataTypes(registry);
    RegisterLevelTypes(registry);
    RegisterUiTypes(registry);
    RegisterServiceTypes(registry);
    Platform::Audio::SetGate(&IsSoundOn);
}

GameRuntime::~GameRuntime() {
    // The destructor body runs before the members are destroyed, so the gate is gone before the
    // services state is.
    Platform::Audio::SetGate({});
}

}  // namespace Tovrik
