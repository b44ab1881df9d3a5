#include "template/game/FakeGame.h"

#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneManager.h"
#include "template/levels/LevelLoader.h"

void FakeGame::Awake() {
    if (Platform::SceneManager::SceneCount() != 1) {
        return;
    }
    // A loader, not a level manager: a manager would register the level's entities a
    // second time once "Main" has loaded, and they must be registered exactly once.
    Object().AddComponent<Tovrik::LevelLoader>().LoadScene(MAIN_SCENE);
}

void FakeGame::Describe(Platform::TypeBuilder<FakeGame>& aType) {
    aType.Name("FakeGame");
}
