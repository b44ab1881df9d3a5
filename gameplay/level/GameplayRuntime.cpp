/*
 * Fills the shared component registry as a side effect of construction.
 */
#include "gameplay/level/GameplayRuntime.h"

#include "gameplay/level/GameplayTypes.h"
#include "platform/resources/ComponentRegistry.h"

GameplayRuntime::GameplayRuntime() {
    RegisterGameplayTypes(Platform::ComponentRegistry::Instance());
}
