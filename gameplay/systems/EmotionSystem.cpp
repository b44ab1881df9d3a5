/*
 * Drives the animator of each ball's face from the ball's speed and from what is near it. Execute
 * measures the ball against the threat, crystal and angry object lists in turn, lets the demolish
 * skill override the result, and writes two animator parameters. Nothing is remembered between
 * frames, so the mood falls back by itself once its cause is gone.
 */
#include "gameplay/systems/EmotionSystem.h"

#include <glm/glm.hpp>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "core/inject/KorInject.h"
#include "core/inject/Members.h"
#include "gameplay/nodes/LevelNodes.h"
#include "gameplay/nodes/MainBallNode.h"
#include "gameplay/skills/DemolishSkill.h"
#include "gameplay/visuals/SmileEmotions.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"

using Korvel::Core::KorEngine;

namespace {
/// Whether any entity of the list is strictly closer than `aDistance` to `aAt`.
template <class Nodes>
bool AnyCloser(const Nodes& aNodes, const glm::vec3& aAt, float aDistance) {
    // One hit is enough, so the walk stops there; an empty list gives false.
    for (auto& node : aNodes) {
        if (glm::distance(node.Entity()->Position(), aAt) < aDistance) {
            return true;
        }
    }
    return false;
}
}  // namespace

void EmotionSystem::InjectedMembers(Korvel::Inject::Members<EmotionSystem>& aMembers) {
    aMembers.Field(&EmotionSystem::GameSettings).Field(&EmotionSystem::GameData);
}

void EmotionSystem::AddedToEngine() {
    if (Korvel::Inject::KorInject::Injector() != nullptr) {
        Korvel::Inject::KorInject::Inject(*this);
    }
    _mainBallNodes = KorEngine::GetNodes<SmileBallNode>();
    _crytalsNodes = KorEngine::GetNodes<CrystalNode>();
    _threatNodes = KorEngine::GetNodes<ThreatNode>();
    _angryObjectNodes = KorEngine::GetNodes<AngryObjectNode>();
}

void EmotionSystem::RemovedFromEngine() {
    _mainBallNodes.reset();
    _crytalsNodes.reset();
    _threatNodes.reset();
    _angryObjectNodes.reset();
}

void EmotionSystem::Execute() {
    // The four lists are taken and dropped together, so this test stands for the other three,
    // which are dereferenced below.
    if (!_mainBallNodes) {
        return;
    }
    for (SmileBallNode& ball : *_mainBallNodes) {
        Platform::Animator* face = ball.SmileEmotions()->animator.Get();
        if (face == nullptr) {
            continue;
        }
        face->SetFloat("Blend", glm::length(ball.Rigidbody()->Velocity()) * BLEND_PER_SPEED);
        const glm::vec3 at = ball.Entity()->Position();
        // Each later test overwrites the earlier ones, so they must stay in order of rising
        // precedence; the state numbers don't follow that order. A ball 2 from a threat and 0.9
        // from both a crystal and an angry object goes from 1 to 4 and stays there, as 0.9 is not
        // below 0.8.
        int mood = SmileEmotions::NONE;
        if (AnyCloser(*_threatNodes, at, THREAT_DISTANCE)) {
            mood = SmileEmotions::THREAT;
        }
        if (AnyCloser(*_crytalsNodes, at, CRYSTAL_DISTANCE)) {
            mood = SmileEmotions::CRYSTAL;
        }
        if (AnyCloser(*_angryObjectNodes, at, ANGRY_DISTANCE)) {
            mood = SmileEmotions::ANGRY;
        }
        const DemolishSkill* shell = ball.DemolishSkill();
        face->SetInteger("State", shell != nullptr && shell->IsActive() ? SmileEmotions::DEMOLISH
                                                                        : mood);
    }
}
