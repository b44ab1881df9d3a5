// The full game's bootstrapper through the real frame loop: its registrations and start
// sequence in order, the level for the saved number, and a level scene opened alone.
#include "template/game/Game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "BootFixture.h"
#include "core/engine/KorEngine.h"
#include "core/inject/KorInject.h"
#include "core/inject/KorInjectContainer.h"
#include "gameplay/systems/Gameplay.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "template/game/DataLoadSave.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"
#include "template/levels/LevelLoader.h"
#include "template/levels/LevelManager.h"
#include "template/services/AdWrapper.h"
#include "template/services/RemoteConfig.h"
#include "template/ui/Menu.h"
#include "template/ui/PopupNotifyController.h"
#include "template/ui/leaderboard/LeadboardController.h"
#include "template/ui/ResizeScreenHandler.h"
#include "template/ui/TransitionController.h"
#include "template/ui/debriefing/DebriefingController.h"
#include "template/ui/debriefing/GameOverController.h"
#include "template/ui/hud/FlyingCoinsController.h"
#include "template/ui/hud/FlyingLabelsController.h"
#include "template/ui/hud/HealthBarController.h"
#include "template/ui/hud/TouchStickController.h"
#include "template/ui/ingame/InGameController.h"
#include "template/ui/lobby/LobbyController.h"
#include "template/ui/settings/RateUsController.h"
#include "template/ui/settings/SettingsController.h"

using Korvel::Core::A;
using Korvel::Core::KorEngine;
using Korvel::Core::Verbosity;

