/*
 * Brings the game up and then drives the engine from the frame callbacks. `Configure` finds the
 * shared objects and keeps them in refs that the getters read; `Start` relies on those refs, adds
 * the systems, makes the screens and picks one of two ways into a level. Both ways end in
 * `ShowLobbyLater`: one through the level manager's loaded callback, the other directly from
 * `StartOpenLevel`. The systems must be added before the screens, because the screens are made
 * through the `Menu` that the engine hands out.
 */
#include "template/game/Game.h"

#include "core/delayed/KorDelayed.h"
#include "core/engine/KorEngine.h"
#include "core/inject/IInjectContainer.h"
#include "core/logger/A.h"
#include "framework/extensions/TransformExtension.h"
#include "framework/utils/KorNumberText.h"
#include "gameplay/systems/Gameplay.h"
#include "platform/app/Application.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"
#include "template/game/GameTemplate.h"
#include "template/levels/LevelLoader.h"
#include "template/levels/LevelManager.h"
#include "template/services/AdWrapper.h"
#include "template/services/ConfigId.h"
#include "template/services/RemoteConfig.h"
#include "template/services/StatsWrapper.h"
#include "template/services/TrackId.h"
#include "template/ui/Menu.h"
#include "template/ui/PopupNotifyController.h"
#include "template/ui/ResizeScreenHandler.h"
#include "template/ui/TransitionController.h"
#include "template/ui/debriefing/DebriefingController.h"
#include "template/ui/debriefing/GameOverController.h"
#include "template/ui/hud/FlyingCoinsController.h"
#include "template/ui/hud/FlyingLabelsController.h"
#include "template/ui/hud/HealthBarController.h"
#include "template/ui/hud/TouchStickController.h"
#include "template/ui/ingame/InGameController.h"
#include "template/ui/leaderboard/LeadboardController.h"
#include "template/ui/lobby/LobbyController.h"
#include "template/ui/settings/RateUsController.h"
#include "template/ui/settings/SettingsController.h"

