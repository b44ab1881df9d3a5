#pragma once

#include <glm/glm.hpp>

#include "gameplay/level/CatapultPoint.h"
#include "gameplay/skills/ISkill.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Rigidbody;
class VirtualCamera;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// Being pulled back and launched by a catapult. Held within reach of a catapult, the
/// ball is held still (gravity off, kinematic) and dragged with the pointer in its
/// depth-0 plane while two bands stretch from it to the catapult's anchors and the
/// catapult's camera takes over; on release, or once the drag has reached its limits,
/// it is launched with a fixed change of velocity. Each ball launches once.
class CatapultSkill final : public Platform::Component, public SkillState {
public:
    /// The object whose virtual camera takes over during the pull.
    static constexpr const char* CAMERA_OBJECT = "CM Catapult";
    static constexpr int CAMERA_PRIORITY_RAISE = 20;
    /// The pointer's ray: its length and the layer of the pointer plane.
    static constexpr float POINTER_RAY_LENGTH = 200.0f;
    /// A move that would take the ball this far or farther from the catapult is dropped.
    static constexpr float PULL_REACH = 4.0f;
    /// The drag's limits, world coordinates of the ball (whatever the catapult's place).
    static constexpr float X_LIMIT = 3.2f;
    static constexpr float Y_LIMIT = 0.8f;
    /// The launch: `LAUNCH_FORCE` × `LAUNCH_SCALE` + up × `LAUNCH_LIFT`, as a velocity change.
    static constexpr glm::vec3 LAUNCH_FORCE{2.7f, 2.4f, 0.0f};
    static constexpr float LAUNCH_SCALE = 3.5f;
    static constexpr float LAUNCH_LIFT = 2.0f;
    /// The bands follow the launched ball at most this long.
    static constexpr float BAND_RELEASE_SECONDS = 1.0f;

    /// The catapult within reach, written every frame by the detection system.
    Platform::Ref<CatapultPoint> nearestCatapult;
    /// The two bands; each is the parent of its segments (its direct children).
    Platform::Ref<Platform::Transform> leftRope;
    Platform::Ref<Platform::Transform> rightRope;
    /// The pull: from the ball to the middle of the two bands' ends; the launch's force
    /// once launched.
    glm::vec3 force{0.0f};

    CatapultSkill() = default;

    /// Lays the segments of `aRope` end to end from `aStartPoint` to `aEndPoint`: segment i
    /// of n sits in the middle of the i-th of n equal pieces, turned to look at the end.
    static void SetRope(const glm::vec3& aStartPoint, const glm::vec3& aEndPoint,
                        Platform::Transform* aRope);

    [[nodiscard]] bool IsUsed() const { return _isUsed; }

    void SkillUpdate() override;
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    [[nodiscard]] bool IsCanUse() const override { return static_cast<bool>(nearestCatapult); }
    void StartSkill() override;
    void StopSkill() override;
    /// Ends the pull without a launch; nothing calls it.
    void FastStopSkill() override { _isActive = false; }

    void Awake() override;

    static void Describe(Platform::TypeBuilder<CatapultSkill>& aType);

private:
    /// Both bands from the ball (the left one 0.5 deeper, the right one 0.5 nearer) to the
    /// anchors at `aLeftEnd` and `aRightEnd`.
    void PlaceBands(const glm::vec3& aLeftEnd, const glm::vec3& aRightEnd);
    /// The pointer's point on the pointer plane; (0, 0, 0) when the ray meets no plane.
    [[nodiscard]] glm::vec3 PointerOnPlane();
    /// Moves the ball by the pointer's move, frozen along the limits it has reached; with
    /// nothing left of the move, launches.
    void Drag(glm::vec3 aDelta);
    void ReportSceneError(const char* aMessage, bool& aReported) const;
    Platform::Routine ReleaseBands();

    glm::vec3 _lastPosition{0.0f};
    glm::vec3 _lastMousePosition{0.0f};
    Platform::Ref<CatapultPoint> _nearestCatapult;
    bool _isUsed = false;
    Platform::Ref<Platform::Rigidbody> _rigidbody;
    bool _isActive = false;
    glm::vec3 _lastCatapultPointLeft{0.0f};
    glm::vec3 _lastCatapultPointRight{0.0f};
    bool _isXFreeze = false;
    bool _isYFreeze = false;
    // The camera raised at the start, so the launch lowers that same one.
    Platform::Ref<Platform::VirtualCamera> _camera;
    bool _isCameraReported = false;
    bool _isMainCameraReported = false;
};
