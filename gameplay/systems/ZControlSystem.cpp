/*
 * Decides at every physics step whether each ball may move along z, and writes the answer into its
 * rigidbody constraints. IsDepthLocked gives the verdict from the nearest track, enemies, jump
 * capsules and the rope; ExecuteFixed applies it.
 */
#include "gameplay/systems/ZControlSystem.h"

#include <glm/glm.hpp>

#include "core/engine/KorEngine.h"
#include "gameplay/nodes/LevelNodes.h"
#include "gameplay/nodes/MainBallNode.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/skills/RopeSkill.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Layers.h"
#include "platform/splines/Spline.h"
#include "platform/splines/TrackMarkers.h"

using Korvel::Core::KorEngine;
using Platform::RigidbodyConstraints;

void ZControlSystem::AddedToEngine() {
    _mainBallNodes = KorEngine::GetNodes<MainBallNode>();
    _curveNodes = KorEngine::GetNodes<CurveNode>();
    _jumpCapsuleNodes = KorEngine::GetNodes<JumpCapsuleNode>();
}

void ZControlSystem::RemovedFromEngine() {
    _mainBallNodes.reset();
    _curveNodes.reset();
    _jumpCapsuleNodes.reset();
}

void ZControlSystem::ExecuteFixed() {
    if (!_mainBallNodes) {
        return;
    }
    for (MainBallNode& ball : *_mainBallNodes) {
        // Only the rotation bits are carried over. The z lock is thus dropped unless it is earned
        // again in this step, and so is an x or y position freeze set elsewhere.
        int flags = ball.Rigidbody()->Constraints() & RigidbodyConstraints::FREEZE_ROTATION;
        if (IsDepthLocked(ball)) {
            flags |= RigidbodyConstraints::FREEZE_POSITION_Z;
        }
        ball.Rigidbody()->Constraints(flags);
    }
}

bool ZControlSystem::IsDepthLocked(const MainBallNode& aBall) const {
    const ClamberSkill& clamber = *aBall.ClamberSkill();
    // The curve detection resets just the distance when no track is near and leaves the last
    // spline set, so both are tested. A spline under a RoundedSpline doesn't lock, but the checks
    // below still can.
    if (const Platform::Spline* spline = clamber.nearestSpline.Get();
        spline != nullptr && clamber.distnacneToSpline < SPLINE_LOCK_DISTANCE &&
        spline->Object().GetInParent<Platform::RoundedSpline>() == nullptr) {
        return true;
    }
    const glm::vec3 at = aBall.Entity()->Position();
    if (Platform::Physics::CheckSphere(at, ENEMY_LOCK_RADIUS,
                                       Platform::Layers::MaskOf(Platform::Layers::ENEMY))) {
        return true;
    }
    for (const JumpCapsuleNode& capsule : *_jumpCapsuleNodes) {
        if (glm::distance(capsule.Entity()->Position(), at) < CAPSULE_LOCK_DISTANCE) {
            return true;
        }
    }
    // With no other reason found, the ball is locked just while it hangs on a rope point.
    return aBall.RopeSkill()->connectedRopePoint.Get() != nullptr;
}