namespace {

/// A container that notes each registration (kind and instance) as it is made.
class RecordingContainer final : public Korvel::Inject::KorInjectContainer {
public:
    struct Entry {
        std::string type;
        const void* instance;
    };
    std::vector<Entry> entries;

protected:
    void RegisterType(const Korvel::Inject::Type* aInterfaceType, const Korvel::Inject::Type& aType,
                      bool aIsSingleton, Korvel::Inject::Object aInstance, std::string_view aKey,
                      Upcast aUpcast) override {
        entries.push_back({aType.Name(), aInstance.get()});
        KorInjectContainer::RegisterType(aInterfaceType, aType, aIsSingleton, aInstance, aKey,
                                         aUpcast);
    }
};

/// The bootstrapper, registering into a container the test can read.
class ProbeGame final : public Tovrik::Game {
public:
    std::shared_ptr<RecordingContainer> container;

protected:
    void Configure(Korvel::Inject::IInjectContainer&) override {
        // The container made by the base is replaced by one that records.
        container = std::make_shared<RecordingContainer>();
        Korvel::Inject::KorInject::SetInjector(container);
        Tovrik::Game::Configure(*container);
    }
};

class GameStartTest : public BootTest::BootFixture {};

TEST_F(GameStartTest, StartsInOrderAndLoadsTheSavedLevelBehindTheCover) {
    DataLoadSave::Save(SavedData{4});  // four levels done, three in the list: the second
    const Verbosity before = A::verbosity;
    ASSERT_EQ(before, Verbosity::Normal);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), Platform::Application::NO_TARGET);

    // The test scene is the main scene, without a widget camera.
    ProbeGame& game = BuildMain<ProbeGame>(world.Scene(), false);
    game.verbosity = Verbosity::Verbose;
    game.stripHtmlTags = false;

    // A. Registrations at creation, in order, the missing camera as null.
    const auto* root = Platform::World::FindFirst<Platform::UiRoot>();
    const std::vector<RecordingContainer::Entry> expected = {
        {"Tovrik::Game", &game},
        {"Platform::UiRoot", root},
        {"Platform::UiCamera", nullptr},
        {"Tovrik::LevelManager", game.Get<Tovrik::LevelManager>()},
        {"GameData", Platform::World::FindFirst<GameData>()},
        {"GameSettings", Platform::World::FindFirst<GameSettings>()},
        {"Tovrik::ResizeScreenHandler", game.Get<Tovrik::ResizeScreenHandler>()},
    };
    ASSERT_NE(game.container, nullptr);
    const auto& entries = game.container->entries;
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].type, expected[i].type) << "registration " << i;
        EXPECT_EQ(entries[i].instance, expected[i].instance) << expected[i].type;
    }
    EXPECT_EQ(KorEngine::Get<Tovrik::Menu>(), nullptr);  // nothing starts at creation

    // B. The first frame runs the start sequence.
    world.Step();
    EXPECT_EQ(A::verbosity, Verbosity::Verbose);
    EXPECT_FALSE(A::stripHtmlTags);
    ASSERT_FALSE(log.Empty());
    EXPECT_NE(log.Entries().front().find("<b>Game Template</b> v1.3.1"), std::string::npos)
        << log.Entries().front();
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);

    // Menu, then Gameplay, into the root scenario.
    std::vector<std::string> scenarios;
    for (const auto& pair : KorEngine::Scenario().Systems()) {
        if (dynamic_cast<const Tovrik::Menu*>(pair.System.get()) != nullptr) {
            scenarios.push_back("Menu");
        } else if (dynamic_cast<const Gameplay*>(pair.System.get()) != nullptr) {
            scenarios.push_back("Gameplay");
        }
    }
    EXPECT_EQ(scenarios, (std::vector<std::string>{"Menu", "Gameplay"}));

    // The controllers, in their fixed order.
    Tovrik::Menu& menu = *KorEngine::Get<Tovrik::Menu>();
    const std::vector<const std::type_info*> controllers = {
        &typeid(Tovrik::TransitionController),   &typeid(Tovrik::FlyingCoinsController),
        &typeid(Tovrik::LobbyController),        &typeid(Tovrik::InGameController),
        &typeid(Tovrik::DebriefingController),   &typeid(Tovrik::GameOverController),
        &typeid(Tovrik::TouchStickController),   &typeid(Tovrik::PopupNotifyController),
        &typeid(Tovrik::LeadboardController),
        &typeid(Tovrik::FlyingLabelsController), &typeid(Tovrik::HealthBarController),
        &typeid(Tovrik::SettingsController),     &typeid(Tovrik::RateUsController)};
    ASSERT_EQ(menu.Controllers().size(), controllers.size());
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        const Tovrik::IController& controller = *menu.Controllers()[i];
        EXPECT_EQ(typeid(controller), *controllers[i]) << "controller " << i;
    }

    // The cover is up at once, over the screen, while the level loads behind it.
    auto* transition = menu.Get<Tovrik::TransitionController>();
    ASSERT_NE(transition, nullptr);
    ASSERT_NE(transition->View(), nullptr);
    EXPECT_TRUE(transition->View()->Object().ActiveInHierarchy());
    EXPECT_EQ(transition->View()->Widget()->Alpha(), 1.0f);
    EXPECT_EQ(&transition->View()->Transform().Parent()->Object(), &root->Object());

    // The touch stick is off and invisible.
    auto* touchStick = menu.Get<Tovrik::TouchStickController>();
    ASSERT_NE(touchStick, nullptr);
    ASSERT_NE(touchStick->View(), nullptr);
    EXPECT_FALSE(touchStick->View()->IsEnabled());
    EXPECT_FALSE(touchStick->View()->IsVisible());

    // The level for the saved number: index 4 mod 3.
    ASSERT_TRUE(StepUntil([] { return Loader().HasScene(); }));
    EXPECT_EQ(Loader().CurrentScene(), "Level2");
    EXPECT_FALSE(IsLoaded("Level1"));
    EXPECT_EQ(KorEngine::EntityCount(), 2);
    EXPECT_EQ(Platform::SceneManager::GetActiveScene()->Name(), "Level2");

    // Loaded: the cover fades out, and the lobby shows 0.25 s later.
    auto* lobby = menu.Get<Tovrik::LobbyController>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->View(), nullptr);
    auto lobbyUp = [lobby] { return lobby->View()->Object().ActiveSelf(); };
    EXPECT_FALSE(lobbyUp());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(lobbyUp());
    world.StepSeconds(0.1f);
    EXPECT_TRUE(lobbyUp());
    ASSERT_TRUE(StepUntil([&] { return !transition->View()->Object().ActiveSelf(); }, 1.0f));

    // Reported once, at the end of the start: the first event of the run.
    const std::vector<nlohmann::json> events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0]["name"], "GameStarted");
    int started = 0;
    for (const nlohmann::json& event : events) {
        started += event["name"] == "GameStarted" ? 1 : 0;
    }
    EXPECT_EQ(started, 1);
}

