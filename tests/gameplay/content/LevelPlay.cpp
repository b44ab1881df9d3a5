/*
 * Brings a level scene to the point where play can begin, and gives tests access to its ball. Load
 * works in a fixed order: scene, frame driver, gameplay scenario, entities, initialisation, then
 * the breakables. The ball accessors search the world on each call and keep no pointer.
 */
#include "gameplay/content/LevelPlay.h"

#include "core/engine/KorEngine.h"
#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/level/MainBall.h"
#include "gameplay/systems/Gameplay.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "support/EngineDriver.h"

using Korvel::Core::KorEngine;

namespace ContentTesting {

LevelPlay::LevelPlay() = default;

bool LevelPlay::Load(std::string_view aScene) {
    // Beside the test scene, as the game loads levels: a level opened alone would bring
    // the main scene in.
    Platform::Scene* scene =
        Platform::SceneManager::LoadScene(aScene, Platform::LoadSceneMode::Additive);
    // Leaves before the active scene or the engine is touched.
    if (scene == nullptr) {
        return false;
    }
    Platform::SceneManager::SetActiveScene(*scene);
    scene->CreateObject("Engine").AddComponent<TestSupport::EngineDriver>();
    // The scenario and the entities are added before Initialize, so that it finds them in place.
    KorEngine::Add<Gameplay>(0);
    KorEngine::AddEntitiesFromHierarchy("Stage");
    KorEngine::Initialize();
    for (DestructableObstacle* obstacle : Platform::World::FindAll<DestructableObstacle>()) {
        obstacle->Init();
    }
    return true;
}

// Needs a successful Load first, since the MainBall found is dereferenced directly.
Platform::SceneObject& LevelPlay::BallObject() const {
    return Platform::World::FindFirst<MainBall>()->Object();
}

Platform::Rigidbody& LevelPlay::BallBody() const {
    return *BallObject().Get<Platform::Rigidbody>();
}

glm::vec3 LevelPlay::BallPosition() const {
    return BallBody().Position();
}

}  // namespace ContentTesting
