/*
 * Sets up a complete boot environment in code: store and event log in a temporary folder, a
 * recorded logger, and scene builders that run when a scene is loaded. The main scene is built in
 * three steps whose order matters. BuildMainObjects returns the game object still inactive, the
 * BuildMain template adds the game component to it, and FinishMain switches it on. The static
 * helpers then find the running game through the world.
 */
#include "BootFixture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/engine/KorEntity.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/sdk/EventLog.h"
#include "platform/store/Store.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "template/game/FakeGame.h"
#include "template/game/Game.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"
#include "template/levels/LevelLoader.h"
#include "template/levels/LevelManager.h"
#include "template/services/AdWrapper.h"
#include "template/services/RemoteConfig.h"
#include "template/services/StatsWrapper.h"
#include "template/ui/ResizeScreenHandler.h"

using Korvel::Core::A;

namespace BootTest {

BootFixture::BootFixture() {
    // An ASSERT macro returns from its function, which a constructor doesn't allow, so a failure
    // is reported here and set-up carries on.
    EXPECT_TRUE(Platform::Store::Open(folder.Path()));
    Platform::EventLog::Open(folder.Path());
    A::verbosity = Korvel::Core::Verbosity::Normal;
    A::stripHtmlTags = true;
    // Only the text is recorded, copied out of the view; kind and context are dropped.
    A::SetSink(
        [this](A::LogKind, std::string_view aText, A::Context) { log.Add(std::string(aText)); });
    Platform::Input::Feed(Platform::DeviceEvent::Screen(828, 1792));
    levels.levels = {"Level1", "Level2", "Level3"};
    for (const char* name : {"Level1", "Level2", "Level3"}) {
        Platform::SceneManager::RegisterScene(name, [](Platform::Scene& aScene) {
            aScene.CreateObject("FakeGame").AddComponent<FakeGame>();
            Platform::SceneObject& stage = aScene.CreateObject("Stage");
            for (const char* child : {"Ball", "Crystal"}) {
                Platform::World::Create(child, &stage.Transform())
                    .AddComponent<Korvel::Core::KorEntity>();
            }
        });
    }
    // The builder captures this fixture, so a loaded "Main" uses its level list. Tests with their
    // own game class call BuildMain directly.
    Platform::SceneManager::RegisterScene(
        "Main", [this](Platform::Scene& aScene) { BuildMain<Tovrik::Game>(aScene); });
}

// This body runs before the members are destroyed, so both files are closed while their folder
// still exists.
BootFixture::~BootFixture() {
    Platform::EventLog::Close();
    Platform::Store::Close();
}

std::vector<nlohmann::json> BootFixture::Events() const {
    // Events still buffered would be missing from the file read below.
    Platform::EventLog::Flush();
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder.Path() / Platform::EventLog::FILE_NAME);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json parsed = nlohmann::json::parse(line);
        // The log holds one JSON object per line; lines of another kind are skipped. A line that
        // isn't valid JSON makes parse throw and fails the test.
        if (parsed["kind"] == "event") {
            lines.push_back(std::move(parsed));
        }
    }
    return lines;
}

Platform::SceneObject& BootFixture::BuildMainObjects(Platform::Scene& aScene, bool aWithCamera) {
    Platform::SceneObject& root = aScene.CreateObject("UIRoot");
    if (aWithCamera) {
        root.AddComponent<Platform::UiCamera>();
    }
    root.AddComponent<Platform::UiRoot>();
    Platform::SceneObject& data = aScene.CreateObject("Data");
    data.AddComponent<GameData>();
    data.AddComponent<GameSettings>().mainSettings =
        Platform::Resources::Load<MainSettings>("Data/MainSettings");
    Platform::SceneObject& services = aScene.CreateObject("Services");
    // Held inactive until the pacing entry is in the config list, so RemoteConfig doesn't wake
    // with an empty list.
    services.SetActive(false);
    Tovrik::RemoteConfig::ConfigItem pacing;
    pacing.kind = Tovrik::RemoteConfig::Kind::Config;
    pacing.name = "InterSetup";
    pacing.defaultValue = INTER_SETUP;
    services.AddComponent<Tovrik::RemoteConfig>().configs.push_back(pacing);
    services.AddComponent<Tovrik::StatsWrapper>();
    services.AddComponent<Tovrik::AdWrapper>();
    services.SetActive(true);
    // Off until its components are all there, so it wakes as a loaded scene's would.
    Platform::SceneObject& game = aScene.CreateObject("Game");
    game.SetActive(false);
    game.AddComponent<Tovrik::LevelLoader>();
    // The manager gets the address of the fixture's own list, not a list built for this scene.
    game.AddComponent<Tovrik::LevelManager>().LevelSettings(&levels);
    game.AddComponent<Tovrik::ResizeScreenHandler>();
    // Still inactive: the caller adds its game component, then calls FinishMain.
    return game;
}

void BootFixture::FinishMain(Platform::SceneObject& aGame) {
    // Set before activation, so the manager already has the flag when it wakes.
    aGame.Get<Tovrik::LevelManager>()->setLoadedSceneAsActive = true;
    aGame.SetActive(true);
}

// Needs a main scene already built, since the search result is dereferenced unchecked.
Tovrik::LevelManager& BootFixture::Manager() {
    return *Platform::World::FindFirst<Tovrik::Game>()->LevelManager();
}

// The loader is looked up through the manager because both sit on the same object.
Tovrik::LevelLoader& BootFixture::Loader() {
    return *Manager().Get<Tovrik::LevelLoader>();
}

bool BootFixture::IsLoaded(const std::string& aScene) {
    return Platform::SceneManager::GetSceneByName(aScene) != nullptr;
}

}  // namespace BootTest
