/*
 * Checks which systems the Gameplay scenario holds, in what order they run, and that removal
 * empties it. The order is compared by dynamic type, so swapping two systems fails at the position
 * where they differ.
 */
#include "gameplay/systems/Gameplay.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "core/engine/KorEngine.h"
#include "gameplay/support/GameplayTest.h"
#include "gameplay/systems/CatapultDetectionSystem.h"
#include "gameplay/systems/CrystalSystem.h"
#include "gameplay/systems/CurveDetectionSystem.h"
#include "gameplay/systems/EmotionSystem.h"
#include "gameplay/systems/EnemyAttackSystem.h"
#include "gameplay/systems/InputSystem.h"
#include "gameplay/systems/RopeConnectionSystem.h"
#include "gameplay/systems/SkillChangeSystem.h"
#include "gameplay/systems/ZControlSystem.h"

using namespace GameplayTesting;
using Korvel::Core::KorEngine;

namespace {

using GameplayScenarioTest = GameplayTest;

/// The systems in the order the scenario runs a phase: equal priorities, last added first.
template <class List>
std::vector<const std::type_info*> RunOrder(const List& aList) {
    std::vector<const std::type_info*> order;
    for (auto it = aList.rbegin(); it != aList.rend(); ++it) {
        // typeid applied to a reference yields the type of the actual system and not of its base.
        // The type_info objects last for the whole program, so keeping their addresses is fine.
        const auto& system = *it->System;
        order.push_back(&typeid(system));
    }
    return order;
}

TEST_F(GameplayScenarioTest, TheFaceIsWrittenFirstThenTheCrystalsCountedThenTheEnemiesSwing) {
    const auto* gameplay = KorEngine::Get<Gameplay>();
    ASSERT_NE(gameplay, nullptr);
    // The order has visible effects: SkillChangeSystem comes before RopeConnectionSystem, so a
    // skill is chosen from the rope points listed in the frame before.
    const std::vector<const std::type_info*> expected = {
        &typeid(EmotionSystem),        &typeid(CrystalSystem),
        &typeid(EnemyAttackSystem),    &typeid(CatapultDetectionSystem),
        &typeid(InputSystem),          &typeid(ZControlSystem),
        &typeid(CurveDetectionSystem), &typeid(SkillChangeSystem),
        &typeid(RopeConnectionSystem)};
    const auto order = RunOrder(gameplay->Systems());
    // A fatal check, because the loop below indexes both lists by the same count.
    ASSERT_EQ(order.size(), expected.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The objects are compared and not their addresses, since one type may have more than one
        // type_info object.
        EXPECT_EQ(*order[i], *expected[i]) << i << ": " << order[i]->name();
    }
}

TEST_F(GameplayScenarioTest, RemovingTheScenarioRemovesEverySystem) {
    auto* gameplay = KorEngine::Get<Gameplay>();
    ASSERT_NE(gameplay, nullptr);
    gameplay->RemovedFromEngine();
    EXPECT_TRUE(gameplay->Systems().empty());
    EXPECT_EQ(gameplay->Get<EmotionSystem>(), nullptr);
    EXPECT_EQ(gameplay->Get<CrystalSystem>(), nullptr);
    EXPECT_EQ(gameplay->Get<EnemyAttackSystem>(), nullptr);
}

}  // namespace
