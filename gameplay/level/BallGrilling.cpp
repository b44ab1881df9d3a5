/*
 * Plays the grill failure as one immediate step followed by a routine spread over several seconds.
 * Awake looks up the physics and emitter parts and keeps them as references that are tested at
 * each use; Start fills in the game data. StartGrill switches on the fluid, sets the ball sinking
 * and starts the routine, which reports the failure, squashes and shrinks the ball and finally
 * asks for the reload. The camera's fluid renderer is not kept but looked up again each time it is
 * needed.
 */
#include "gameplay/level/BallGrilling.h"

#include <exception>
#include <vector>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "core/inject/KorInject.h"
#include "core/inject/Members.h"
#include "core/logger/A.h"
#include "gameplay/level/LevelReload.h"
#include "gameplay/level/LevelScreens.h"
#include "platform/audio/Audio.h"
#include "platform/fx/FluidEmitter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTweens.h"
#include "template/game/GameData.h"
#include "template/levels/LevelManager.h"

using Korvel::Core::A;

namespace {
constexpr const char* SENDER = "[BallGrilling]";

/// The main camera's fluid renderer, or null.
Platform::FluidRenderer* CameraFluid() {
    Platform::Camera* camera = Platform::Camera::Main();
    return camera != nullptr ? camera->Get<Platform::FluidRenderer>() : nullptr;
}
}  // namespace

void BallGrilling::InjectedMembers(Korvel::Inject::Members<BallGrilling>& aMembers) {
    aMembers.Field(&BallGrilling::GameData);
}

void BallGrilling::Awake() {
    _collider = Get<Platform::Collider>();
    _rigidbody = Get<Platform::Rigidbody>();
    Platform::SceneObject* emitterObject = Platform::World::Find("Emitter");
    // The collider and rigidbody are fetched before this return, so the ball still sinks and
    // flattens in a scene without an emitter.
    if (emitterObject == nullptr) {
        return;
    }
    _emitterTransfom = &emitterObject->Transform();
    _emitter = emitterObject->Get<Platform::FluidEmitter>();
    _emitterShape = emitterObject->Get<Platform::FluidEmitterSphereShape>();
    // Kept off until StartGrill enables it, so no fluid flows before the ball is caught.
    if (Platform::FluidEmitter* emitter = _emitter.Get()) {
        emitter->Enabled(false);
    }
    Platform::FluidRenderer* fluid = CameraFluid();
    auto* particles = emitterObject->Get<Platform::FluidParticleRenderer>();
    if (fluid != nullptr && particles != nullptr) {
        // Calling front() on an empty list is undefined, so a slot is made first. Only the first
        // slot is replaced; further entries stay as they are.
        if (fluid->particleRenderers.empty()) {
            fluid->particleRenderers.emplace_back();
        }
        fluid->particleRenderers.front() = particles;
    }
}

void BallGrilling::Start() {
    if (Korvel::Inject::KorInject::Injector() == nullptr) {
        return;
    }
    // A failed injection is logged and goes no further: the grill still works, and with no game
    // data the routine reports level 0.
    try {
        Korvel::Inject::KorInject::Inject(*this);
    } catch (const std::exception& error) {
        A::Error(std::string("The grill's game data was not injected: ") +
                     error.what(),
                 SENDER);
    }
}

void BallGrilling::StartGrill() {
    // The flag is never cleared here. A second pass would start a second routine, and with it
    // another failure report and another reload.
    if (isGrilling) {
        return;
    }
    isGrilling = true;
    Platform::Audio::Play(Platform::Sound::GrillSizzle);
    if (Platform::FluidRenderer* fluid = CameraFluid()) {
        fluid->Enabled(true);
    }
    Platform::Time::TimeScale(1.0f);
    // Read once, before the ball starts to sink, so that the emitter and the sink target share one
    // origin: a ball at height 3 puts the emitter at 2.75 and ends its sink at 2.
    const glm::vec3 at = Transform().Position();
    if (Platform::Transform* emitterAt = _emitterTransfom.Get()) {
        emitterAt->Position(at - glm::vec3(0.0f, EMITTER_DROP, 0.0f));
    }
    if (Platform::FluidEmitterSphereShape* shape = _emitterShape.Get()) {
        shape->Enabled(true);
    }
    if (Platform::FluidEmitter* emitter = _emitter.Get()) {
        emitter->Enabled(true);
    }
    StartRoutine(GrillRoutine());
    if (Platform::Collider* collider = _collider.Get()) {
        collider->Enabled(false);
    }
    // The sink lasts 5 s, longer than the routine's waits of 1.5 s and 2.5 s together, so the ball
    // is still going down when the reload is asked for.
    Platform::DoPosition(Transform(), at - glm::vec3(0.0f, SINK_DEPTH, 0.0f), SINK_TIME);
    // Turned upright (w comes first), so that the later squash along the ball's own y axis
    // flattens it from top to bottom.
    Transform().Rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (LevelScreens* screens = LevelScreens::Find()) {
        screens->HideInGame();
    }
    if (auto* entity = Get<Korvel::Core::KorEntity>()) {
        Korvel::Core::KorEngine::RemoveEntity(*entity);
    }
}

Platform::Routine BallGrilling::GrillRoutine() {
    // Held as a reference rather than a raw pointer because it is used again after all the waits,
    // when the screens may be gone.
    const Platform::Ref<LevelScreens> screens = LevelScreens::Find();
    if (LevelScreens* shown = screens.Get()) {
        ::GameData* data = GameData.Get();
        shown->ReportLevelFailed(data != nullptr ? data->SavedData().levelNumber : 0);
    }
    co_await Platform::NextFrame();
    co_await Platform::NextFrame();

    Platform::Rigidbody* body = _rigidbody.Get();
    if (body != nullptr) {
        body->Constraints(Platform::RigidbodyConstraints::FREEZE_ALL);
    }
    Platform::DoLocalScale(Transform(), glm::vec3(1.0f, 0.45f, 1.0f), FLATTEN_TIME);
    // Waits exactly as long as the flattening runs, so the shrink below does not compete with it
    // for the same scale.
    co_await Platform::WaitForSeconds(FLATTEN_TIME);

    Platform::DoLocalScale(Transform(), glm::vec3(0.0f), SHRINK_TIME);
    // The children are collected before the first is switched off, so nothing set off by a
    // deactivation can shift the indices during the walk.
    std::vector<Platform::SceneObject*> children;
    for (int i = 0; i < Transform().ChildCount(); ++i) {
        children.push_back(&Transform().GetChild(i).Object());
    }
    for (Platform::SceneObject* child : children) {
        child->SetActive(false);
    }
    // Fetched again because the body may have gone away during the wait.
    body = _rigidbody.Get();
    if (body != nullptr) {
        body->IsKinematic(true);
        body->Velocity(glm::vec3(0.0f));
    }
    co_await Platform::WaitForSeconds(SHRUNK_WAIT);

    if (Platform::FluidEmitterSphereShape* shape = _emitterShape.Get()) {
        shape->Enabled(false);
    }
    // The callback captures nothing, so it does not depend on this ball still existing, and it
    // finds the camera's renderer at the time it runs.
    ReloadLevelBehindCover(screens, [] {
        if (Platform::FluidRenderer* fluid = CameraFluid()) {
            fluid->Enabled(false);
        }
    });
}

void BallGrilling::Describe(Platform::TypeBuilder<BallGrilling>& aType) {
    aType.Name("BallGrilling");
}
