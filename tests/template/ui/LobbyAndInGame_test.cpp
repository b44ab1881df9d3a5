// The lobby and the in-game screen on the game's templates, driven through the frame
// loop; touches arrive through the input layer as a finger's would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "support/EngineDriver.h"
#include "core/inject/KorInject.h"
#include "core/inject/KorInjectContainer.h"
#include "core/logger/A.h"
#include "gameplay/level/BallStarter.h"
#include "platform/input/Input.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"
#include "template/game/MaterialSettings.h"
#include "template/levels/LevelLoader.h"
#include "template/levels/LevelManager.h"
#include "template/levels/LevelSettings.h"
#include "template/ui/ButtonsBar.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/TransitionController.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/hud/TouchStickController.h"
#include "template/ui/ingame/CashBar.h"
#include "template/ui/ingame/InGameController.h"
#include "template/ui/lobby/LobbyController.h"
#include "template/ui/settings/SettingsController.h"
#include "template/ui/settings/SettingsView.h"

using namespace Tovrik;
using Platform::DeviceEvent;

namespace {

/// The lobby, the in-game screen and the touch stick over a level's start area, with
/// three palettes, the game data and a level manager of two levels as the bootstrap
/// registers them, and the engine driven by the frame loop.
class LobbyTest : public ScreenTest::ScreenFixture {
protected:
    // The base fixture has already installed the injector, so this constructor adds the game's own
    // singletons to that container and only then creates the controllers, which may ask for them
    // at creation. The last step runs one frame, so the tests begin on a world already in motion.
    LobbyTest() {
        world.Create("Engine").AddComponent<TestSupport::EngineDriver>();  // delayed calls
        Platform::SceneObject& game = world.Create("GameObjects");
        data = &game.AddComponent<GameData>();
        settings = &game.AddComponent<GameSettings>();
        game.AddComponent<LevelLoader>();
        levels = &game.AddComponent<LevelManager>();
        levelList.levels = {"Level1", "Level2"};
        levels->LevelSettings(&levelList);
        levels->EventFinishLoading.Subscribe<&LobbyTest::Loaded>(*this);
        // Levels are loaded by scene name, so both names in the list get a builder, here one that
        // makes a single object.
        for (const char* name : {"Level1", "Level2"}) {
            Platform::SceneManager::RegisterScene(
                name, [](Platform::Scene& aScene) { aScene.CreateObject("Stage"); });
        }
        for (auto& palette : palettes) {
            palette.gemSpriteName = "crystal";
            main.materialSettingsList.push_back(&palette);
        }
        settings->mainSettings = &main;
        auto* container = dynamic_cast<Korvel::Inject::KorInjectContainer*>(
            Korvel::Inject::KorInject::Container());
        container->RegisterSingleton<GameData>(data);
        container->RegisterSingleton<GameSettings>(settings);
        container->RegisterSingleton<LevelManager>(levels);
        transition = &menu.Create<TransitionController>();
        lobby = &menu.Create<LobbyController>();
        inGame = &menu.Create<InGameController>();
        stick = &menu.Create<TouchStickController>();
        Platform::SceneObject& start = world.Create("StartArea");
        ball = &world.Create("Ball").AddComponent<Platform::Rigidbody>();
        // Gravity starts off because the tests read it as the sign that the level has started: the
        // touch that starts the level turns it on.
        ball->UseGravity(false);
        ball->Object().AddComponent<Platform::SphereCollider>();
        // The track the released ball lands on: over nothing it would fall off and fail.
        Platform::SceneObject& floor = world.Create("Floor");
        floor.Transform().Position({0.0f, -1.0f, 0.0f});
        floor.AddComponent<Platform::BoxCollider>().Size({20.0f, 1.0f, 20.0f});
        start.AddComponent<BallStarter>().ball = ball;
        world.Step();
    }

    // Puts a finger down and lifts it in two separate frames, so the press is handled before the
    // release. The point lies halfway across the 828-wide screen.
    void Touch() {
        Platform::Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerDown, {414, 600}));
        world.Step();
        Platform::Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerUp, {414, 600}));
        world.Step();
    }
    void Loaded() { ++loads; }
    [[nodiscard]] bool LobbyUp() const { return lobby->View()->Object().ActiveSelf(); }
    // Runs frames until the total of finished loads reaches aLoads, counted from the fixture's
    // start and not from this call: the restart test waits for 1, then for 2. After 600 frames it
    // gives up and returns false, so a load that never ends fails the test instead of hanging it.
    bool StepUntilLoaded(int aLoads) {
        for (int i = 0; i < 600 && loads < aLoads; ++i) {
            world.Step();
        }
        return loads >= aLoads;
    }
    [[nodiscard]] bool InGameUp() const { return inGame->View()->Object().ActiveSelf(); }

    // Components are handed the addresses of main, the palettes and levelList, so these are
    // members and not locals of the constructor.
    MainSettings main;
    MaterialSettings palettes[3];
    LevelSettings levelList;
    LevelManager* levels = nullptr;
    TransitionController* transition = nullptr;
    int loads = 0;
    GameData* data = nullptr;
    GameSettings* settings = nullptr;
    LobbyController* lobby = nullptr;
    InGameController* inGame = nullptr;
    TouchStickController* stick = nullptr;
    Platform::Rigidbody* ball = nullptr;
};

