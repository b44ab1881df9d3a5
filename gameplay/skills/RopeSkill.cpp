/*
 * Throws a rope at a chosen point, hangs the ball on it and lets go again. StartSkill picks the
 * target, SkillUpdate extends and aims the rope until the connection time has passed, and Connect
 * then joins the ball to the point. While it hangs, FixedUpdate pulls it closer in physics steps.
 * Both stop methods end in LetGo, which undoes what Connect did to the joint and to gravity. The
 * target, the connected point and the hanging flag are separate states, since either point can
 * vanish at any time.
 */
#include "gameplay/skills/RopeSkill.h"

#include <glm/glm.hpp>
#include <glm/gtx/norm.hpp>

#include "gameplay/skills/PoleAnimator.h"
#include "platform/audio/Audio.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace {
constexpr float RETRACT_SECONDS = 1.0f;
constexpr float FAST_RETRACT_SECONDS = 0.1f;
const glm::vec3 ROPE_FORWARD(0.0f, 0.0f, 1.0f);  // in the rope's own space

void Detach(RopePoint& aPoint) {
    if (Platform::FixedJoint* joint = aPoint.fixedJoint.Get()) {
        joint->ConnectedBody(nullptr);
    }
}
}  // namespace

RopeSkill::RopeSkill() = default;

// Defined here because the header only forward-declares PoleAnimator, and unique_ptr needs the
// complete type to delete it.
RopeSkill::~RopeSkill() = default;

void RopeSkill::Awake() {
    _rigidbody = Object().Get<Platform::Rigidbody>();
    // Without a rope transform no animator exists; the ball can still connect and hang, only no
    // rope is animated.
    if (Platform::Transform* segments = rope.Get()) {
        _poleAnimator = std::make_unique<PoleAnimator>(*segments);
    }
}

void RopeSkill::StartSkill() {
    // Held frames repeat this call, so a target already chosen is kept instead of being picked
    // anew.
    if (_targetRopePoint) {
        return;
    }
    if (availablePoints.size() > 1 && _lastRopePoint) {
        // The point let go of last is not taken again while another is in reach.
        std::erase(availablePoints, _lastRopePoint);
    }
    _targetRopePoint = availablePoints.empty() ? nullptr : availablePoints.front();
    if (_targetRopePoint) {
        _isActive = true;
    }
}

void RopeSkill::SkillUpdate() {
    RopePoint* target = _targetRopePoint.Get();
    // Entered once per throw: the rope's length is measured here, and later frames only turn the
    // rope towards the point.
    if (target != nullptr && !_isConnected) {
        if (_poleAnimator) {
            const float distance =
                glm::distance(Transform().Position(), target->Transform().Position());
            _poleAnimator->Show(distance, connectionTime, ROPE_FORWARD);
        }
        _isConnected = true;
        Platform::Audio::Play(Platform::Sound::RopeThrow);
    }
    if (target != nullptr) {
        AimRope(*target);
    }
    if (RopePoint* connected = connectedRopePoint.Get()) {
        AimRope(*connected);
        return;
    }
    if (target == nullptr) {
        return;  // the target is gone: nothing to hang on
    }
    // Accumulated over the holds until the rope arrives: an early release keeps it.
    _connectionTimer += Platform::Time::DeltaTime();
    // With a connection time of 0.2 and frames of 0.06 s the timer reads 0.06, 0.12, 0.18 and
    // 0.24, so the fourth update connects.
    if (_connectionTimer < connectionTime) {
        return;
    }
    _connectionTimer = 0.0f;
    Connect(*target);
}

void RopeSkill::Connect(RopePoint& aPoint) {
    Platform::Rigidbody* body = _rigidbody.Get();
    if (Platform::FixedJoint* joint = aPoint.fixedJoint.Get();
        joint != nullptr && body != nullptr) {
        joint->ConnectedBody(body);
    }
    connectedRopePoint = &aPoint;
    Platform::Audio::Play(Platform::Sound::RopeCatch);
    if (body != nullptr) {
        body->UseGravity(false);
    }
    _isHanging = true;
    if (_poleAnimator) {
        _poleAnimator->Refresh();  // the extension tweens are left to finish
    }
}