namespace Tovrik {

using Korvel::Core::A;
using Korvel::Core::KorEngine;

void Game::Describe(Platform::TypeBuilder<Game>& aType) {
    aType.Name("Tovrik.Game")
        .Field("verbosity", &Game::verbosity)
        .Field("stripHtmlTags", &Game::stripHtmlTags);
}

::GameData* Game::GameData() const {
    return _gameData.Get();
}
::GameSettings* Game::GameSettings() const {
    return _gameSettings.Get();
}
Platform::UiRoot* Game::UiRoot() const {
    return _uiRoot.Get();
}
Platform::UiCamera* Game::UiCamera() const {
    return _uiCamera.Get();
}
Tovrik::LevelManager* Game::LevelManager() const {
    return _levelManager.Get();
}

void Game::Configure(Korvel::Inject::IInjectContainer& aContainer) {
    aContainer.RegisterSingleton<Game>(this);
    // Each found object goes into its ref before it is registered, so injection and the getters
    // give out the same object.
    _uiRoot = Platform::World::FindFirst<Platform::UiRoot>();
    aContainer.RegisterSingleton<Platform::UiRoot>(_uiRoot.Get());
    _uiCamera = Platform::World::FindFirst<Platform::UiCamera>();
    aContainer.RegisterSingleton<Platform::UiCamera>(_uiCamera.Get());
    _levelManager = Get<Tovrik::LevelManager>();
    aContainer.RegisterSingleton<Tovrik::LevelManager>(_levelManager.Get());
    _gameData = Platform::World::FindFirst<::GameData>();
    aContainer.RegisterSingleton<::GameData>(_gameData.Get());
    _gameSettings = Platform::World::FindFirst<::GameSettings>();
    aContainer.RegisterSingleton<::GameSettings>(_gameSettings.Get());
    aContainer.RegisterSingleton<ResizeScreenHandler>(Get<ResizeScreenHandler>());
}

void Game::Start() {
    // The logger is set up before the first message, so the version line below already obeys both
    // settings.
    A::verbosity = verbosity;
    A::stripHtmlTags = stripHtmlTags;
    A::Verbose(std::string("<b>") + GameTemplate::Name + "</b> v" + GameTemplate::Version);
    Platform::Application::TargetFrameRate(FRAME_RATE);
    // The configuration may be absent; then nothing is subscribed and `UpdateConfigHandler` is not
    // called from here.
    if (RemoteConfig* config = RemoteConfig::Current()) {
        config->EventConfigUpdate.Subscribe<&Game::UpdateConfigHandler>(*this);
    }
    if (Platform::UiRoot* root = UiRoot()) {
        Korvel::Extensions::TransformExtension::ActivateAll(root->Transform());
    }
    InitializeSystems();
    InitializeUI();

    // Dereferenced without a check, which holds only because `InitializeSystems` has just added
    // `Menu`.
    Menu& menu = *KorEngine::Get<Menu>();
    if (auto* transition = menu.Get<TransitionController>()) {
        // The cover goes up before any level work starts; `ReturnToLobby` or `StartOpenLevel`
        // takes it down again.
        transition->ShowImmediately();
    }
    if (auto* touchStick = menu.Get<TouchStickController>()) {
        touchStick->SetEnable(false).SetVisible(false);
    }
    Tovrik::LevelManager* levelManager = LevelManager();
    if (levelManager != nullptr) {
        // Set before `LoadLevel` is called, so that the callback is in place however soon the load
        // finishes.
        levelManager->OnLoaded([this] { ReturnToLobby(); });
    }
    ::GameData* gameData = GameData();
    // Without a `GameData` object the game starts at level number 0. Otherwise this call is what
    // may trigger the first read of the store.
    const int levelNumber = gameData != nullptr ? gameData->SavedData().levelNumber : 0;
    // A count of 1 means only the main scene is open, so a level must be loaded. When `FakeGame`
    // has added "Main" to an open level the count is 2, and that level is used as it stands.
    if (Platform::SceneManager::SceneCount() < 2) {
        if (levelManager != nullptr) {
            levelManager->LoadLevel(levelNumber);
        }
    } else {
        StartOpenLevel();
    }
    StatsWrapper::Track(TrackId::GameStarted);
}

void Game::UpdateConfigHandler() {
    // Unsubscribing first is what makes this run once; later updates leave the interstitial pacing
    // alone.
    if (RemoteConfig* config = RemoteConfig::Current()) {
        config->EventConfigUpdate.Unsubscribe<&Game::UpdateConfigHandler>(*this);
    }
    // Preset to the defaults, on with 20 seconds. A configured "0/45" gives 0 and 45: the delay is
    // switched off, yet 45 is still passed on as its length.
    int values[] = {1, 20};
    RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', values);
    AdWrapper::IsUseDelayBetweenInterstitials(values[0] > 0);
    AdWrapper::DelayBetweenInterstitials(static_cast<float>(values[1]));
    using Korvel::Utils::KorNumberText;
    A::Verbose("IsUseDelay: " + std::string(KorNumberText::BoolText(values[0] > 0)) +
                   ", Delay: " + KorNumberText::IntText(values[1]) + " sec.",
               "[InterstitialSettings]");
}

void Game::StartOpenLevel() {
    // The loaded callback set above waits for a later load: this level is here already.
    // The loader takes it as its current scene, so the next level replaces it.
    Tovrik::LevelManager* levelManager = LevelManager();
    auto* loader = levelManager != nullptr ? levelManager->Get<LevelLoader>() : nullptr;
    if (loader != nullptr) {
        // Takes the first scene that is not the one holding this object. Scenes are compared by
        // address, so it does not matter whether the level or "Main" comes first in the list. The
        // search stops there, so a third open scene is not adopted.
        for (int i = 0; i < Platform::SceneManager::SceneCount(); ++i) {
            const Platform::Scene& scene = Platform::SceneManager::GetSceneAt(i);
            if (&scene != Object().GetScene()) {
                loader->AdoptScene(scene.Name());
                break;
            }
        }
    }
    if (auto* transition = KorEngine::Get<Menu>()->Get<TransitionController>()) {
        transition->Hide();
    }
    ShowLobbyLater();
    // The stage's entities are added before `Initialize`, so they are already in the engine when
    // it runs. The normal path does neither step here.
    KorEngine::AddEntitiesFromHierarchy("Stage");
    KorEngine::Initialize();
}

void Game::ReturnToLobby() {
    if (auto* transition = KorEngine::Get<Menu>()->Get<TransitionController>()) {
        transition->Hide();
    }
    ShowLobbyLater();
}

void Game::ShowLobbyLater() {
    // The callback holds a ref, not a bare `this`, because the game may be destroyed during the
    // delay; the ref then tests false and nothing is shown.
    Korvel::Core::KorDelayed::Call(LOBBY_DELAY, [game = Platform::Ref<Game>(this)] {
        if (game) {
            game->ShowLobby();
        }
    });
}

void Game::ShowLobby() {
    // The lobby is looked up when the delay ends, not when it is started, so no pointer to it is
    // kept meanwhile.
    if (auto* lobby = KorEngine::Get<Menu>()->Get<LobbyController>()) {
        lobby->Show();
    }
}

void Game::InitializeSystems() {
    // Both are added with the same second argument, 0, so the order of these two lines is all that
    // sets them apart here.
    KorEngine::Add<Menu>(0);
    KorEngine::Add<Gameplay>(0);
}

void Game::InitializeUI() {
    // The screens in their fixed order; later ones may look up earlier ones when made:
    // Transition, FlyingCoins, Lobby, InGame, Debriefing, GameOver, TouchStick,
    // PopupNotify, Leadboard, FlyingLabels, HealthBar, Settings, RateUs.
    Menu& menu = *KorEngine::Get<Menu>();
    // `Start` looks up this controller and the touch stick right after this method returns;
    // without them it would skip raising the cover and hiding the stick.
    menu.Create<TransitionController>();
    menu.Create<FlyingCoinsController>();
    menu.Create<LobbyController>();
    menu.Create<InGameController>();
    menu.Create<DebriefingController>();
    menu.Create<GameOverController>();
    menu.Create<TouchStickController>();
    menu.Create<PopupNotifyController>();
    menu.Create<LeadboardController>();
    menu.Create<FlyingLabelsController>();
    menu.Create<HealthBarController>();
    menu.Create<SettingsController>();
    menu.Create<RateUsController>();
}

void Game::Update() {
    KorEngine::Execute();
}

void Game::LateUpdate() {
    KorEngine::ExecuteLate();
}

void Game::FixedUpdate() {
    KorEngine::ExecuteFixed();
}

}  // namespace Tovrik