TEST_F(LobbyTest, ShowsTheLevelAfterTheSavedNumberWithThePaletteOfItsTen) {
    struct Case {
        int saved;
        const char* label;
        int palette;
    };
    // The label is the saved number plus one; the palette is the saved number divided by ten,
    // taken round the three palettes. So 9 gives 0 and 10 gives 1, the two sides of a change, 25
    // gives 2, and 30 gives 3, which wraps to 0.
    for (const Case c : {Case{0, "Level 1", 0}, Case{9, "Level 10", 0}, Case{10, "Level 11", 1},
                         Case{19, "Level 20", 1}, Case{25, "Level 26", 2}, Case{30, "Level 31", 0},
                         Case{39, "Level 40", 0}}) {
        data->SavedData().levelNumber = c.saved;
        lobby->Show();
        world.StepSeconds(0.6f);
        EXPECT_EQ(lobby->View()->lblLevel->Text(), c.label) << c.saved;
        EXPECT_EQ(main.materialSettings, &palettes[c.palette]) << c.saved;
        EXPECT_TRUE(LobbyUp());
    }
}

TEST_F(LobbyTest, TheFirstTouchStartsTheLevelOnceAndBringsTheInGameScreen) {
    lobby->Show();
    world.StepSeconds(0.6f);
    EXPECT_FALSE(ball->UseGravity());
    EXPECT_FALSE(InGameUp());

    Touch();
    EXPECT_TRUE(ball->UseGravity());
    EXPECT_TRUE(InGameUp());
    EXPECT_TRUE(inGame->View()->levelProgress->Object().ActiveSelf());
    EXPECT_TRUE(inGame->View()->buttonsBar->Object().ActiveSelf());
    world.StepSeconds(0.6f);
    EXPECT_FALSE(LobbyUp());

    // The callback was one-shot: a second touch starts nothing again.
    ball->UseGravity(false);
    // Gravity was switched off by hand just above, so it would come back on if this touch started
    // the level again.
    Touch();
    EXPECT_FALSE(ball->UseGravity());
}

TEST_F(LobbyTest, TheSettingsPanelTakesTheTouchStartAwayAndClosingItBringsTheLobbyBack) {
    auto& settingsPanel = menu.Create<SettingsController>();
    lobby->Show();
    world.StepSeconds(0.6f);
    Tap(*lobby->View()->btnSettings);
    world.StepSeconds(0.6f);
    EXPECT_FALSE(LobbyUp());
    ASSERT_TRUE(settingsPanel.View()->Object().ActiveSelf());
    // The touch that starts the level from the lobby must do nothing while the panel is open. The
    // one after closing shows that the start was armed again.
    Touch();
    EXPECT_FALSE(ball->UseGravity());

    Tap(*settingsPanel.View()->btnClose);
    world.StepSeconds(1.0f);
    EXPECT_TRUE(LobbyUp());
    Touch();
    EXPECT_TRUE(ball->UseGravity());
}

TEST_F(LobbyTest, TheGroupsSlideInFromBeyondTheEdgesToRestInside) {
    lobby->Show();
    // Read before any frame runs, because Show() writes the starting positions at once.
    const float topStart = lobby->View()->top->Transform().LocalPosition().y;
    const float bottomStart = lobby->View()->bottom->Transform().LocalPosition().y;
    world.StepSeconds(0.6f);
    const float topRest = lobby->View()->top->Transform().LocalPosition().y;
    const float bottomRest = lobby->View()->bottom->Transform().LocalPosition().y;
    // Positions are measured from the view's centre to the group's centre. For a view 1792 high
    // and groups 200 high, the top group starts at 896 + 100 = 996, its lower edge just on the
    // view's upper edge, and rests at 806, reaching 10 units past that edge. The bottom group
    // starts at -996 and rests at -816, 20 units past the lower edge.
    const float half = lobby->View()->Widget()->Height() / 2.0f;
    const float topHalf = lobby->View()->top->Height() / 2.0f;
    const float bottomHalf = lobby->View()->bottom->Height() / 2.0f;
    EXPECT_FLOAT_EQ(topStart, half + topHalf);
    EXPECT_FLOAT_EQ(bottomStart, -half - bottomHalf);
    EXPECT_FLOAT_EQ(topRest, half - topHalf + 10.0f);
    EXPECT_FLOAT_EQ(bottomRest, -half + bottomHalf - 20.0f);
    EXPECT_FLOAT_EQ(lobby->View()->Widget()->Alpha(), 1.0f);
}

