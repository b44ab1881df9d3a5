/*
 * Sets up and drives the end-of-level screens for the tests built on it. Construction opens a
 * store in a temporary folder, puts the game data, settings and level manager on one object,
 * registers them for injection, creates the screens and then loads the first level. Every finished
 * load raises one shared counter, and the waiting helper steps frames until that counter reaches
 * the total it is given. The other helpers act as the player, tapping through the input layer, or
 * look at results, such as a view being up or the level number in the store.
 */
#include "LevelEndFixture.h"

#include <gtest/gtest.h>

#include "core/inject/KorInject.h"
#include "core/inject/KorInjectContainer.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "platform/store/Store.h"
#include "support/EngineDriver.h"
#include "template/game/DataLoadSave.h"
#include "template/game/GameData.h"
#include "template/game/GameRecords.h"
#include "template/levels/LevelLoader.h"
#include "template/levels/LevelManager.h"
#include "template/ui/PopupNotifyController.h"
#include "template/ui/TransitionController.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/debriefing/DebriefingController.h"
#include "template/ui/debriefing/GameOverController.h"
#include "template/ui/hud/FlyingCoinsController.h"
#include "template/ui/hud/HealthBarController.h"
#include "template/ui/hud/TouchStickController.h"
#include "template/ui/ingame/InGameController.h"
#include "template/ui/leaderboard/LeadboardController.h"
#include "template/ui/leaderboard/LeadboardView.h"
#include "template/ui/lobby/LobbyController.h"

using namespace Tovrik;

namespace ScreenTest {

LevelEndFixture::LevelEndFixture() {
    EXPECT_TRUE(Platform::Store::Open(folder.Path()));
    world.Create("Engine").AddComponent<TestSupport::EngineDriver>();  // delayed calls
    Platform::SceneObject& game = world.Create("GameObjects");
    data = &game.AddComponent<GameData>();
    settings = &game.AddComponent<GameSettings>();
    game.AddComponent<LevelLoader>();
    levels = &game.AddComponent<LevelManager>();
    levelList.levels = {"Level1", "Level2", "Level3"};
    levels->LevelSettings(&levelList);
    // Subscribed before the first LoadLevel, so that load is counted too and the constructor can
    // wait for a total of 1.
    levels->EventFinishLoading.Subscribe<&LevelEndFixture::Loaded>(*this);
    // The names match those in levelList, and each scene gets one bare object, so loading needs no
    // level content.
    for (const char* name : {"Level1", "Level2", "Level3"}) {
        Platform::SceneManager::RegisterScene(
            name, [](Platform::Scene& aScene) { aScene.CreateObject("Stage"); });
    }
    palette.gemSpriteName = "crystal";
    main.materialSettingsList.push_back(&palette);
    main.materialSettings = &palette;
    settings->mainSettings = &main;
    auto* container = dynamic_cast<Korvel::Inject::KorInjectContainer*>(
        Korvel::Inject::KorInject::Container());
    // The container gets the very components the fixture keeps pointers to, and gets them before
    // the menu creates its controllers.
    container->RegisterSingleton<GameData>(data);
    container->RegisterSingleton<GameSettings>(settings);
    container->RegisterSingleton<LevelManager>(levels);
    transition = &menu.Create<TransitionController>();
    menu.Create<FlyingCoinsController>();
    lobby = &menu.Create<LobbyController>();
    inGame = &menu.Create<InGameController>();
    debriefing = &menu.Create<DebriefingController>();
    gameOver = &menu.Create<GameOverController>();
    stick = &menu.Create<TouchStickController>();
    notice = &menu.Create<PopupNotifyController>();
    leaderboard = &menu.Create<LeadboardController>();
    healthBars = &menu.Create<HealthBarController>();
    world.Step();
    levels->LoadLevel(0);
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function and gtest
    // does not allow that in a constructor.
    EXPECT_TRUE(StepUntilLoaded(1));
}

// The body runs before the members are destroyed, so the store is closed while its temporary
// folder still exists.
LevelEndFixture::~LevelEndFixture() {
    Platform::Store::Close();
}

// The count runs from the fixture's start, not from the call: Level1 is load 1, so a test that
// starts one more load waits for 2. If 600 frames pass first, the result is false.
bool LevelEndFixture::StepUntilLoaded(int aLoads) {
    for (int i = 0; i < 600 && loads < aLoads; ++i) {
        world.Step();
    }
    return loads >= aLoads;
}

// A failed ASSERT here leaves only this helper; the calling test records the failure and goes on
// with its next line.
void LevelEndFixture::NextOnLeaderboard() {
    UIButtonTrigger* next = leaderboard->View()->btnNext.Get();
    ASSERT_NE(next, nullptr);
    for (int i = 0; i < 600 && !(next->Active() && next->Object().ActiveInHierarchy()); ++i) {
        world.Step();
    }
    ASSERT_TRUE(next->Active());
    world.StepSeconds(0.3f);  // faded in
    Tap(*next);
}

// The centre is worked out in the root's units and then converted to screen coordinates, which
// pointer events carry. The step after the press lets it be handled in a frame of its own before
// the release arrives.
void LevelEndFixture::TapWidget(const Platform::Widget& aWidget) {
    const Platform::UiRect rect = aWidget.RectInRoot();
    const glm::vec2 point = aWidget.Root()->RootToScreen(
        {(rect.left + rect.right) / 2.0f, (rect.bottom + rect.top) / 2.0f});
    using Type = Platform::DeviceEvent::Type;
    Platform::Input::Feed(Platform::DeviceEvent::Pointer(Type::PointerDown, point));
    world.Step();
    Platform::Input::Feed(Platform::DeviceEvent::Pointer(Type::PointerUp, point));
    world.Step();
}

// A null view counts as not up, so callers can pass a view without checking it first.
bool LevelEndFixture::Up(const UIElement* aView) {
    return aView != nullptr && aView->Object().ActiveInHierarchy();
}

// The number comes from what was written to the folder, not from the live GameData. The store is
// left open again, ready for further use and for the destructor's Close.
int LevelEndFixture::SavedLevelAfterRestart() {
    Platform::Store::Close();
    EXPECT_TRUE(Platform::Store::Open(folder.Path()));
    return DataLoadSave::Loader<SavedData>(DataLoadSave::SAVED_DATA_KEY).levelNumber;
}

}  // namespace ScreenTest
