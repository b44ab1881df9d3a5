#include "gameplay/skills/CatapultSkill.h"

#include <cmath>

#include "core/logger/A.h"
#include "gameplay/level/CatapultPoint.h"
#include "platform/audio/Audio.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace {
constexpr const char* SENDER = "[CatapultSkill]";
constexpr glm::vec3 LEFT_BAND_OFFSET{0.0f, 0.0f, 0.5f};
constexpr glm::vec3 RIGHT_BAND_OFFSET{0.0f, 0.0f, -0.5f};
constexpr glm::vec3 UP{0.0f, 1.0f, 0.0f};
// Smaller pointer movements on the plane are taken as a finger at rest.
constexpr float SMALLEST_DRAG = 0.01f;
// A rounded coordinate this close to a limit has reached it.
constexpr float LIMIT_TOLERANCE = 0.05f;
constexpr float NOT_NEAR = 999.0f;

/// `aValue` rounded to one decimal is within the tolerance of `aLimit`.
bool HasReached(float aValue, float aLimit) {
    const float rounded = std::round(aValue * 10.0f) / 10.0f;
    return std::abs(rounded - aLimit) < LIMIT_TOLERANCE;
}

/// An anchor's position; a catapult authored without one pulls the band to its centre.
glm::vec3 AnchorOf(const Platform::Ref<Platform::Transform>& aAnchor,
                   const CatapultPoint& aCatapult) {
    const Platform::Transform* anchor = aAnchor.Get();
    return anchor != nullptr ? anchor->Position() : aCatapult.Transform().Position();
}

void SetActive(const Platform::Ref<Platform::Transform>& aBand, bool aActive) {
    if (Platform::Transform* band = aBand.Get()) {
        band->Object().SetActive(aActive);
    }
}
}  // namespace

void CatapultSkill::SetRope(const glm::vec3& aStartPoint, const glm::vec3& aEndPoint,
                            Platform::Transform* aRope) {
    if (aRope == nullptr || aRope->ChildCount() == 0) {
        return;
    }
    const int count = aRope->ChildCount();
    const glm::vec3 step = (aEndPoint - aStartPoint) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        Platform::Transform& segment = aRope->GetChild(i);
        segment.Position(aStartPoint + step * static_cast<float>(i) + step * 0.5f);
        segment.LookAt(aEndPoint);
    }
}

void CatapultSkill::Awake() {
    _rigidbody = Object().Get<Platform::Rigidbody>();
}

void CatapultSkill::StartSkill() {
    if (_isUsed || !nearestCatapult || _isActive) {
        return;
    }
    // The pull shows through its own camera; a level without it is refused the pull
    // (the ball rolls on) rather than left held with no view of the drag.
    Platform::SceneObject* holder = Platform::World::Find(CAMERA_OBJECT);
    Platform::VirtualCamera* camera =
        holder != nullptr ? holder->Get<Platform::VirtualCamera>() : nullptr;
    if (camera == nullptr) {
        ReportSceneError(holder == nullptr ? "The scene has no active object \"CM Catapult\"; "
                                             "the catapult cannot pull the ball."
                                           : "\"CM Catapult\" carries no virtual camera; the "
                                             "catapult cannot pull the ball.",
                         _isCameraReported);
        return;
    }
    _isActive = true;
    Platform::Audio::Play(Platform::Sound::CatapultStretch);
    if (Platform::Rigidbody* body = _rigidbody.Get()) {
        body->UseGravity(false);
        body->IsKinematic(true);
    }
    camera->Priority(camera->Priority() + CAMERA_PRIORITY_RAISE);
    _camera = camera;
    _nearestCatapult = nearestCatapult;
}

void CatapultSkill::SkillUpdate() {
    const CatapultPoint* catapult = _nearestCatapult.Get();
    if (catapult == nullptr) {
        return;  // the catapult went away with its level; the release still launches
    }
    const glm::vec3 at = Transform().Position();
    const glm::vec3 leftEnd = AnchorOf(catapult->leftPoint, *catapult);
    const glm::vec3 rightEnd = AnchorOf(catapult->rightPoint, *catapult);
    PlaceBands(leftEnd, rightEnd);
    force = (leftEnd + rightEnd) * 0.5f - at;
    force.z = 0.0f;

    const glm::vec3 onPlane = PointerOnPlane();
    const glm::vec3 mouse(Platform::Input::PointerPosition(), 0.0f);
    glm::vec3 delta = onPlane - _lastPosition;
    // The plane lies at depth 0: the drag is in x and y only. (The ray's hit carries float
    // noise in depth, which would otherwise keep a fully frozen move from being empty.)
    delta.z = 0.0f;
    // The first pulled frame has no previous point, and a finger at rest moves nothing.
    if (_lastPosition != glm::vec3(0.0f) && mouse != _lastMousePosition &&
        glm::length(delta) > SMALLEST_DRAG &&
        glm::distance(catapult->Transform().Position(), at + delta) < PULL_REACH) {
        Drag(delta);
    }
    _lastMousePosition = mouse;
    _lastPosition = onPlane;
    _lastCatapultPointLeft = leftEnd;
    _lastCatapultPointRight = rightEnd;
}

