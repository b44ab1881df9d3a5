/*
 * Opens the main scene and sets it to start at a chosen level. The order counts: the game and the
 * screens are looked up in the world after the scene is loaded, and the level number goes into the
 * game's saved data in memory once both are found.
 */
#include "app/LevelWithScreens.h"

#include "platform/resources/SceneFiles.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "template/game/Game.h"
#include "template/game/GameData.h"
#include "template/ui/MenuScreens.h"

namespace App {

namespace {
constexpr const char* MAIN_SCENE = "Main";
}  // namespace

Platform::Result<Tovrik::MenuScreens*> OpenLevelWithScreens(int aLevelNumber) {
    if (!Platform::SceneFiles::Exists(MAIN_SCENE)) {
        return Platform::Failure{Platform::SceneFiles::PathOf(MAIN_SCENE).string() +
                                 ": the file does not exist"};
    }
    if (Platform::SceneManager::LoadScene(MAIN_SCENE) == nullptr) {
        // The null from the load gives no reason, so the file is checked again to find one; the
        // plain message below is for a file that passes this check.
        if (Platform::Result<void> read = Platform::SceneFiles::Check(MAIN_SCENE); !read) {
            return Platform::Failure{read.Error()};
        }
        return Platform::Failure{std::string("the scene `") + MAIN_SCENE + "` was not opened"};
    }
    auto* game = Platform::World::FindFirst<Tovrik::Game>();
    auto* screens = Platform::World::FindFirst<Tovrik::MenuScreens>();
    if (game == nullptr || game->GameData() == nullptr || screens == nullptr) {
        return Platform::Failure{Platform::SceneFiles::PathOf(MAIN_SCENE).string() +
                                 ": needs Tovrik.Game, GameData and MenuScreens"};
    }
    // The level is the saved number's for this run only: nothing is stored until the
    // player moves on from a level.
    game->GameData()->SavedData().levelNumber = aLevelNumber - 1;
    return screens;
}

}  // namespace App
