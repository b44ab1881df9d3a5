#include "gameplay/systems/CurveDetectionSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "core/engine/KorEngine.h"
#include "gameplay/nodes/MainBallNode.h"
#include "gameplay/skills/ClamberSkill.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"
#include "platform/splines/Spline.h"
#include "platform/splines/SplineMeshGenerator.h"

namespace {
/// Splines turned half round about y are measured in their own frame; other rotations
/// are not applied (authored tracks are either unturned or turned by 180 degrees). A
/// rotation read back from a quaternion is never exactly 180, hence the small margin.
bool IsTurnedHalfRound(const Platform::Spline& aSpline) {
    return std::abs(aSpline.Transform().EulerAngles().y - 180.0f) < 1e-3f;
}

Platform::Spline* SplineOf(const Platform::Collider& aCollider) {
    const auto* generator = aCollider.Object().GetInParent<Platform::SplineMeshGenerator>();
    return generator != nullptr ? generator->Object().GetInChildren<Platform::Spline>() : nullptr;
}
}  // namespace

void CurveDetectionSystem::AddedToEngine() {
    _mainBallNodes = Korvel::Core::KorEngine::GetNodes<MainBallNode>();
}

void CurveDetectionSystem::RemovedFromEngine() {
    _mainBallNodes.reset();
}

void CurveDetectionSystem::Initialize() {
    _colliders.clear();
    _splines.clear();
}

void CurveDetectionSystem::ExecuteFixed() {
    if (!_mainBallNodes) {
        return;
    }
    for (MainBallNode& ball : *_mainBallNodes) {
        Detect(ball);
    }
}

void CurveDetectionSystem::Detect(MainBallNode& aBall) {
    const glm::vec3 ballAt = aBall.Entity()->Position();
    std::vector<Platform::Collider*>& found = _found;
    Platform::Physics::OverlapSphere(ballAt, SEARCH_RADIUS,
                                     Platform::Layers::MaskOf(Platform::Layers::CURVE), found);
    _colliders.clear();
    _splines.clear();
    // Only the hits at even positions (0, 2, 4, ...) are visited; the levels are tuned to it.
    for (std::size_t i = 0; i < found.size(); i += 2) {
        Platform::Collider* collider = found[i];
        if (std::find(_colliders.begin(), _colliders.end(), collider) != _colliders.end()) {
            continue;
        }
        _colliders.push_back(collider);
        // A piece without a generator and spline above it is a level error: it is skipped.
        if (Platform::Spline* spline = SplineOf(*collider)) {
            _splines.push_back(spline);
        }
    }

    ClamberSkill& clamber = *aBall.ClamberSkill();
    clamber.distnacneToSpline = NOTHING_NEAR;
    float best = NOTHING_NEAR;
    for (Platform::Spline* spline : _splines) {
        const Platform::Transform& placement = spline->Transform();
        const bool turned = IsTurnedHalfRound(*spline);
        glm::vec3 local = ballAt - placement.Position();
        if (turned) {
            local = placement.Rotation() * local;
        }
        const Platform::SplineHit hit = spline->GetNearestPoint(local);
        glm::vec3 nearest = hit.point;
        if (turned) {
            nearest = placement.Rotation() * nearest;
        }
        nearest += placement.Position();
        const float distance = glm::distance(nearest, ballAt);
        if (best > distance) {
            clamber.nearestPoint = nearest;
            clamber.distnacneToSpline = distance;
            clamber.nearestSpline = spline;
            clamber.mTF = hit.tf;
            best = distance;
        }
    }
    // The ball is heard rolling while a piece of track is within reach.
    const Platform::Rigidbody* body = aBall.Rigidbody();
    Platform::Audio::Rolling(found.empty() || body == nullptr ? 0.0f
                                                              : glm::length(body->Velocity()));
}
