#include "gameplay/level/LevelScreens.h"

#include "platform/scene/World.h"

LevelScreens* LevelScreens::Find() {
    return Platform::World::FindFirst<LevelScreens>();
}