void RopeSkill::FixedUpdate() {
    if (RopePoint* point = connectedRopePoint.Get()) {
        DrawIn(*point);
    } else if (_isHanging) {
        // The point went away under the ball: it falls at once, and the release that
        // follows lets go of nothing (no push).
        LetGo(false);
    }
}

void RopeSkill::DrawIn(RopePoint& aPoint) {
    Platform::Rigidbody* body = _rigidbody.Get();
    if (body == nullptr) {
        return;
    }
    const glm::vec3 anchor = aPoint.Transform().Position();
    const glm::vec3 at = body->Position();
    const float distance = glm::distance(at, anchor);
    // The second test protects the division below when the ball sits exactly on the anchor and
    // normalRadius is 0.
    if (distance <= aPoint.normalRadius || distance <= 0.0f) {
        return;
    }
    // The joint holds the pose it was given; re-attaching after the move makes it hold the
    // shorter distance.
    Detach(aPoint);
    // A physics step of 0.02 s moves the ball 0.02 units, for example from 3.00 to 2.98 away, so
    // it ends at most one step inside normalRadius.
    const float step = Platform::Time::FixedDeltaTime() * DRAW_IN_SPEED;
    body->Position(at + (anchor - at) / distance * step);
    if (Platform::FixedJoint* joint = aPoint.fixedJoint.Get()) {
        joint->ConnectedBody(body);
    }
}

void RopeSkill::AimRope(const RopePoint& aPoint) {
    if (Platform::Transform* segments = rope.Get()) {
        segments->LookAt(aPoint.Transform().Position());
    }
}

bool RopeSkill::LetGo(bool aAimRope) {
    RopePoint* point = connectedRopePoint.Get();
    if (point != nullptr) {
        if (aAimRope) {
            AimRope(*point);
        }
        // StartSkill reads this to prefer another point on the next throw.
        _lastRopePoint = point;
        Detach(*point);
    }
    // A ball still hanging after its point vanished passes this test, so it gets its gravity back.
    if (point == nullptr && !_isHanging) {
        return false;
    }
    connectedRopePoint = nullptr;
    if (Platform::Rigidbody* body = _rigidbody.Get()) {
        body->UseGravity(true);
    }
    _isHanging = false;
    _isConnected = false;
    return true;
}

void RopeSkill::StopSkill() {
    _isActive = false;
    if (_isConnected) {
        if (_poleAnimator) {
            _poleAnimator->Hide(RETRACT_SECONDS);
        }
        _isConnected = false;
    }
    _targetRopePoint = nullptr;
    // False means the ball was not hanging, as when the release came before the rope arrived; such
    // a release gives no push.
    if (!LetGo(true)) {
        return;
    }
    if (Platform::Rigidbody* body = _rigidbody.Get()) {
        const glm::vec3 velocity = body->Velocity();
        // A zero vector cannot be normalized. A velocity of (3, 0, 4) has length 5, so the push
        // adds (1.2, 0, 1.6).
        if (glm::length2(velocity) > 0.0f) {
            body->AddForce(glm::normalize(velocity) * RELEASE_PUSH,
                           Platform::ForceMode::VelocityChange);
        }
    }
}

void RopeSkill::FastStopSkill() {
    _isActive = false;
    if (_poleAnimator) {
        _poleAnimator->Hide(FAST_RETRACT_SECONDS);
    }
    _isConnected = false;
    // This has to be tested before LetGo, which clears the connected point.
    if (connectedRopePoint) {
        _targetRopePoint = nullptr;
    }
    LetGo(false);  // no push
}

void RopeSkill::Describe(Platform::TypeBuilder<RopeSkill>& aType) {
    aType.Name("RopeSkill")
        .Field("rope", &RopeSkill::rope)
        .Field("connectionTime", &RopeSkill::connectionTime);
}
