/*
 * Checks which skill a press selects when several are unlocked and usable, and how a scene's name
 * becomes the level number that unlocks them. Tests that need their own priorities call
 * UseSettings before building the ball, because it replaces the gameplay scenario. ChosenIn then
 * switches the active scene, presses, and reads the activator's current skill. The level-number
 * test needs no ball: it calls the lookup directly and counts logged messages through a sink.
 */
#include "gameplay/skills/SkillChoice.h"

#include <gtest/gtest.h>

#include "core/logger/A.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/skills/DemolishSkill.h"
#include "gameplay/skills/NeutralSkill.h"
#include "gameplay/skills/SkillActivator.h"
#include "gameplay/support/GameplayTest.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/Recorder.h"
#include "template/game/GameData.h"
#include "template/game/MainSettings.h"

using namespace GameplayTesting;

namespace {

// Each row holds type, priority and opening level, in that order. Rope, with priority 2, beats a
// clamber of 3 wherever it is usable, so tests expecting clamber must have no rope point nearby.
void Fill(MainSettings& settings, int aDemolishOpen, int aDemolishPriority, int aClamberPriority) {
    settings._skills = {{SkillType::Demolish, aDemolishPriority, aDemolishOpen},
                        {SkillType::Rope, 2, 1},
                        {SkillType::Clamber, aClamberPriority, 1},
                        {SkillType::Catapult, 4, 5},
                        {SkillType::Neutral, 10, 0}};
}

class SkillChoiceTest : public GameplayTest {
protected:
    /// A ball on an escalator's rails with a glass pane beside it.
    Ball BallNearGlassAndEscalator() {
        // The ball's centre sits almost on the spline, which is at height 0.18 where x is 0.3. The
        // pane's near face is at x = -1.4 and the ball's edge at -0.2, leaving a gap of 1.2.
        MakeEscalator({{0, 0, 0}, {5, 3, 0}, {10, 6, 0}});
        MakeGlass({-1.5f, 0.2f, 0});
        Ball ball = MakeBall({0.3f, 0.2f, 0}, false);
        world.Step(2);
        return ball;
    }
    /// The skill chosen by a press in the scene named `aScene`.
    ISkill* ChosenIn(const std::string& aScene, Ball& aBall) {
        // The ball stays under the fixture's stage; only the active scene changes, and its name
        // supplies the level number.
        Platform::Scene& scene = Platform::SceneManager::CreateScene(aScene);
        Platform::SceneManager::SetActiveScene(scene);
        Press();
        world.Step();
        // Releasing and stepping again lets the next call on the same ball begin with a fresh
        // press. The skill is read after the release.
        Release();
        world.Step();
        return &aBall.activator->CurrentSkill();
    }
};

TEST_F(SkillChoiceTest, UnlockedUsableSkillOfLowestPriorityWins) {
    MainSettings settings;
    Fill(settings, /*open*/ 3, /*demolish*/ 1, /*clamber*/ 3);
    UseSettings(settings);
    Ball ball = BallNearGlassAndEscalator();
    // Both must be usable first, otherwise the results below would not show that the opening level
    // decides.
    ASSERT_TRUE(ball.clamber->IsCanUse());
    ASSERT_TRUE(ball.demolish->IsCanUse());

    EXPECT_EQ(ChosenIn("Level2", ball), ball.clamber);   // demolish still locked
    EXPECT_EQ(ChosenIn("Level3", ball), ball.demolish);  // unlocked and first
}

TEST_F(SkillChoiceTest, EqualPrioritiesGoToTheEarlierSkillOfTheOrder) {
    MainSettings settings;
    Fill(settings, 1, 5, 5);
    UseSettings(settings);
    Ball ball = BallNearGlassAndEscalator();
    EXPECT_EQ(ChosenIn("Level1", ball), ball.demolish);
}

TEST_F(SkillChoiceTest, WithNothingUsableTheNeutralSkillIsChosen) {
    MainSettings settings;
    Fill(settings, 1, 1, 3);
    UseSettings(settings);
    Ball ball = MakeBall({0, 20, 0}, false);
    world.Step();
    ISkill* chosen = ChosenIn("Level4", ball);
    EXPECT_NE(dynamic_cast<NeutralSkill*>(chosen), nullptr);
    EXPECT_EQ(chosen->Priority(), 10);
}

TEST_F(SkillChoiceTest, TheLevelNumberFollowsTheFiveCharacterPrefix) {
    auto& data = Create("Data").AddComponent<GameData>();
    // The fallback is the saved number plus one, so 6 gives the 7 expected for names without a
    // usable number.
    data.SavedData().levelNumber = 6;
    TestSupport::Recorder warnings;
    Korvel::Core::A::verbosity = Korvel::Core::Verbosity::Verbose;
    Korvel::Core::A::SetSink([&](Korvel::Core::A::LogKind, std::string_view aText,
                                 Korvel::Core::A::Context) { warnings.Add(std::string(aText)); });
    struct Case {
        const char* scene;
        int level;
    };
    // "Stage7" also expects 7, but from its own digit: had it fallen back, there would be four
    // warnings instead of three. "Level3b" must not be read as 3.
    const Case cases[] = {{"Level1", 1}, {"Level12", 12}, {"Stage7", 7},
                          {"Lobby", 7},  {"Level", 7},    {"Level3b", 7}};
    for (const Case& c : cases) {
        Platform::SceneManager::SetActiveScene(Platform::SceneManager::CreateScene(c.scene));
        EXPECT_EQ(SkillChoice::CurrentLevelNumber(&data), c.level) << c.scene;
        EXPECT_EQ(SkillChoice::CurrentLevelNumber(&data), c.level) << c.scene;
    }
    // One warning per scene without a number, however often it is read.
    EXPECT_EQ(warnings.Entries().size(), 3u) << warnings.Joined();
    EXPECT_EQ(SkillChoice::CurrentLevelNumber(nullptr), 1);  // without game data: level 1
}

TEST_F(SkillChoiceTest, WithoutInjectedSettingsTheMainSettingsAssetIsUsed) {
    // The authored asset opens clamber at level 1 and demolish, which comes first, at 2.
    Ball ball = BallNearGlassAndEscalator();
    EXPECT_EQ(ChosenIn("Level1", ball), ball.clamber);
    EXPECT_EQ(ChosenIn("Level2", ball), ball.demolish);
}

}  // namespace
