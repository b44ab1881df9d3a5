/*
 * Checks that the Game component brings the gameplay into the engine and hands it the settings
 * found in the scene. The gameplay does not exist while the scene is being assembled and appears
 * with the first step. The first test proves the settings arrive through their effect, a skill
 * that stays locked, and the second leaves them out and expects reports but still a running
 * gameplay.
 */
#include "gameplay/level/Game.h"

#include <gtest/gtest.h>

#include "core/engine/KorEngine.h"
#include "core/logger/A.h"
#include "gameplay/skills/DemolishSkill.h"
#include "gameplay/skills/NeutralSkill.h"
#include "gameplay/skills/SkillActivator.h"
#include "gameplay/support/GameplayTest.h"
#include "gameplay/systems/Gameplay.h"
#include "support/Recorder.h"
#include "template/game/GameData.h"
#include "template/game/GameSettings.h"
#include "template/game/MainSettings.h"

using namespace GameplayTesting;
using Korvel::Core::KorEngine;

namespace {

class GameTest : public GameplayTest {
protected:
    // The fixture is told not to drive the engine, as starting it is the job of the component
    // under test. The sink keeps every kind of message, so an empty log means that nothing at all
    // was reported.
    GameTest() : GameplayTest("Level2", /*aDriveEngine=*/false) {
        Korvel::Core::A::SetSink([this](Korvel::Core::A::LogKind, std::string_view aText,
                                        Korvel::Core::A::Context) { log.Add(std::string(aText)); });
    }
    TestSupport::Recorder log;
};

TEST_F(GameTest, StartsTheGameplayWithTheSceneSettings) {
    MainSettings settings;
    // The third number is the level at which a skill opens: demolish needs 3 and this test runs on
    // level 2.
    settings._skills = {{SkillType::Demolish, 1, 3},
                        {SkillType::Rope, 2, 1},
                        {SkillType::Clamber, 3, 1},
                        {SkillType::Catapult, 4, 5},
                        {SkillType::Neutral, 10, 0}};
    Platform::SceneObject& main = Create("Main");
    // Inactive until the settings are assigned, so Game does not wake before there is something to
    // find.
    main.SetActive(false);
    main.AddComponent<GameData>();
    main.AddComponent<GameSettings>().mainSettings = &settings;
    main.AddComponent<Game>();
    main.SetActive(true);
    EXPECT_EQ(KorEngine::Get<Gameplay>(), nullptr);  // added before the first frame

    // Glass right in front of the ball, so demolishing has a target and only the level lock can
    // prevent it.
    MakeGlass({1.5f, 1, 0});
    Ball ball = MakeBall({0, 1, 0}, false);
    world.Step();
    ASSERT_NE(KorEngine::Get<Gameplay>(), nullptr);
    Press();
    world.Step(30);
    // Level 2 with demolish opening at level 3: the injected settings kept it locked.
    EXPECT_TRUE(ball.demolish->IsCanUse());
    // The skill itself reports that it could be used, yet the neutral one stays current after 30
    // steps of pressing: the lock comes from the settings, not from the skill.
    EXPECT_NE(dynamic_cast<NeutralSkill*>(&ball.activator->CurrentSkill()), nullptr);
    EXPECT_TRUE(log.Empty()) << log.Joined();
}

TEST_F(GameTest, MissingGameDataAndSettingsAreReported) {
    Create("Main").AddComponent<Game>();
    world.Step();
    EXPECT_NE(log.Joined().find("Can't find `GameData` on the scene!"), std::string::npos)
        << log.Joined();
    EXPECT_NE(log.Joined().find("Can't find `GameSettings` on the scene!"), std::string::npos);
    // Missing data is reported but does not stop the start.
    EXPECT_NE(KorEngine::Get<Gameplay>(), nullptr);
}

}  // namespace
