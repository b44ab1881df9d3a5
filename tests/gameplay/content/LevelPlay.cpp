#include "gameplay/content/LevelPlay.h"

#include "core/engine/KorEngine.h"
#include "gameplay/level/BallStarter.h"
#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/level/GameplayTypes.h"
#include "gameplay/level/MainBall.h"
#include "gameplay/systems/Gameplay.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/PlatformTypes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "support/CoreReset.h"
#include "template/game/GameTypes.h"

using Korvel::Core::KorEngine;
using Platform::DeviceEvent;

namespace ContentTesting {

namespace {

/// Runs the engine's phases from the frame loop, as the game's bootstrapper does.
class EngineDriver final : public Platform::Cloneable<EngineDriver> {
public:
    void FixedUpdate() override { KorEngine::ExecuteFixed(); }
    void Update() override { KorEngine::Execute(); }
    void LateUpdate() override { KorEngine::ExecuteLate(); }
};

}  // namespace

LevelPlay::LevelPlay() {
    TestSupport::ResetCore();
    Platform::RegisterPlatformTypes(Platform::ComponentRegistry::Instance());
    RegisterGameDataTypes(Platform::ComponentRegistry::Instance());
    RegisterGameplayTypes(Platform::ComponentRegistry::Instance());
}

LevelPlay::~LevelPlay() {
    TestSupport::ResetCore();
}

bool LevelPlay::Load(std::string_view aScene) {
    Platform::Scene* scene = Platform::SceneManager::LoadScene(aScene);
    if (scene == nullptr) {
        return false;
    }
    Platform::SceneManager::SetActiveScene(*scene);
    scene->CreateObject("Engine").AddComponent<EngineDriver>();
    KorEngine::Add<Gameplay>(0);
    KorEngine::AddEntitiesFromHierarchy("Stage");
    KorEngine::Initialize();
    for (DestructableObstacle* obstacle : Platform::World::FindAll<DestructableObstacle>()) {
        obstacle->Init();
    }
    return true;
}

void LevelPlay::Press(glm::vec2 aAt) {
    Platform::Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerDown, aAt));
    if (!_isStarted) {
        _isStarted = true;
        if (BallStarter* starter = Platform::World::FindFirst<BallStarter>()) {
            starter->Release();
        }
    }
}

void LevelPlay::Move(glm::vec2 aTo) {
    Platform::Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerMove, aTo));
}

void LevelPlay::Release() {
    Platform::Input::Feed(
        DeviceEvent::Pointer(DeviceEvent::Type::PointerUp, Platform::Input::PointerPosition()));
}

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