TEST_F(GameStartTest, TheFirstConfigurationUpdateSetsInterstitialPacingOnce) {
    Tovrik::AdWrapper::IsUseDelayBetweenInterstitials(true);
    Tovrik::AdWrapper::DelayBetweenInterstitials(5.0f);
    BuildMain<ProbeGame>(world.Scene()).verbosity = Verbosity::Verbose;
    world.Step(2);  // the platform's notification comes in the first frame
    EXPECT_FALSE(Tovrik::AdWrapper::IsUseDelayBetweenInterstitials());  // "0/45"
    EXPECT_EQ(Tovrik::AdWrapper::DelayBetweenInterstitials(), 45.0f);
    auto lines = [this] {
        int count = 0;
        for (const std::string& line : log.Entries()) {
            const bool found = line.find("[InterstitialSettings]") != std::string::npos &&
                               line.find("IsUseDelay: False, Delay: 45 sec.") != std::string::npos;
            count += found ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(lines(), 1);

    Tovrik::AdWrapper::DelayBetweenInterstitials(5.0f);
    Tovrik::RemoteConfig::Current()->RemoteConfigUpdatedHandler();  // a second update
    EXPECT_EQ(Tovrik::AdWrapper::DelayBetweenInterstitials(), 5.0f);
    EXPECT_EQ(lines(), 1);
}

TEST_F(GameStartTest, AFreshStoreStartsAtTheFirstLevelAndAtNormalLogsNoVersion) {
    ProbeGame& game = BuildMain<ProbeGame>(world.Scene());
    game.verbosity = Verbosity::Normal;
    ASSERT_TRUE(StepUntil([] { return Loader().HasScene(); }));
    EXPECT_EQ(Loader().CurrentScene(), "Level1");
    for (const std::string& line : log.Entries()) {
        EXPECT_EQ(line.find("Game Template"), std::string::npos) << line;
    }
    EXPECT_EQ(game.GameData()->SavedData().levelNumber, 0);
}

TEST_F(GameStartTest, ControllersReachTheWidgetRootThroughTheInjectedGame) {
    ProbeGame& game = BuildMain<ProbeGame>(world.Scene());
    world.Step();
    auto* transition = KorEngine::Get<Tovrik::Menu>()->Get<Tovrik::TransitionController>();
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->Game(), &game);
    EXPECT_EQ(transition->UiRoot(), game.UiRoot());
}

// ----------------------------------------------------------------------------------------
// A level scene opened alone: its FakeGame brings "Main" in, and the bootstrapper plays
// the open level.

class FakeGameTest : public BootTest::BootFixture {
protected:
    /// The level alone, as `korvel-ball --scene LEVEL` opens it (the test scene goes).
    static void OpenAlone(const char* aLevel) {
        ASSERT_NE(Platform::SceneManager::LoadScene(aLevel, Platform::LoadSceneMode::Single),
                  nullptr);
        ASSERT_EQ(Platform::SceneManager::SceneCount(), 1);
    }
    static int ScenesNamed(const std::string& aName) {
        int count = 0;
        for (int i = 0; i < Platform::SceneManager::SceneCount(); ++i) {
            count += Platform::SceneManager::GetSceneAt(i).Name() == aName ? 1 : 0;
        }
        return count;
    }
};

TEST_F(FakeGameTest, ALevelSceneAloneBringsTheMainSceneInOnce) {
    OpenAlone("Level1");
    ASSERT_TRUE(StepUntil([] { return IsLoaded("Main"); }));
    world.StepSeconds(2.0f);
    EXPECT_EQ(ScenesNamed("Main"), 1);
    EXPECT_EQ(Platform::SceneManager::SceneCount(), 2);
}

TEST_F(FakeGameTest, BesideOtherScenesALevelBringsNothing) {
    ASSERT_NE(Platform::SceneManager::LoadScene("Level1", Platform::LoadSceneMode::Additive),
              nullptr);
    world.StepSeconds(2.0f);
    EXPECT_FALSE(IsLoaded("Main"));
    EXPECT_EQ(Platform::SceneManager::SceneCount(), 2);
}

TEST_F(FakeGameTest, TheOpenLevelIsRegisteredOnceAndReplacedByTheNextLevel) {
    OpenAlone("Level3");
    ASSERT_TRUE(StepUntil([] { return KorEngine::Get<Tovrik::Menu>() != nullptr; }));
    // Registered and initialised at start, without a load of its own.
    EXPECT_EQ(KorEngine::EntityCount(), 2);
    auto* transition = KorEngine::Get<Tovrik::Menu>()->Get<Tovrik::TransitionController>();
    ASSERT_TRUE(StepUntil([&] { return !transition->View()->Object().ActiveSelf(); }, 1.0f));
    world.StepSeconds(2.0f);  // the main scene's own load has long finished
    EXPECT_EQ(KorEngine::EntityCount(), 2);
    EXPECT_EQ(Loader().CurrentScene(), "Level3");

    // The next level replaces the open one, as the debriefing asks.
    bool loaded = false;
    Manager().OnLoaded([&] { loaded = true; }).UnloadCurrentAndLoad(0);
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    EXPECT_FALSE(IsLoaded("Level3"));
    EXPECT_TRUE(IsLoaded("Level1"));
    EXPECT_EQ(KorEngine::EntityCount(), 2);
}

}  // namespace
