/*
 * Looks up the screens component in the loaded scenes and turns a step of the level flow into a
 * printable word.
 */
#include "gameplay/level/LevelScreens.h"

#include "platform/scene/World.h"

LevelScreens* LevelScreens::Find() {
    return Platform::World::FindFirst<LevelScreens>();
}

std::string_view LevelFlowName(LevelFlow aFlow) {
    switch (aFlow) {
        case LevelFlow::Loaded:
            return "loaded";
        case LevelFlow::Started:
            return "started";
        case LevelFlow::Completed:
            return "completed";
        case LevelFlow::Failed:
            return "failed";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}
