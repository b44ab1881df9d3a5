/*
 * Fills each ball's rope skill with the rope points it can reach, sorted by distance. Execute
 * visits the balls, and ListPointsInReach gathers and sorts the points in the shared _inReach
 * buffer before copying them to the skill.
 */
#include "gameplay/systems/RopeConnectionSystem.h"

#include <glm/glm.hpp>
#include <iterator>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "gameplay/level/RopePoint.h"
#include "gameplay/nodes/MainBallNode.h"
#include "gameplay/nodes/RopePointNode.h"
#include "gameplay/skills/RopeSkill.h"
#include "platform/physics/FixedJoint.h"

using Korvel::Core::KorEngine;

void RopeConnectionSystem::AddedToEngine() {
    _mainBallNodes = KorEngine::GetNodes<MainBallNode>();
    _ropePointNodes = KorEngine::GetNodes<RopePointNode>();
}

void RopeConnectionSystem::RemovedFromEngine() {
    _mainBallNodes.reset();
    _ropePointNodes.reset();
}

void RopeConnectionSystem::Execute() {
    if (!_mainBallNodes || !_ropePointNodes) {
        return;
    }
    for (MainBallNode& ball : *_mainBallNodes) {
        ListPointsInReach(ball);
    }
}

void RopeConnectionSystem::ListPointsInReach(MainBallNode& aBall) {
    const glm::vec3 ballAt = aBall.Entity()->Position();
    // The buffer is shared by all balls, so the previous ball's points must go first.
    _inReach.clear();
    for (RopePointNode& node : *_ropePointNodes) {
        RopePoint& point = *node.RopePoint();
        if (!point.fixedJoint) {
            continue;  // authored without its joint (reported at its start): it cannot hold
        }
        const float distance = glm::distance(node.Entity()->Position(), ballAt);
        // Each point brings its own reach, and a ball exactly at that distance counts.
        if (distance <= point.maxRadius) {
            // Insertion keeps equal distances in list order (a stable sort of a short list).
            auto at = _inReach.end();
            // Steps back over farther entries: with 1 and 4 held, a new 2 stops behind the 1,
            // giving 1, 2, 4.
            while (at != _inReach.begin() && std::prev(at)->first > distance) {
                --at;
            }
            _inReach.insert(at, {distance, &point});
        }
    }
    std::vector<Platform::Ref<RopePoint>>& points = aBall.RopeSkill()->availablePoints;
    // Cleared even when nothing is in reach, so the skill doesn't keep points the ball has left
    // behind.
    points.clear();
    for (const auto& [distance, point] : _inReach) {
        points.emplace_back(point);
    }
}
