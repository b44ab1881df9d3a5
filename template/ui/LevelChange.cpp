/*
 * Swaps levels while the transition cover hides the scene. The two public loaders differ only in
 * the load step they pass to ChangeBehindCover, which registers ReturnToLobby with the manager
 * before it runs that step.
 */
#include "template/ui/LevelChange.h"

#include <functional>
#include <utility>

#include "template/levels/LevelManager.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/TransitionController.h"
#include "template/ui/lobby/LobbyController.h"

namespace Tovrik {

namespace {

void ChangeBehindCover(Platform::Ref<LevelManager> aManager, float aDelay,
                       std::function<void(LevelManager&)> aLoad) {
    // The closure may run after this function has returned, so it owns its captures and resolves
    // the manager only then.
    auto change = [manager = std::move(aManager), load = std::move(aLoad)] {
        if (LevelManager* levels = manager.Get()) {
            levels->OnLoaded(ReturnToLobby);
            load(*levels);
        }
    };
    if (TransitionController* transition = MenuController<TransitionController>()) {
        transition->OnShowComplete(std::move(change)).Show(aDelay);
    } else {
        // With no cover to wait for, the change happens at once and aDelay plays no part.
        change();
    }
}

}  // namespace

void ReturnToLobby() {
    if (TransitionController* transition = MenuController<TransitionController>()) {
        transition->Hide();
    }
    if (LobbyController* lobby = MenuController<LobbyController>()) {
        lobby->Show();
    }
}

void LoadBehindCover(Platform::Ref<LevelManager> aManager, int aLevelIndex, float aDelay) {
    ChangeBehindCover(std::move(aManager), aDelay, [aLevelIndex](LevelManager& aLevels) {
        aLevels.UnloadCurrentAndLoad(aLevelIndex);
    });
}

void ReloadBehindCover(Platform::Ref<LevelManager> aManager, float aDelay) {
    ChangeBehindCover(std::move(aManager), aDelay, [](LevelManager& aLevels) {
        // LastScene is read when the load runs, not when the reload is requested.
        aLevels.UnloadCurrentAndLoad(aLevels.LastScene());
    });
}

}  // namespace Tovrik
