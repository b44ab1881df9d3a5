#include "app/ContentTypes.h"

#include "core/delayed/KorDelayed.h"
#include "core/engine/KorEngine.h"
#include "core/inject/KorInject.h"
#include "framework/fsm/KorFsmAgent.h"
#include "framework/pools/KorPool.h"
#include "framework/pools/PoolTypes.h"
#include "framework/tasks/KorTaskManager.h"
#include "gameplay/level/GameplayTypes.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/PlatformTypes.h"
#include "template/game/GameTypes.h"
#include "template/levels/LevelTypes.h"
#include "template/ui/UiTypes.h"

namespace App {

void RegisterContentTypes() {
    Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
    Platform::RegisterPlatformTypes(registry);
    Korvel::Fsm::RegisterFsmTypes(registry);
    Korvel::Pools::RegisterPoolTypes(registry);
    RegisterGameDataTypes(registry);
    Tovrik::RegisterLevelTypes(registry);
    Tovrik::RegisterUiTypes(registry);
    RegisterGameplayTypes(registry);
}

void ResetFramework() {
    // The facades' own resets, in the order the test worlds use them; the scenarios of
    // tasks and delayed calls leave the engine before the engine itself is renewed.
    Korvel::Tasks::KorTaskManager::ResetForTests();
    Korvel::Pools::KorPool::ResetForTests();
    Korvel::Core::KorDelayed::ResetForTests();
    Korvel::Inject::KorInject::ResetForTests();
    Korvel::Core::KorEngine::ResetForTests();  // the logger's settings and sink too
}

}  // namespace App
