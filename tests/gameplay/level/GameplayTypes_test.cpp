/*
 * Checks that the component registry resolves gameplay components by the plain string names that
 * content files use, and that two of them report the expected default field values. The test body
 * works entirely through the registry singleton: it looks each name up, then reads the defaults of
 * two components as JSON.
 */
#include "gameplay/level/GameplayTypes.h"

#include <gtest/gtest.h>

#include "gameplay/support/GameplayTest.h"
#include "platform/resources/ComponentRegistry.h"

using namespace GameplayTesting;

namespace {

using GameplayTypesTest = GameplayTest;

TEST_F(GameplayTypesTest, ContentFilesCanNameEveryGameplayComponentWithItsAuthoredFields) {
    const Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
    for (const char* name : {"KorEntity",
                             "MainBall",
                             "SkillActivator",
                             "ClamberSkill",
                             "DemolishSkill",
                             "RopeSkill",
                             "RopePoint",
                             "CatapultSkill",
                             "CatapultPoint",
                             "BallGrilling",
                             "SmileEmotions",
                             "PlayerInput",
                             "BallStarter",
                             "StarterPlate",
                             "StarterRing",
                             "RaycastPlane",
                             "ConstrainController",
                             "TimeScale",
                             "SpeedFixTrigger",
                             "CurveSpeedFixer",
                             "JumpCapsule",
                             "Glass",
                             "Crystal",
                             "DestructableObstacle",
                             "CrystalGem"}) {
        // EXPECT keeps the loop going after a failure, so one run reports each name that does not
        // resolve.
        EXPECT_NE(registry.FindComponent(name), nullptr) << name;
    }
    const Platform::Json demolish = registry.Defaults("DemolishSkill");
    // The dumped text is searched, so the match relies on compact JSON with no space after the
    // colon. 0.25 is exact in binary and prints without a rounding tail.
    EXPECT_NE(demolish.dump().find("\"delay\":0.25"), std::string::npos) << demolish.dump();
    const Platform::Json obstacle = registry.Defaults("DestructableObstacle");
    EXPECT_NE(obstacle.dump().find("\"yPower\":8"), std::string::npos) << obstacle.dump();
}

}  // namespace
