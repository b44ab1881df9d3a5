#include "gameplay/systems/RopeConnectionSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/engine/KorEngine.h"
#include "gameplay/skills/RopeSkill.h"
#include "gameplay/skills/SkillActivator.h"
#include "gameplay/support/GameplayTest.h"
#include "gameplay/systems/Gameplay.h"
#include "platform/physics/Rigidbody.h"

using namespace GameplayTesting;

namespace {

// Rope points are open from level 2 in the shipped settings.
class RopeConnectionTest : public GameplayTest {
protected:
    RopeConnectionTest() : GameplayTest("Level3") {}

    [[nodiscard]] static std::vector<RopePoint*> Listed(const Ball& aBall) {
        std::vector<RopePoint*> points;
        for (const auto& point : aBall.rope->availablePoints) {
            points.push_back(point.Get());
        }
        return points;
    }
};

TEST_F(RopeConnectionTest, PointsWithinTheirOwnReachAreListedNearestFirst) {
    Ball ball = MakeBall({0, 0, 0}, false);
    RopePoint& far = MakeRopePoint({0, 4, 0}, 5.0f);         // 4
    RopePoint& atReach = MakeRopePoint({3, 4, 0}, 5.0f);     // exactly 5: in reach
    RopePoint& near = MakeRopePoint({1, 1, 0}, 2.0f);        // 1.41
    MakeRopePoint({0, -6, 0}, 5.0f);                         // 6: out of reach
    MakeRopePoint({2, 0, 0}, 1.0f);                          // 2, but it reaches only 1
    RopePoint& sameAsFar = MakeRopePoint({-4, 0, 0}, 5.0f);  // 4, listed after `far`
    world.Step();
    EXPECT_EQ(Listed(ball), (std::vector<RopePoint*>{&near, &far, &sameAsFar, &atReach}));
    EXPECT_TRUE(ball.rope->IsCanUse());

    // A new list every frame: out of reach of all, nothing is listed and the skill is
    // not offered.
    ball.body->Position({0, 30, 0});
    world.Step();
    EXPECT_TRUE(Listed(ball).empty());
    EXPECT_FALSE(ball.rope->IsCanUse());
}

TEST_F(RopeConnectionTest, RunsLastInTheFrameAndLeavesWithTheScenario) {
    Ball ball = MakeBall({0, 0, 0}, false);
    MakeRopePoint({0, 2, 0});
    // Pressed on the first frame: the choice comes before the point is listed.
    Press();
    world.Step();
    EXPECT_NE(&ball.activator->CurrentSkill(), ball.rope);
    world.Step();  // still held: chosen from the list of the frame before
    EXPECT_EQ(&ball.activator->CurrentSkill(), ball.rope);

    auto* gameplay = Korvel::Core::KorEngine::Get<Gameplay>();
    ASSERT_NE(gameplay->Get<RopeConnectionSystem>(), nullptr);
    Korvel::Core::KorEngine::Remove<Gameplay>();
    ball.body->Position({0, 30, 0});
    world.Step();
    EXPECT_EQ(ball.rope->availablePoints.size(), 1u);  // nobody lists them any more
}

}  // namespace