void CatapultSkill::Drag(glm::vec3 aDelta) {
    const glm::vec3 at = Transform().Position();
    if (HasReached(at.x, X_LIMIT)) {
        aDelta.x = 0.0f;
        _isXFreeze = true;
    }
    if (HasReached(at.y, Y_LIMIT)) {
        aDelta.y = 0.0f;
        _isYFreeze = true;
    }
    if (_isXFreeze) {
        aDelta.x = 0.0f;
    }
    if (_isYFreeze) {
        aDelta.y = 0.0f;
    }
    if (aDelta == glm::vec3(0.0f)) {
        StopSkill();  // both limits reached: the drag launches by itself
    }
    Transform().Position(at + aDelta);
}

void CatapultSkill::StopSkill() {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    Platform::Audio::Play(Platform::Sound::CatapultLaunch);
    if (Platform::Rigidbody* body = _rigidbody.Get()) {
        body->UseGravity(true);
        body->IsKinematic(false);
        force = LAUNCH_FORCE;
        body->AddForce(force * LAUNCH_SCALE + UP * LAUNCH_LIFT,
                       Platform::ForceMode::VelocityChange);
    }
    if (Platform::VirtualCamera* camera = _camera.Get()) {
        camera->Priority(camera->Priority() - CAMERA_PRIORITY_RAISE);
    }
    _camera = nullptr;
    _isUsed = true;
    StartRoutine(ReleaseBands());
}

void CatapultSkill::PlaceBands(const glm::vec3& aLeftEnd, const glm::vec3& aRightEnd) {
    const glm::vec3 at = Transform().Position();
    SetRope(at + LEFT_BAND_OFFSET, aLeftEnd, leftRope.Get());
    SetRope(at + RIGHT_BAND_OFFSET, aRightEnd, rightRope.Get());
}

glm::vec3 CatapultSkill::PointerOnPlane() {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr) {
        ReportSceneError("The scene has no main camera; the catapult cannot follow the pointer.",
                         _isMainCameraReported);
        return glm::vec3(0.0f);
    }
    const Platform::Ray ray =
        camera->ScreenPointToRay(glm::vec3(Platform::Input::PointerPosition(), 0.0f));
    const auto hit =
        Platform::Physics::Raycast(ray.origin, ray.direction, POINTER_RAY_LENGTH,
                                   Platform::Layers::MaskOf(Platform::Layers::BALL_PLANE));
    return hit ? hit->point : glm::vec3(0.0f);
}

void CatapultSkill::ReportSceneError(const char* aMessage, bool& aReported) const {
    // Asked every held frame: once per ball is enough to find the scene's fault.
    if (!aReported) {
        aReported = true;
        Korvel::Core::A::Error(aMessage, SENDER, &Object());
    }
}

Platform::Routine CatapultSkill::ReleaseBands() {
    float time = BAND_RELEASE_SECONDS;
    float distance = NOT_NEAR;
    while (true) {
        time -= Platform::Time::DeltaTime();
        const CatapultPoint* catapult = _nearestCatapult.Get();
        if (catapult == nullptr) {
            break;
        }
        const glm::vec3 leftEnd = AnchorOf(catapult->leftPoint, *catapult);
        const float d = glm::distance(Transform().Position(), leftEnd);
        if (d > distance) {
            break;  // the ball has passed the left anchor and flies away from it
        }
        distance = d;
        PlaceBands(leftEnd, AnchorOf(catapult->rightPoint, *catapult));
        co_await Platform::NextFrame();
        if (time <= 0.0f) {
            break;
        }
    }
    SetActive(leftRope, false);
    SetActive(rightRope, false);
}

void CatapultSkill::Describe(Platform::TypeBuilder<CatapultSkill>& aType) {
    aType.Name("CatapultSkill")
        .Field("leftRope", &CatapultSkill::leftRope)
        .Field("rightRope", &CatapultSkill::rightRope)
        .Field("force", &CatapultSkill::force);
}
