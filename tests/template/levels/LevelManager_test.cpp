/*
 * Checks the layer that turns level numbers into scene names and passes them to the scene loader.
 * It also follows the level's entities: they join the engine before the loaded callback runs and
 * leave it before the unloaded callback, while they still exist. The fixture puts the loader and
 * the manager on one scene object and gives the manager a list of three levels, which a test may
 * alter later.
 */
#include "template/levels/LevelManager.h"

#include <gtest/gtest.h>

#include "core/engine/KorEntity.h"
#include "support/LevelTest.h"
#include "template/levels/LevelLoader.h"
#include "template/levels/LevelSettings.h"

using Korvel::Core::KorEntity;
using Tovrik::LevelLoader;
using Tovrik::LevelManager;

namespace {

class LevelManagerTest : public TestSupport::LevelTest {
protected:
    void SetUp() override {
        // The base set-up is hidden by this override, so it has to be called by name.
        LevelTest::SetUp();
        settings.levels = {"Level1", "Level2", "Level3"};
        Platform::SceneObject& object = world.Create("Levels");
        // The loader comes first, because a manager created on an object without one reports an
        // error.
        loader = &object.AddComponent<LevelLoader>();
        manager = &object.AddComponent<LevelManager>();
        // The manager gets the address of the fixture's settings, so a later change to the list is
        // seen by it.
        manager->LevelSettings(&settings);
    }

    bool WaitLoaded(const std::string& aScene) {
        // The name is checked along with the loaded state, so that a previous level that is still
        // loaded does not end the wait.
        return StepUntil(
            [&] { return manager->IsLevelLoaded() && manager->LastScene() == aScene; });
    }

    /// The entities below the level's stage.
    static std::vector<KorEntity*> StageEntities() {
        Platform::SceneObject* stage = Platform::World::Find("Stage");
        // Without a stage the result is an empty list, so callers must check for that before they
        // conclude anything from a loop over it.
        return stage ? stage->GetAllInChildren<KorEntity>() : std::vector<KorEntity*>{};
    }

    LevelSettings settings;
    LevelLoader* loader = nullptr;
    LevelManager* manager = nullptr;
};

TEST_F(LevelManagerTest, LevelNumbersCycleThroughTheList) {
    EXPECT_EQ(manager->LastScene(), "");
    // Numbers beyond the list wrap round: with three levels, 3 gives Level1 again and 4 gives
    // Level2.
    const char* expected[] = {"Level1", "Level2", "Level3", "Level1", "Level2"};
    manager->LoadLevel(0);
    ASSERT_TRUE(WaitLoaded(expected[0]));
    for (int number = 1; number < 5; ++number) {
        manager->UnloadCurrentAndLoad(number);
        ASSERT_TRUE(WaitLoaded(expected[number])) << "level number " << number;
        EXPECT_EQ(Platform::SceneManager::SceneCount(), 2);  // the test scene and one level
    }
}

TEST_F(LevelManagerTest, LoadedLevelEntitiesAreRegisteredBeforeTheCallbackAndRemovedBeforeUnload) {
    std::vector<std::string> order;
    struct Finish {
        std::vector<std::string>* order;
        void Handler() { order->push_back("event"); }
    } finish{&order};
    manager->EventFinishLoading.Subscribe<&Finish::Handler>(finish);

    manager->OnLoaded([&] {
        // Starts as false when the stage has no entities; otherwise the loop would have nothing to
        // check and the test would pass for no reason.
        bool allRegistered = !StageEntities().empty();
        for (KorEntity* entity : StageEntities()) {
            allRegistered &= entity->IsAddedToEngine();
        }
        order.push_back(allRegistered ? "callback-after-registration" : "callback-too-early");
    });
    manager->LoadLevel(0);
    ASSERT_TRUE(WaitLoaded("Level1"));
    EXPECT_EQ(order, (std::vector<std::string>{"event", "callback-after-registration"}));

    std::vector<KorEntity*> firstLevel = StageEntities();
    // The references are tested for life in the callback below. The plain pointers cannot tell
    // whether their entity still exists.
    std::vector<Platform::Ref<KorEntity>> refs(firstLevel.begin(), firstLevel.end());
    bool unregisteredWhileAlive = false;
    manager->OnUnloaded([&] {
        unregisteredWhileAlive = true;
        for (const auto& entity : refs) {
            unregisteredWhileAlive &= entity && !entity->IsAddedToEngine();
        }
    });
    order.clear();
    manager->UnloadCurrentAndLoad(manager->LastScene());
    // The same level is loaded again, so its name cannot show that the reload is over. The second
    // history entry can.
    ASSERT_TRUE(StepUntil(
        [&] { return manager->IsLevelLoaded() && manager->ScenesHistory().size() == 2; }));
    EXPECT_TRUE(unregisteredWhileAlive);
    // The one-shot loaded callback ran once; the reload raised only the event.
    EXPECT_EQ(order, (std::vector<std::string>{"event"}));
    for (KorEntity* entity : StageEntities()) {
        EXPECT_TRUE(entity->IsAddedToEngine());
    }
}

TEST_F(LevelManagerTest, AnEmptyListOrANegativeNumberFailsVisibly) {
    // The negative number is tried while the list still has its three levels, which is why the
    // expected message names 3. The second call then meets an empty list.
    manager->LoadLevel(-1);
    settings.levels.clear();
    manager->LoadLevel(3);
    world.Step(30);
    EXPECT_FALSE(manager->IsLevelLoaded());
    // Only the test scene is left, so neither request created a level scene.
    EXPECT_EQ(Platform::SceneManager::SceneCount(), 1);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_NE(log.Entries()[0].find("No level for index -1 in a list of 3 levels."),
              std::string::npos);
}

TEST_F(LevelManagerTest, AManagerWithoutALoaderIsReportedAtCreation) {
    // The fixture has already created a complete manager, so the log is emptied to count only what
    // the lonely one writes.
    log.Clear();
    world.Create("Lonely").AddComponent<LevelManager>();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].find("[LevelManager]"), std::string::npos);
}

}  // namespace
