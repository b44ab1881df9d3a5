/*
 * Builds the pieces that gameplay tests drive, placing them under one stage object in an active
 * scene. Pieces whose components need authored fields on waking are assembled while inactive, then
 * switched on, and those tracked by the engine are registered after that. UseSettings publishes
 * settings through the injector and rebuilds the scenario around them. The pointer helpers feed
 * device events into the input layer, and a test then steps the world to let gameplay respond.
 */
#include "gameplay/support/GameplayTest.h"

#include <stdexcept>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "core/inject/KorInject.h"
#include "core/inject/KorInjectContainer.h"
#include "gameplay/level/BallGrilling.h"
#include "gameplay/level/CatapultPoint.h"
#include "gameplay/level/DestructableObstacle.h"
#include "gameplay/level/MainBall.h"
#include "gameplay/level/Markers.h"
#include "gameplay/level/RaycastPlane.h"
#include "gameplay/skills/CatapultSkill.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/skills/DemolishSkill.h"
#include "gameplay/skills/RopeSkill.h"
#include "gameplay/skills/SkillActivator.h"
#include "gameplay/systems/Gameplay.h"
#include "platform/fx/BreakableBody.h"
#include "platform/geometry/MeshBuilders.h"
#include "platform/input/Input.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/render/Camera.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/splines/Spline.h"
#include "platform/splines/TrackGenerators.h"
#include "platform/splines/TrackMarkers.h"
#include "support/EngineDriver.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"

using Korvel::Core::KorEngine;
using Platform::DeviceEvent;