TEST_F(LobbyTest, RestartReloadsTheLevelBehindTheCoverAndBringsTheLobbyBack) {
    // The test searches the log for a sent message, so verbosity is raised before the steps that
    // should write it.
    Korvel::Core::A::verbosity = Korvel::Core::Verbosity::Verbose;
    data->SavedData().levelNumber = 1;
    // The number counts from zero, so 1 stands for the second entry, Level2, which the reload must
    // pick again. This load has to finish first, or it would be counted as the reload.
    levels->LoadLevel(1);
    ASSERT_TRUE(StepUntilLoaded(1));
    lobby->Show();
    world.StepSeconds(0.6f);
    Touch();
    world.StepSeconds(0.6f);
    ASSERT_TRUE(InGameUp());
    const ButtonsBar& bar = *inGame->View()->buttonsBar;
    // Emptied so that only what the tap on restart writes can satisfy the search below.
    log.Clear();

    Tap(*bar.btnRestart);
    EXPECT_NE(log.Joined().find("Sent RestartDuring."), std::string::npos) << log.Joined();
    EXPECT_FALSE(stick->View()->IsEnabled());
    EXPECT_TRUE(transition->View()->Object().ActiveSelf());
    EXPECT_EQ(loads, 1);  // the cover first
    ASSERT_TRUE(StepUntilLoaded(2));
    EXPECT_EQ(levels->LastScene(), "Level2");
    world.StepSeconds(0.6f);
    EXPECT_FALSE(transition->View()->Object().ActiveSelf());
    EXPECT_TRUE(LobbyUp());
    EXPECT_FALSE(bar.Object().ActiveSelf());
    EXPECT_FALSE(inGame->View()->levelProgress->Object().ActiveSelf());
    EXPECT_TRUE(InGameUp());                  // the view itself stays; its bars went
    EXPECT_TRUE(stick->View()->IsEnabled());  // the lobby armed the touch start again
}

TEST_F(LobbyTest, TheInGameScreenPassesTheCrystalCountsToItsBar) {
    inGame->Show();
    // The controller hands both counts to the bar, whose label joins them as current/maximum.
    inGame->ShowProgressBar(true).MaxCrystals(12).CurrentCrystals(4);
    world.StepSeconds(1.0f);
    const LevelProgress& bar = *inGame->View()->levelProgress;
    EXPECT_EQ(bar.MaxCrystals(), 12);
    EXPECT_EQ(bar.CurrentCrystals(), 4);
    EXPECT_EQ(bar.crystalLabel->Text(), "4/12");
    EXPECT_EQ(inGame->CurrentCrystals(), 4);
}

TEST_F(LobbyTest, TheCashBarCountsToANewValueAndIgnoresOneTooCloseToChange) {
    inGame->Show();
    inGame->ShowCashBar(true);
    world.Step();
    CashBar& bar = *inGame->View()->cashBar;
    EXPECT_TRUE(bar.Object().ActiveSelf());

    inGame->Cash(100.0f);
    EXPECT_TRUE(bar.IsAnimating());
    // Ten frames fall within the count, so the shown value lies strictly between the ends; 3 s
    // later it must be exactly 100.
    world.Step(10);
    EXPECT_GT(bar.DisplayValue(), 0.0f);
    EXPECT_LT(bar.DisplayValue(), 100.0f);
    world.StepSeconds(3.0f);
    EXPECT_FALSE(bar.IsAnimating());
    EXPECT_EQ(bar.DisplayValue(), 100.0f);
    EXPECT_EQ(bar.label->Text(), "100");

    // Floats near 100 lie about 0.0000076 apart, so this literal rounds to 100 itself: the bar is
    // asked for the value it already shows and starts no animation.
    inGame->Cash(100.000001f);
    EXPECT_FALSE(bar.IsAnimating());
    // No frame runs before the checks: SetCashValue() changes the label at once, without counting.
    inGame->SetCashValue(7);
    EXPECT_EQ(bar.label->Text(), "7");
    EXPECT_EQ(inGame->Cash(), 7.0f);

    inGame->ShowCashBar(false);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(bar.Object().ActiveSelf());
}

}  // namespace
