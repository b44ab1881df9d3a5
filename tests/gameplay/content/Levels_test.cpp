/*
 * Runs the same start-of-level checks over the whole numbered range of levels, then checks when
 * skills unlock. ShippedLevels builds the names, the suite instantiation turns them into separate
 * tests, and each test loads its own scene through LevelPlay. The unlock test reads the settings
 * asset and loads no level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/KorEngine.h"
#include "gameplay/content/LevelPlay.h"
#include "gameplay/level/BallStarter.h"
#include "gameplay/level/CrystalGem.h"
#include "gameplay/level/Finish.h"
#include "gameplay/level/Markers.h"
#include "gameplay/level/TrackEnd.h"
#include "gameplay/nodes/LevelNodes.h"
#include "gameplay/nodes/MainBallNode.h"
#include "platform/base/Diagnostics.h"
#include "platform/fx/VirtualCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "template/game/MainSettings.h"

using namespace ContentTesting;
using Korvel::Core::KorEngine;

namespace {

/// Every shipped level, by name.
class ShippedLevel : public LevelPlay, public ::testing::WithParamInterface<std::string> {};

// Each name becomes a test of its own, so one broken level does not hide the results of the
// others.
TEST_P(ShippedLevel, LoadsWithoutErrorsAndRegistersItsBallCrystalsAndFinish) {
    const unsigned errorsBefore = Platform::Diagnostics::ErrorCount();
    // Stops this level's test on failure, since the checks below reach into the loaded scene.
    ASSERT_TRUE(Load(GetParam()));
    world.Step(5);
    EXPECT_EQ(Platform::Diagnostics::ErrorCount(), errorsBefore);

    EXPECT_EQ(KorEngine::GetNodes<MainBallNode>()->Count(), 1);
    // Compares nodes known to the engine with gems in the scene, so a gem that was never
    // registered shows up as a difference.
    EXPECT_EQ(KorEngine::GetNodes<CrystalNode>()->Count(),
              static_cast<int>(Platform::World::FindAll<CrystalGem>().size()));
    EXPECT_GE(Platform::World::FindAll<CrystalGem>().size(), 3u);
    // A level ends either in a Finish or in a TrackEnd. The sum must be 1, so having both fails
    // just as having neither does.
    EXPECT_EQ(Platform::World::FindAll<Finish>().size() + Platform::World::FindAll<TrackEnd>().size(),
              1u);

    // Waiting at the start: everything the start area holds is weightless.
    const auto* starter = Platform::World::FindFirst<BallStarter>();
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(starter->ball.Get(), &BallBody());
    EXPECT_FALSE(BallBody().UseGravity());
    const glm::vec3 start = BallPosition();
    // The ball must not drift over 60 frames, which would reveal a push as well as gravity.
    world.Step(60);
    EXPECT_NEAR(glm::distance(BallPosition(), start), 0.0f, 1e-3f);

    // A camera follows the ball.
    bool isFollowed = false;
    for (const auto* camera : Platform::VirtualCamera::Live()) {
        isFollowed |= camera->follow.Get() == &BallObject().Transform();
    }
    EXPECT_TRUE(isFollowed);
}

// Numbering starts at 1 and includes 24, giving "Level1" to "Level24". A new level needs the bound
// raised to be covered.
std::vector<std::string> ShippedLevels() {
    std::vector<std::string> names;
    for (int number = 1; number <= 24; ++number) {
        names.push_back("Level" + std::to_string(number));
    }
    return names;
}

// The last argument labels each test with the level name instead of an index, so a failure ends
// in, say, "/Level7".
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& aInfo) { return aInfo.param; });

class UnlockCurve : public LevelPlay {};

TEST_F(UnlockCurve, TheFirstFourLevelsOpenOneSkillEachInTurn) {
    const auto* settings = Platform::Resources::Load<MainSettings>("Data/MainSettings");
    ASSERT_NE(settings, nullptr);
    struct Case {
        SkillType type;
        int openSinceLevel;
    };
    const Case cases[] = {{SkillType::Clamber, 1},
                          {SkillType::Demolish, 2},
                          {SkillType::Rope, 3},
                          {SkillType::Catapult, 4}};
    // The failure text carries the skill's number, because the cases share these lines.
    for (const Case& c : cases) {
        const SkillInfo* info = settings->GetSkillInfo(c.type);
        ASSERT_NE(info, nullptr) << static_cast<int>(c.type);
        EXPECT_EQ(info->openSinceLevel, c.openSinceLevel) << static_cast<int>(c.type);
    }
}

}  // namespace
