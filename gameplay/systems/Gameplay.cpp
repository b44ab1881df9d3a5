/*
 * Registers the gameplay systems with the scenario and takes the same set out again. All of them
 * share priority 0, so the order of the Add calls alone decides how they run, and moving a line
 * changes which system sees fresh data.
 */
#include "gameplay/systems/Gameplay.h"

#include "gameplay/systems/CatapultDetectionSystem.h"
#include "gameplay/systems/CrystalSystem.h"
#include "gameplay/systems/CurveDetectionSystem.h"
#include "gameplay/systems/EmotionSystem.h"
#include "gameplay/systems/EnemyAttackSystem.h"
#include "gameplay/systems/InputSystem.h"
#include "gameplay/systems/RopeConnectionSystem.h"
#include "gameplay/systems/SkillChangeSystem.h"
#include "gameplay/systems/ZControlSystem.h"

void Gameplay::AddedToEngine() {
    KorScenario::AddedToEngine();
    Add<RopeConnectionSystem>(0);
    Add<SkillChangeSystem>(0);
    Add<CurveDetectionSystem>(0);
    Add<ZControlSystem>(0);
    Add<InputSystem>(0);
    Add<CatapultDetectionSystem>(0);
    Add<EnemyAttackSystem>(0);
    Add<CrystalSystem>(0);
    Add<EmotionSystem>(0);
}

void Gameplay::RemovedFromEngine() {
    Remove<RopeConnectionSystem>();
    Remove<SkillChangeSystem>();
    Remove<CurveDetectionSystem>();
    Remove<ZControlSystem>();
    Remove<InputSystem>();
    Remove<CatapultDetectionSystem>();
    Remove<EnemyAttackSystem>();
    Remove<CrystalSystem>();
    Remove<EmotionSystem>();
    // The base class is set up first and torn down last, around the systems.
    KorScenario::RemovedFromEngine();
}
