/*
 * Checks interpolation, angles and distances at values that show wrapping, overshoot and
 * tolerance.
 */
#include <gtest/gtest.h>

#include "framework/utils/KorMath.h"

namespace {

using Korvel::Utils::KorAngle;
using Korvel::Utils::KorMath;

TEST(KorAngle, LerpDegTakesTheShortWayAndWraps) {
    // From 350 to 10 the short way is +20, so half of it gives 360, wrapped to 0. From 0 to 100 a
    // coefficient of 2 gives 200, wrapped to -160. Both 180 and -180 can be results, depending on
    // the direction.
    const struct {
        float lower, upper, coef, result;
    } cases[] = {{350, 10, 0.5f, 0}, {10, 350, 0.5f, 0},     {0, 270, 1, -90},
                 {0, 90, 0.5f, 45},  {170, -170, 0.5f, 180}, {-170, 170, 0.5f, -180},
                 {0, 180, 0.5f, 90}, {0, 100, 2, -160},      {720, 730, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(KorAngle::LerpDeg(c.lower, c.upper, c.coef), c.result)
            << c.lower << " " << c.upper << " " << c.coef;
    }
}

TEST(KorMath, LerpIsNotClampedAndDistancesAreEuclidean) {
    EXPECT_FLOAT_EQ(KorMath::Lerp(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(KorMath::Lerp(0, 10, -0.5f), -5);
    EXPECT_EQ(KorMath::Lerp(glm::vec2(0, 2), glm::vec2(2, 4), 0.5f), glm::vec2(1, 3));
    EXPECT_TRUE(KorMath::Equal(1.0f, 1.1f, 0.11f));
    EXPECT_FALSE(KorMath::Equal(1.0f, 1.2f, 0.1f));
    // Two plain numbers are taken as the sides of a right triangle: √(9 + 16) = 5.
    EXPECT_FLOAT_EQ(KorMath::Distance(3, 4), 5);
    EXPECT_FLOAT_EQ(KorMath::Distance(glm::vec2(1, 1), glm::vec2(4, 5)), 5);
    EXPECT_FLOAT_EQ(KorAngle::BetweenDeg(0, 1), 90);
    EXPECT_FLOAT_EQ(KorAngle::BetweenRad(glm::vec2(1, 1), glm::vec2(2, 1)), 0);
}

}  // namespace
