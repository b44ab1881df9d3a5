#pragma once

#include <glm/glm.hpp>

#include "gameplay/skills/ISkill.h"
#include "gameplay/skills/SpikeSet.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Rigidbody;
class Spline;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Platform

/// Climbing an escalator spline with the spikes out: while held near an escalator the
/// ball is pulled onto the spline and pushed along it, gravity off.
class ClamberSkill final : public Platform::Component, public SkillState {
public:
    /// Parent of the spikes (its first child is the template spike); its own parent is the
    /// holder that turns toward the track.
    Platform::Ref<Platform::Transform> hagehog;

    // Written every physics step by the curve detection.
    Platform::Ref<Platform::Spline> nearestSpline;
    glm::vec3 nearestPoint{0.0f};  // world
    float distnacneToSpline = 999.0f;
    float mTF = 0.0f;  // 0 at the spline's start, 1 at its end

    /// Whether `aSpline` belongs to a generator marked as an escalator.
    [[nodiscard]] static bool IsEscalator(const Platform::Spline* aSpline);

    void SkillUpdate() override {}
    [[nodiscard]] bool IsActive() const override { return _isSkill; }
    [[nodiscard]] bool IsCanUse() const override;
    void StartSkill() override;
    void StopSkill() override;
    void FastStopSkill() override;

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(Platform::TypeBuilder<ClamberSkill>& aType);

private:
    void Stop(float aRetractSeconds);

    SpikeSet _poleAnimators;
    Platform::Ref<Platform::Rigidbody> _rigidbody;
    bool _isSkill = false;
    int _spikesCount = 8;
    float _maxDistanceToSpline = 1.0f;
};
