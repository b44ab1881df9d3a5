#include "app/LevelWithScreens.h"

#include <memory>
#include <string>

#include "core/delayed/KorDelayed.h"
#include "core/engine/KorEngine.h"
#include "core/inject/IInjectContainer.h"
#include "core/inject/KorAbstractBootstrapper.h"
#include "gameplay/systems/Gameplay.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"
#include "template/levels/LevelLoader.h"
#include "template/levels/LevelManager.h"
#include "template/levels/LevelSettings.h"
#include "template/services/StatsWrapper.h"
#include "template/ui/Menu.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/MenuScreens.h"
#include "template/ui/PopupNotifyController.h"
#include "template/ui/ResizeScreenHandler.h"
#include "template/ui/TransitionController.h"
#include "template/ui/hud/FlyingCoinsController.h"
#include "template/ui/hud/FlyingLabelsController.h"
#include "template/ui/hud/HealthBarController.h"
#include "template/ui/hud/TouchStickController.h"
#include "template/ui/ingame/InGameController.h"
#include "template/ui/lobby/LobbyController.h"
#include "template/ui/settings/RateUsController.h"
#include "template/ui/settings/SettingsController.h"

namespace App {

namespace {

using Korvel::Core::KorEngine;

/// The start of a level with its screens: the registrations, the scenarios, the screens
/// and the first load, then the engine's phases every frame.
class LevelBoot final : public Korvel::Inject::KorAbstractBootstrapper {
public:
    static constexpr float LOBBY_DELAY = 0.25f;

    int levelNumber = 1;
    std::shared_ptr<LevelSettings> levels;

    void Start() override {
        KorEngine::Add<Tovrik::Menu>(0);
        KorEngine::Add<Gameplay>(0);
        // The screens there are, in the order the game makes them.
        Tovrik::Menu& menu = *KorEngine::Get<Tovrik::Menu>();
        auto& transition = menu.Create<Tovrik::TransitionController>();
        menu.Create<Tovrik::FlyingCoinsController>();
        menu.Create<Tovrik::LobbyController>();
        menu.Create<Tovrik::InGameController>();
        auto& stick = menu.Create<Tovrik::TouchStickController>();
        menu.Create<Tovrik::PopupNotifyController>();
        menu.Create<Tovrik::FlyingLabelsController>();
        menu.Create<Tovrik::HealthBarController>();
        menu.Create<Tovrik::SettingsController>();
        menu.Create<Tovrik::RateUsController>();
        transition.ShowImmediately();
        stick.SetEnable(false).SetVisible(false);
        auto* manager = Get<Tovrik::LevelManager>();
        auto* data = Platform::World::FindFirst<GameData>();
        if (manager == nullptr || data == nullptr) {
            return;
        }
        manager->LevelSettings(levels.get());
        data->SavedData().levelNumber = levelNumber - 1;
        manager
            ->OnLoaded([] {
                if (auto* transition = Tovrik::MenuController<Tovrik::TransitionController>()) {
                    transition->Hide();
                }
                Korvel::Core::KorDelayed::Call(LOBBY_DELAY, [] {
                    if (auto* lobby = Tovrik::MenuController<Tovrik::LobbyController>()) {
                        lobby->Show();
                    }
                });
            })
            .LoadLevel(levelNumber - 1);
    }
    void Update() override { KorEngine::Execute(); }
    void LateUpdate() override { KorEngine::ExecuteLate(); }
    void FixedUpdate() override { KorEngine::ExecuteFixed(); }

protected:
    void Configure(Korvel::Inject::IInjectContainer& aContainer) override {
        aContainer.RegisterSingleton<Platform::UiRoot>(
            Platform::World::FindFirst<Platform::UiRoot>());
        aContainer.RegisterSingleton<Tovrik::LevelManager>(Get<Tovrik::LevelManager>());
        aContainer.RegisterSingleton<GameData>(Platform::World::FindFirst<GameData>());
        aContainer.RegisterSingleton<GameSettings>(Platform::World::FindFirst<GameSettings>());
        aContainer.RegisterSingleton<Tovrik::ResizeScreenHandler>(
            Get<Tovrik::ResizeScreenHandler>());
    }
};

}  // namespace

Platform::Result<Tovrik::MenuScreens*> OpenLevelWithScreens(int aLevelNumber) {
    auto levels = std::make_shared<LevelSettings>();
    for (int i = 1; Platform::SceneFiles::Exists("Level" + std::to_string(i)); ++i) {
        levels->levels.push_back("Level" + std::to_string(i));
    }
    if (levels->levels.empty()) {
        return Platform::Failure{Platform::SceneFiles::PathOf("Level1").string() +
                                 ": there is no level to play"};
    }
    auto* main = Platform::Resources::Load<MainSettings>("Data/MainSettings");
    if (main == nullptr) {
        return Platform::Failure{"the main settings `Data/MainSettings` cannot be loaded"};
    }
    Platform::Scene& scene = Platform::SceneManager::CreateScene("Main");
    Platform::SceneManager::SetActiveScene(scene);

    Platform::SceneObject& rootObject = scene.CreateObject("UIRoot");
    rootObject.AddComponent<Platform::UiCamera>();
    rootObject.AddComponent<Platform::UiRoot>().minimumWidth = Platform::UiRoot::DESIGN_WIDTH;

    Platform::SceneObject& game = scene.CreateObject("Game");
    game.SetActive(false);
    game.AddComponent<GameData>();
    game.AddComponent<GameSettings>().mainSettings = main;
    game.AddComponent<Tovrik::ResizeScreenHandler>();
    game.AddComponent<Tovrik::StatsWrapper>();
    game.AddComponent<Tovrik::LevelLoader>();
    game.AddComponent<Tovrik::LevelManager>().setLoadedSceneAsActive = true;
    auto& screens = game.AddComponent<Tovrik::MenuScreens>();
    auto& boot = game.AddComponent<LevelBoot>();
    boot.levelNumber = aLevelNumber;
    boot.levels = std::move(levels);
    game.SetActive(true);
    return &screens;
}

}  // namespace App
