#pragma once

#include <memory>
#include <vector>

#include "gameplay/level/RopePoint.h"
#include "gameplay/skills/ISkill.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class PoleAnimator;
namespace Platform {
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// Swinging on a rope point: holding near a point throws the rope to the nearest one;
/// once it arrives the ball hangs on the point's joint, gravity off, is drawn in to the
/// point's hanging distance and swung by its spin. Releasing lets go with a small push.
class RopeSkill final : public Platform::Component, public SkillState {
public:
    static constexpr float DRAW_IN_SPEED = 1.0f;  // units per second
    static constexpr float RELEASE_PUSH = 2.0f;   // velocity change along the motion

    /// The points in reach, nearest first; replaced every frame by the rope connection
    /// system.
    std::vector<Platform::Ref<RopePoint>> availablePoints;
    /// The rope point the ball hangs on, or null.
    Platform::Ref<RopePoint> connectedRopePoint;
    /// Parent of the rope's segments (its direct children, in order).
    Platform::Ref<Platform::Transform> rope;
    /// Seconds the rope takes to reach the point.
    float connectionTime = 0.2f;

    RopeSkill();
    ~RopeSkill() override;

    void SkillUpdate() override;
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    [[nodiscard]] bool IsCanUse() const override { return !availablePoints.empty(); }
    void StartSkill() override;
    void StopSkill() override;
    void FastStopSkill() override;

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(Platform::TypeBuilder<RopeSkill>& aType);

private:
    void Connect(RopePoint& aPoint);
    /// Detaches from the point the ball hangs on and gives gravity back; false when the
    /// ball was not hanging.
    bool LetGo(bool aAimRope);
    void DrawIn(RopePoint& aPoint);
    void AimRope(const RopePoint& aPoint);

    Platform::Ref<Platform::Rigidbody> _rigidbody;
    bool _isActive = false;
    bool _isConnected = false;  // the rope is out
    // Gravity is off because of this skill; kept apart from `connectedRopePoint` so a point
    // that vanishes while the ball hangs gives the ball its gravity back at the next step.
    bool _isHanging = false;
    float _connectionTimer = 0.0f;
    std::unique_ptr<PoleAnimator> _poleAnimator;
    Platform::Ref<RopePoint> _lastRopePoint;
    Platform::Ref<RopePoint> _targetRopePoint;
};
