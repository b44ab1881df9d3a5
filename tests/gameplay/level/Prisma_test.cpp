/*
 * Tests a field of 50 by 50 prisms that slide forward near the ball and return to a depth within
 * the back range when it leaves. The fixture links a prism and a distant ball to PrismaBack and
 * steps once to build the field; tests then move the ball's transform and watch the depths.
 * Smaller z is further forward. Moves take about a second, so waits of 1.1 s let them finish and
 * shorter ones catch them midway.
 */
#include "gameplay/level/Prisma.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/support/GameplayTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

using namespace GameplayTesting;

namespace {

class PrismaTest : public GameplayTest {
protected:
    PrismaTest() {
        ballObject = &Create("Ball");
        ballObject->Transform().Position({-100, 0, 0});  // far from the field
        Platform::SceneObject& field = Create("PrismaBack");
        Platform::SceneObject& prism = Create("Prism", &field.Transform());
        prism.SetActive(false);
        prism.AddComponent<Prisma>();
        back = &field.AddComponent<PrismaBack>();
        back->prism = &prism;
        back->ball = &ballObject->Transform();
        // The field is built during this step, after prism and ball are assigned. At() relies on
        // it.
        world.Step();
    }
    /// The prism of column `aColumn` and row `aRow`.
    Prisma& At(int aColumn, int aRow) const {
        // Relies on FindAll listing prisms column by column, 50 rows each: column 10, row 25 is
        // index 525. Both arguments must stay within 0 to 49.
        return *Platform::World::FindAll<Prisma>()[static_cast<std::size_t>(aColumn * 50 + aRow)];
    }
    static float Depth(const Prisma& aPrism) { return aPrism.Transform().Position().z; }

    Platform::SceneObject* ballObject = nullptr;
    PrismaBack* back = nullptr;
};

TEST_F(PrismaTest, BuildsFiftyByFiftyPrismsInColumnsWithOddOnesHigher) {
    ASSERT_EQ(back->PrismCount(), 2500);
    ASSERT_EQ(Platform::World::FindAll<Prisma>().size(), 2500u);
    EXPECT_NEAR(At(0, 0).Transform().Position().y, -30.0f, 1e-4f);
    // Rows start at -30 and are 1.3 apart; odd columns sit half a row higher, so -30 + 0.65 =
    // -29.35.
    EXPECT_NEAR(At(1, 0).Transform().Position().y, -29.35f, 1e-4f);
    EXPECT_NEAR(At(1, 0).Transform().Position().x, 1.3f, 1e-4f);
    EXPECT_NEAR(At(4, 3).Transform().Position().y, 1.3f * 3 - 30.0f, 1e-4f);
    const glm::quat turned = At(7, 7).Transform().Rotation();
    // A quaternion and its negative are the same rotation, so the dot product is compared by
    // absolute value.
    EXPECT_GT(std::abs(glm::dot(turned, Platform::EulerToQuat({22, 90, 90}))), 0.99999f);
    world.StepSeconds(1.1f);
    for (const Prisma* prism : Platform::World::FindAll<Prisma>()) {
        // ASSERT ends the test at the first bad prism instead of reporting up to 2500 of them.
        ASSERT_GE(Depth(*prism), Prisma::BACK_MIN_DEPTH);
        ASSERT_LE(Depth(*prism), Prisma::BACK_MAX_DEPTH);
        ASSERT_TRUE(prism->IsMovingBack());
    }
}

TEST_F(PrismaTest, PrismsNearTheBallComeForwardAndGoBackWhenItLeaves) {
    world.StepSeconds(1.1f);  // the first moves settle
    // Column 10 is even and gets no half-row shift: x = 10 * 1.3 = 13 and y = 25 * 1.3 - 30 = 2.5.
    Prisma& near = At(10, 25);  // at (13, 2.5)
    Prisma& edge = At(12, 25);  // 2.6 away in x: |Δx| + |Δy| = 2.6 + 0 < 3
    Prisma& beyond = At(10, 28);  // 3.9 away in y
    const glm::vec3 start = near.Transform().Position();
    const float beyondDepth = Depth(beyond);
    ballObject->Transform().Position(glm::vec3(13, 2.5f, 0));
    world.StepSeconds(0.5f);
    EXPECT_LT(Depth(near), start.z);
    EXPECT_GT(Depth(near), Prisma::FRONT_DEPTH) << "half-way through its tween";
    world.StepSeconds(0.6f);
    EXPECT_NEAR(Depth(near), Prisma::FRONT_DEPTH, 1e-4f);
    EXPECT_NEAR(Depth(edge), Prisma::FRONT_DEPTH, 1e-4f);
    // Exact equality, because a prism out of reach must not move at all.
    EXPECT_EQ(Depth(beyond), beyondDepth);
    EXPECT_EQ(near.Transform().Position().x, start.x);
    EXPECT_EQ(near.Transform().Position().y, start.y);

    ballObject->Transform().Position(glm::vec3(-100, 0, 0));
    world.StepSeconds(1.1f);
    EXPECT_GE(Depth(near), Prisma::BACK_MIN_DEPTH);
    EXPECT_LE(Depth(near), Prisma::BACK_MAX_DEPTH);
    EXPECT_TRUE(near.IsMovingBack());
    EXPECT_GE(Depth(edge), Prisma::BACK_MIN_DEPTH);
}

TEST_F(PrismaTest, TurningBackMidwayReplacesTheTween) {
    world.StepSeconds(1.1f);
    Prisma& near = At(20, 20);
    ballObject->Transform().Position(near.Transform().Position());
    world.StepSeconds(0.3f);
    const float midway = Depth(near);
    ballObject->Transform().Position(glm::vec3(-100, 0, 0));
    // One frame is enough for the prism to notice that the ball has gone and to change direction.
    world.Step();
    EXPECT_TRUE(near.IsMovingBack());
    world.StepSeconds(1.1f);
    // If the forward tween were still running, it would hold the prism near the front. Ending
    // deeper than midway shows that it was replaced.
    EXPECT_GT(Depth(near), midway);
    EXPECT_GE(Depth(near), Prisma::BACK_MIN_DEPTH);
}

}  // namespace
