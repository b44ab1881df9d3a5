/*
 * Loads the level manager's last scene again, either as the callback the transition cover runs
 * once it is up or directly when there are no screens.
 */
#include "gameplay/level/LevelReload.h"

#include <utility>

#include "core/logger/A.h"
#include "gameplay/level/LevelScreens.h"
#include "platform/scene/World.h"
#include "template/levels/LevelManager.h"

void ReloadLevelBehindCover(Platform::Ref<LevelScreens> aScreens,
                            std::function<void()> aOnLoaded) {
    // Both lambdas can run after this function has returned, so they hold the reference and the
    // callback by value.
    auto reload = [aScreens, onLoaded = std::move(aOnLoaded)] {
        auto* levels = Platform::World::FindFirst<Tovrik::LevelManager>();
        if (levels == nullptr) {
            Korvel::Core::A::Error("There is no level manager to load the level again with.",
                                   "[LevelReload]");
            return;
        }
        levels->OnLoaded([aScreens, onLoaded] {
               if (onLoaded) {
                   onLoaded();
               }
               // Resolved again here, since the screens can go away while the level loads.
               if (LevelScreens* shown = aScreens.Get()) {
                   shown->HideTransition();
                   shown->ShowLobby();
               }
           })
            .UnloadCurrentAndLoad(levels->LastScene());
    };
    if (LevelScreens* shown = aScreens.Get()) {
        shown->ShowTransition(std::move(reload));
    } else {
        reload();
    }
}
