/*
 * Checks the smoothed frame time and the rate derived from it.
 */
#include <gtest/gtest.h>

#include "framework/utils/KorFpsCounter.h"

namespace {

TEST(KorFpsCounter, SmoothsATenthOfTheWayPerFrame) {
    Korvel::Utils::KorFpsCounter counter;
    EXPECT_EQ(counter.Fps(), 0);
    counter.Update(0.1f);
    EXPECT_FLOAT_EQ(counter.Ms(), 10.0f);  // 0 + (0.1 - 0) × 0.1 = 0.01 s
    EXPECT_FLOAT_EQ(counter.Fps(), 100.0f);
    counter.Update(0.1f);
    // 10 + (100 - 10) × 0.1 = 19 ms, and 1000 / 19 ≈ 52.6 frames per second.
    EXPECT_FLOAT_EQ(counter.Ms(), 19.0f);
    EXPECT_EQ(counter.MsStr(), "19.0");
    EXPECT_EQ(counter.FpsStr(), "52.6");
}

}  // namespace
