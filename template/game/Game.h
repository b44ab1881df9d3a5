#pragma once

#include "core/inject/KorAbstractBootstrapper.h"
#include "core/logger/Verbosity.h"
#include "platform/scene/Ref.h"

class GameData;
class GameSettings;

namespace Platform {
template <class T>
class TypeBuilder;
class UiCamera;
class UiRoot;
}  // namespace Platform

namespace Tovrik {

class LevelManager;
class ResizeScreenHandler;

/// The full game's bootstrapper, on the bootstrap object of the main scene "Main".
///  A. At creation (`Configure`) it registers for injection, in this order and each as
///     its own kind: itself, the first widget root, the first widget camera, the
///     `LevelManager` on its object, the first `GameData`, the first `GameSettings`, the
///     `ResizeScreenHandler` on its object. Nothing is checked: a missing one is
///     registered as null and fails where it is used.
///  B. Before the first frame: the logger takes `verbosity` and `stripHtmlTags`; the
///     template's name and version are logged at verbose; 60 frames a second are asked
///     for; `UpdateConfigHandler` listens to the remote configuration; the widget root's
///     direct children are activated; `Menu` then `Gameplay` join
///     the engine (`InitializeSystems`); the controllers are made (`InitializeUI`); the
///     transition cover goes up at once; the level manager's loaded callback is set to
///     the return to the lobby (the cover fades out, the lobby shows 0.25 s later); then
///     the level for the saved level number is loaded — or, when a level scene is
///     already open beside the main scene (its `FakeGame` brought "Main" in), that
///     level's "Stage" is registered and the engine initialised at once, with the same
///     return to the lobby. Last `GameStarted` is reported.
///  Then every frame `KorEngine::Execute`, after all updates `ExecuteLate`, and every
///  physics step `ExecuteFixed`.
///  C. On the first update of the remote configuration: `UpdateConfigHandler`, once.
class Game : public Korvel::Inject::KorAbstractBootstrapper {
public:
    /// The lobby shows this long after the transition cover starts to fade out.
    static constexpr float LOBBY_DELAY = 0.25f;
    static constexpr int FRAME_RATE = 60;

    Korvel::Core::Verbosity verbosity = Korvel::Core::Verbosity::Verbose;
    bool stripHtmlTags = false;

    // The shared objects found at creation (null when missing) --------------------------
    [[nodiscard]] ::GameData* GameData() const;
    [[nodiscard]] ::GameSettings* GameSettings() const;
    [[nodiscard]] Platform::UiRoot* UiRoot() const;
    [[nodiscard]] Platform::UiCamera* UiCamera() const;
    [[nodiscard]] Tovrik::LevelManager* LevelManager() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    /// `Menu`, then `Gameplay`, into the engine's root scenario.
    void InitializeSystems();
    /// The screen controllers, in their fixed order.
    void InitializeUI();
    /// The first configuration update (once): interstitial pacing from "InterSetup"
    /// ("on/seconds", default 1/20) into the advertising wrapper.
    void UpdateConfigHandler();

    static void Describe(Platform::TypeBuilder<Game>& aType);

protected:
    void Configure(Korvel::Inject::IInjectContainer& aContainer) override;

private:
    /// The cover fades out; the lobby shows `LOBBY_DELAY` later.
    void ReturnToLobby();
    void ShowLobbyLater();
    void ShowLobby();
    /// A level scene opened alone: its "Stage" joins the engine without a load.
    void StartOpenLevel();

    Platform::Ref<Platform::UiRoot> _uiRoot;
    Platform::Ref<Platform::UiCamera> _uiCamera;
    Platform::Ref<Tovrik::LevelManager> _levelManager;
    Platform::Ref<::GameData> _gameData;
    Platform::Ref<::GameSettings> _gameSettings;
};

}  // namespace Tovrik
