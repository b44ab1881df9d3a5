/*
 * Tells each ball's catapult skill whether a catapult point is in reach. The node lists are
 * fetched when the system joins the engine and released when it leaves, and Execute does nothing
 * without both.
 */
#include "gameplay/systems/CatapultDetectionSystem.h"

#include <glm/glm.hpp>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "gameplay/level/CatapultPoint.h"
#include "gameplay/nodes/CatapultPointNode.h"
#include "gameplay/nodes/MainBallNode.h"
#include "gameplay/skills/CatapultSkill.h"

void CatapultDetectionSystem::AddedToEngine() {
    _mainBallNodes = Korvel::Core::KorEngine::GetNodes<MainBallNode>();
    _catapultPointNodes = Korvel::Core::KorEngine::GetNodes<CatapultPointNode>();
}

void CatapultDetectionSystem::RemovedFromEngine() {
    _mainBallNodes.reset();
    _catapultPointNodes.reset();
}

void CatapultDetectionSystem::Execute() {
    if (!_mainBallNodes || !_catapultPointNodes) {
        return;
    }
    for (MainBallNode& ball : *_mainBallNodes) {
        CatapultSkill& skill = *ball.CatapultSkill();
        // Cleared on every run, so a ball that has moved out of reach does not keep an old point.
        skill.nearestCatapult = nullptr;
        const glm::vec3 ballAt = ball.Entity()->Position();
        for (CatapultPointNode& catapult : *_catapultPointNodes) {
            // The limit is exclusive: a point at exactly REACH is not taken.
            if (glm::distance(catapult.Entity()->Position(), ballAt) < REACH) {
                skill.nearestCatapult = catapult.CatapultPoint();
            }
        }
    }
}
