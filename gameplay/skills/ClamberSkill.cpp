/*
 * Drives a ball along an escalator spline with forces. StartSkill checks the range, halves the
 * speed and shows the spikes; FixedUpdate then steers the ball each physics step until the spline,
 * distance or position ends the climb; Stop, shared by both stop calls, hides the spikes and
 * restores gravity. The public spline fields are only read here and must be kept current from
 * outside.
 */
#include "gameplay/skills/ClamberSkill.h"

#include <glm/gtx/norm.hpp>

#include "platform/physics/Rigidbody.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/splines/Spline.h"
#include "platform/splines/SplineMeshGenerator.h"
#include "platform/splines/TrackMarkers.h"
#include "platform/time/Time.h"

namespace {
// Lower than the stop limit, so a climb cannot begin right where it would end: at mTF 0.985 a
// running climb goes on, but a new one is refused.
constexpr float START_LIMIT_TF = 0.98f;
constexpr float STOP_LIMIT_TF = 0.99f;
constexpr float PULL_TO_SPLINE = 35.0f;
constexpr float PUSH_ALONG = 4.0f;
constexpr float SPIN_DEGREES = 45.0f;
}  // namespace

bool ClamberSkill::IsEscalator(const Platform::Spline* aSpline) {
    if (aSpline == nullptr) {
        return false;
    }
    const auto* generator = aSpline->Object().GetInParent<Platform::SplineMeshGenerator>();
    return generator != nullptr && generator->Object().Has<Platform::EscalatorCurve>();
}

bool ClamberSkill::IsCanUse() const {
    return IsEscalator(nearestSpline.Get()) && distnacneToSpline <= _maxDistanceToSpline;
}

void ClamberSkill::Awake() {
    _rigidbody = Object().Get<Platform::Rigidbody>();
    if (Platform::Transform* spikes = hagehog.Get()) {
        // Integer division, as authored counts expect: 8 spikes stand 45 degrees apart.
        const int step = _spikesCount > 0 ? 360 / _spikesCount : 0;
        // The child count sets each spike's angle: with a step of 45, a count of 1 gives 0 degrees
        // and 3 gives 90.
        _poleAnimators.Build(*spikes, _spikesCount, [step](int aChildCount) {
            return glm::vec3(0.0f, 90.0f, static_cast<float>((aChildCount - 1) * step));
        });
    }
}

void ClamberSkill::StartSkill() {
    if (IsNeedRefresh() || distnacneToSpline > _maxDistanceToSpline || mTF > START_LIMIT_TF ||
        _isSkill) {
        return;
    }
    if (Platform::Rigidbody* body = _rigidbody.Get()) {
        body->Velocity(body->Velocity() * 0.5f);
    }
    _isSkill = true;
    _poleAnimators.Show(0.75f, 1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
}

void ClamberSkill::FixedUpdate() {
    if (!_isSkill) {
        return;
    }
    Platform::Spline* spline = nearestSpline.Get();
    // IsEscalator is false for null, so past this check the spline can be used without another
    // test.
    if (!IsEscalator(spline) || distnacneToSpline > _maxDistanceToSpline || mTF > STOP_LIMIT_TF) {
        StopSkill();
        return;
    }
    Platform::Rigidbody* body = _rigidbody.Get();
    if (body == nullptr) {
        return;
    }
    body->UseGravity(false);
    const glm::vec3 tangent = spline->GetTangentFast(mTF);
    body->AddForce((nearestPoint - Transform().Position()) * PULL_TO_SPLINE + tangent * PUSH_ALONG,
                   Platform::ForceMode::Force);
    // StartSkill refuses while this is set, so after a driven step a new climb has to wait until
    // the flag is cleared.
    IsNeedRefresh(true);
    if (Platform::Transform* spikes = hagehog.Get()) {
        if (Platform::Transform* holder = spikes->Parent();
            holder != nullptr && glm::length2(nearestPoint) > 0.0f) {
            holder->Rotation(Platform::LookRotation(nearestPoint));
        }
        const float speed = glm::length(body->Velocity());
        // The spin follows the speed: at 2 units a second the spikes turn 90 degrees a second.
        spikes->Rotate(glm::vec3(1.0f, 0.0f, 0.0f),
                       Platform::Time::DeltaTime() * SPIN_DEGREES * speed, Platform::Space::Self);
    }
}

void ClamberSkill::Stop(float aRetractSeconds) {
    // Without this check, a stop while not climbing would switch gravity on for a body that
    // CatapultSkill may be holding with gravity off.
    if (!_isSkill) {
        return;
    }
    _poleAnimators.Hide(aRetractSeconds);
    if (Platform::Rigidbody* body = _rigidbody.Get()) {
        body->UseGravity(true);
    }
    _isSkill = false;
}

void ClamberSkill::StopSkill() {
    Stop(1.0f);
}
void ClamberSkill::FastStopSkill() {
    Stop(0.1f);
}

void ClamberSkill::Describe(Platform::TypeBuilder<ClamberSkill>& aType) {
    aType.Name("ClamberSkill")
        .Field("hagehog", &ClamberSkill::hagehog)
        .Field("_spikesCount", &ClamberSkill::_spikesCount, 0, 64)
        .Field("_maxDistanceToSpline", &ClamberSkill::_maxDistanceToSpline);
}