namespace GameplayTesting {

namespace {

/// A spike: an object with two drawn segment children (its poles).
void AddSpike(Platform::Transform& aParent) {
    Platform::SceneObject& spike = Platform::World::Create("Spike", &aParent);
    for (int i = 0; i < 2; ++i) {
        Platform::World::Create("Segment", &spike.Transform()).AddComponent<Platform::MeshRenderer>();
    }
}

/// A catapult band: an object with four segment children.
Platform::Transform& AddBand(std::string aName, Platform::Transform& aParent) {
    Platform::SceneObject& band = Platform::World::Create(std::move(aName), &aParent);
    for (int i = 0; i < 4; ++i) {
        Platform::World::Create("Segment", &band.Transform());
    }
    return band.Transform();
}

}  // namespace

glm::vec3 Ball::Position() const {
    return body->Position();
}

GameplayTest::GameplayTest(std::string aSceneName, bool aDriveEngine) {
    Platform::Scene& scene = Platform::SceneManager::CreateScene(std::move(aSceneName));
    Platform::SceneManager::SetActiveScene(scene);
    // Create uses this object as its default parent, so it has to exist before any piece is made.
    level = &scene.CreateObject("Stage");
    // Without the driver, neither the scenario nor the component that runs the engine is added,
    // and the test must supply both.
    if (aDriveEngine) {
        scene.CreateObject("Engine").AddComponent<TestSupport::EngineDriver>();
        KorEngine::Add<Gameplay>(0);
    }
}

// A null parent means the stage, not the scene root.
Platform::SceneObject& GameplayTest::Create(std::string aName, Platform::Transform* aParent) {
    return Platform::World::Create(std::move(aName),
                                   aParent != nullptr ? aParent : &level->Transform());
}

ScreensProbe& GameplayTest::MakeScreens() {
    return Create("Screens").AddComponent<ScreensProbe>();
}

// The returned Ball only holds pointers into the scene. Copying it refers to the same object and
// components, and it does not keep them alive. The body, collider and skills all sit on one
// object, while ropes, bands and spikes are children whose parent transforms are handed to the
// skills.
Ball GameplayTest::MakeBall(const glm::vec3& aAt, bool aUseGravity) {
    Ball ball;
    Platform::SceneObject& object = Create("Ball");
    // Built switched off so the skills find their authored fields when they wake.
    object.SetActive(false);
    object.Tag("Player");
    object.Transform().Position(aAt);
    ball.object = &object;
    ball.body = &object.AddComponent<Platform::Rigidbody>();
    ball.body->UseGravity(aUseGravity);
    object.AddComponent<Platform::SphereCollider>().Radius(0.5f);
    object.AddComponent<Korvel::Core::KorEntity>();
    object.AddComponent<MainBall>();
    ball.activator = &object.AddComponent<SkillActivator>();
    ball.rope = &object.AddComponent<RopeSkill>();
    Platform::SceneObject& rope = Create("Rope", &object.Transform());
    for (int i = 0; i < 4; ++i) {
        Create("RopeSegment", &rope.Transform());
    }
    ball.ropeSegments = &rope.Transform();
    // The skill receives the parent of the segments, not the segments themselves, so they must be
    // direct children of this object.
    ball.rope->rope = ball.ropeSegments;
    object.AddComponent<BallGrilling>();
    ball.catapult = &object.AddComponent<CatapultSkill>();
    ball.leftBand = &AddBand("LeftRope", object.Transform());
    ball.rightBand = &AddBand("RightRope", object.Transform());
    ball.catapult->leftRope = ball.leftBand;
    ball.catapult->rightRope = ball.rightBand;

    Platform::SceneObject& holder = Create("SpikeBall", &object.Transform());
    // The clamber spikes sit one level deeper than the demolish ones: SpikeBall, then Hagehog,
    // then Spike. The skill is given Hagehog, so SpikeBall itself is outside what it is handed.
    Platform::SceneObject& hagehog = Create("Hagehog", &holder.Transform());
    AddSpike(hagehog.Transform());
    ball.hagehog = &hagehog.Transform();
    ball.clamber = &object.AddComponent<ClamberSkill>();
    ball.clamber->hagehog = ball.hagehog;

    Platform::SceneObject& shell = Create("Shell", &object.Transform());
    AddSpike(shell.Transform());
    ball.shell = &shell.Transform();
    ball.demolish = &object.AddComponent<DemolishSkill>();
    ball.demolish->root = ball.shell;

    // Waking comes after every field assignment above, and registration after waking, so the
    // engine is given a complete and active ball.
    object.SetActive(true);
    KorEngine::AddEntity(object);
    return ball;
}

RopePoint& GameplayTest::MakeRopePoint(const glm::vec3& aAt, float aMaxRadius,
                                       float aNormalRadius) {
    Platform::SceneObject* point =
        Platform::Resources::Instantiate("Pieces/RopePoint", &level->Transform());
    // A missing piece stops the test here with its path in the message, before the null pointer is
    // used.
    if (point == nullptr) {
        throw std::runtime_error("the level piece Pieces/RopePoint did not load");
    }
    point->Transform().Position(aAt);
    // The piece must carry a RopePoint on its root object, since the result is used directly.
    auto& rope = *point->Get<RopePoint>();
    // These replace the radii authored in the piece, and are set before the engine is told about
    // it.
    rope.maxRadius = aMaxRadius;
    rope.normalRadius = aNormalRadius;
    KorEngine::AddEntity(*point);
    return rope;
}

// The pane has no KorEntity and is not registered with the engine, unlike a ball or a catapult.
DestructableObstacle& GameplayTest::MakeGlass(const glm::vec3& aAt) {
    Platform::SceneObject& pane = Create("Glass");
    pane.SetActive(false);
    pane.Layer(Platform::Layers::GLASS);
    pane.Tag("Glass");
    pane.Transform().Position(aAt);
    // One size serves both the collider and the breakable mesh, so they coincide. The thin side
    // lies along x, putting the faces 0.1 either side of the centre, across the path of a ball
    // moving along x.
    const glm::vec3 size(0.2f, 2.0f, 2.0f);
    pane.AddComponent<Platform::BoxCollider>().Size(size);
    auto& body = pane.AddComponent<Platform::BreakableBody>();
    body.mesh = Platform::MeshBuilders::Box(size);
    body.fragmentCount = 6;
    pane.AddComponent<Glass>();
    auto& obstacle = pane.AddComponent<DestructableObstacle>();
    // Leaves preparation to the explicit Init call below, which runs once the pane is awake with
    // its mesh and fragment count set.
    obstacle.isInitByMethod = true;
    obstacle.isStatic = true;
    pane.SetActive(true);
    obstacle.Init();
    return obstacle;
}

// The generator sits on the parent and the spline on its child. Passing false for `aIsEscalator`
// builds the same rails without the EscalatorCurve component, giving a track to compare against a
// climbable one.
Platform::Spline& GameplayTest::MakeEscalator(std::vector<glm::vec3> aPoints, bool aIsEscalator) {
    Platform::SceneObject& track = Create("Escalator");
    track.AddComponent<Platform::RailGenerator>();
    if (aIsEscalator) {
        track.AddComponent<Platform::EscalatorCurve>();
    }
    auto& spline = Create("Spline", &track.Transform()).AddComponent<Platform::Spline>();
    spline.ControlPoints(std::move(aPoints));
    return spline;
}

// Only the address of `aSettings` is stored, so the caller's object must outlive the scenario that
// reads it. Call this before relying on any system, because the current scenario is discarded.
void GameplayTest::UseSettings(MainSettings& aSettings) {
    Platform::SceneObject& main = Create("Main");
    auto& settings = main.AddComponent<GameSettings>();
    settings.mainSettings = &aSettings;
    auto& data = main.AddComponent<GameData>();
    auto container = std::make_shared<Korvel::Inject::KorInjectContainer>();
    container->RegisterSingleton<GameSettings>(&settings);
    container->RegisterSingleton<GameData>(&data);
    // The injector must be in place before Gameplay is added again, or the new systems would be
    // built without these settings.
    Korvel::Inject::KorInject::SetInjector(container);
    KorEngine::Remove<Gameplay>();
    KorEngine::Add<Gameplay>(0);
}

CatapultPoint& GameplayTest::MakeCatapult(const glm::vec3& aAt, const glm::vec3& aLeftAnchor,
                                          const glm::vec3& aRightAnchor) {
    Platform::SceneObject& object = Create("Catapult");
    object.SetActive(false);  // woken with its anchors set
    object.Transform().Position(aAt);
    auto& catapult = object.AddComponent<CatapultPoint>();
    Platform::SceneObject& left = Create("Left", &object.Transform());
    // Anchors are given relative to the catapult but Position is set in world space, hence the
    // sum: a catapult at (10, 2, 0) with the default left offset gets its anchor at (11, 3, 0.5).
    left.Transform().Position(aAt + aLeftAnchor);
    Platform::SceneObject& right = Create("Right", &object.Transform());
    right.Transform().Position(aAt + aRightAnchor);
    catapult.leftPoint = &left.Transform();
    catapult.rightPoint = &right.Transform();
    object.AddComponent<Korvel::Core::KorEntity>();
    object.SetActive(true);
    KorEngine::AddEntity(object);
    return catapult;
}

// The camera keeps its default rotation, so `aCameraAt` needs a negative z for the ball's plane to
// lie ahead of it.
Platform::Camera& GameplayTest::MakePointerView(const Ball& aBall, const glm::vec3& aCameraAt) {
    Platform::SceneObject& view = Create("Main Camera");
    view.Tag(Platform::Camera::MAIN_CAMERA_TAG);
    view.Transform().Position(aCameraAt);
    auto& camera = view.AddComponent<Platform::Camera>();

    Platform::SceneObject& plane = Create("RaycastPlane");
    plane.SetActive(false);
    plane.Layer(Platform::Layers::BALL_PLANE);
    auto& collider = plane.AddComponent<Platform::BoxCollider>();
    // Large enough across to catch pointer rays well away from the ball, and so thin that a hit
    // lies within 0.0005 of the plane's own depth.
    collider.Size({400.0f, 400.0f, 0.001f});
    collider.IsTrigger(true);  // the ball rolls through it
    // Assigned while the plane is inactive, so the component wakes already knowing which ball to
    // follow.
    plane.AddComponent<RaycastPlane>().mainBall = &aBall.object->Transform();
    plane.SetActive(true);
    return camera;
}

void GameplayTest::MovePointer(glm::vec2 aTo) {
    Platform::Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerMove, aTo));
}

void GameplayTest::Press(glm::vec2 aAt) {
    Platform::Input::Feed(DeviceEvent::Pointer(DeviceEvent::Type::PointerDown, aAt));
}

// Lifts at the input layer's current position rather than at the press point, so a drag ends where
// the pointer was moved to.
void GameplayTest::Release() {
    Platform::Input::Feed(
        DeviceEvent::Pointer(DeviceEvent::Type::PointerUp, Platform::Input::PointerPosition()));
}

}  // namespace GameplayTesting
