/*
 * Checks the game's random helpers: rounding, int and float ranges, and unique ids. Tests that
 * draw values first create a TestWorld, and the range tests then seed the shared generator so
 * their draws repeat. The last test uses that same seeding to show that making an id leaves the
 * shared sequence alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "framework/utils/KorRandom.h"
#include "platform/random/Random.h"
#include "support/TestWorld.h"

namespace {

using Korvel::Utils::KorRandom;

// Ties go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
TEST(KorRandom, RoundHalfToEven) {
    const struct {
        float value, rounded;
    } cases[] = {{0.5f, 0},  {1.5f, 2},  {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2},
                 {0.49f, 0}, {0.51f, 1}, {3, 3},    {-2.6f, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(KorRandom::RoundHalfToEven(c.value), c.rounded) << c.value;
    }
}

// The shares match a uniform float from 0 to 2 rounded to the nearest int: 1 collects 0.5 to 1.5,
// half the span, and each end a quarter.
TEST(KorRandom, IntRangeIncludesBothEndsEachHalfAsOftenAsInnerValues) {
    const TestSupport::TestWorld world;
    Platform::Random::Seed(7);
    std::map<int, int> counts;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        ++counts[KorRandom::Range(0, 2)];
    }
    // Checked before indexing, because operator[] would add a missing key.
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[0] / double(draws), 0.25, 0.02);
    EXPECT_NEAR(counts[1] / double(draws), 0.50, 0.02);
    EXPECT_NEAR(counts[2] / double(draws), 0.25, 0.02);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(KorRandom::Range(5, 5), 5);
    }
}

TEST(KorRandom, FloatRangesStayInside) {
    const TestSupport::TestWorld world;
    Platform::Random::Seed(3);
    for (int i = 0; i < 1000; ++i) {
        const float value = KorRandom::Range(2.0f, 4.0f);
        EXPECT_GE(value, 2.0f);
        EXPECT_LE(value, 4.0f);
        const float fromVector = KorRandom::Range(glm::vec2(-1, 1));
        EXPECT_GE(fromVector, -1.0f);
        EXPECT_LE(fromVector, 1.0f);
    }
}

TEST(KorRandom, GuidForms) {
    const TestSupport::TestWorld world;
    const std::regex standard(
        "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::string first = KorRandom::GetGuidDefault();
    EXPECT_TRUE(std::regex_match(first, standard)) << first;
    EXPECT_NE(first, KorRandom::GetGuidDefault());
    EXPECT_TRUE(std::regex_match(KorRandom::GetGuid(), std::regex("[0-9]{10,}-[0-9]+-[0-9]+")));
}

TEST(KorRandom, GuidDefaultDoesNotShiftTheGameSequence) {
    const TestSupport::TestWorld world;
    Platform::Random::Seed(11);
    const float first = Platform::Random::Value();
    // Reseeding rewinds the sequence; had the id drawn from it, the next value would be the second
    // one.
    Platform::Random::Seed(11);
    (void)KorRandom::GetGuidDefault();
    EXPECT_EQ(Platform::Random::Value(), first);
}

}  // namespace
