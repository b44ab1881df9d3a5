/*
 * Hands the engine its dependencies and forwards the frame callbacks to it. Configure supplies the
 * scene's data and settings to the container, Start adds the gameplay system and initializes the
 * engine, and the three update methods each run the matching engine phase.
 */
#include "gameplay/level/Game.h"

#include "core/engine/KorEngine.h"
#include "core/inject/IInjectContainer.h"
#include "core/logger/A.h"
#include "gameplay/systems/Gameplay.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/World.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"

using Korvel::Core::A;
using Korvel::Core::KorEngine;

void Game::Configure(Korvel::Inject::IInjectContainer& aContainer) {
    auto* data = Platform::World::FindFirst<GameData>();
    // The condition names the failure, the reverse of the standard assert: it is true when the
    // object was not found.
    A::Assert(data == nullptr, "Can't find `GameData` on the scene!");
    aContainer.RegisterSingleton<GameData>(data);
    auto* settings = Platform::World::FindFirst<GameSettings>();
    A::Assert(settings == nullptr, "Can't find `GameSettings` on the scene!");
    aContainer.RegisterSingleton<GameSettings>(settings);
}

void Game::Start() {
    // The system is added first, so the engine already has it when Initialize runs.
    InitializeSystems();
    KorEngine::Initialize();
}

void Game::InitializeSystems() {
    KorEngine::Add<Gameplay>(0);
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

void Game::Describe(Platform::TypeBuilder<Game>& aType) {
    aType.Name("Game").Field("stripHtmlTags", &Game::stripHtmlTags);
}
