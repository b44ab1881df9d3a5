/*
 * Pins down the text forms of floats, doubles, ints and bools. Written floats are fed back through
 * the parser, so the two directions must agree, while the parser is also given hand-typed forms.
 * ParseFloat answers unreadable text with 0, whereas the Try readings give an empty result.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/utils/KorNumberText.h"

namespace {

using Korvel::Utils::KorNumberText;

// 1e15f expects 999999986991104, the exact value of the nearest float, with no digits rounded
// away.
TEST(KorNumberText, FloatTextIsShortestPlainDecimalThatReadsBack) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0, "0"},
                 {-0.0f, "-0"},
                 {1.5f, "1.5"},
                 {0.1f, "0.1"},
                 {1.0f / 3, "0.33333334"},
                 {0.0001f, "0.0001"},
                 {1e-05f, "0.00001"},
                 {123456.f, "123456"},
                 {1e15f, "999999986991104"},
                 {-2.5e-7f, "-0.00000025"},
                 {std::numeric_limits<float>::infinity(), "Infinity"}};
    for (const auto& c : cases) {
        EXPECT_EQ(KorNumberText::FloatText(c.value), c.text) << c.text;
    }
    EXPECT_EQ(KorNumberText::DoubleText(0.1), "0.1");
    EXPECT_EQ(KorNumberText::DoubleText(1e20), "100000000000000000000");
    // The comparison is exact. Plain decimals matter here: ParseFloat reads "1E-05" as 0, so
    // exponent text would not survive the trip.
    for (float value : {1e-05f, 3.4e38f, -1.17549435e-38f, 0.3f, 12345.678f}) {
        EXPECT_EQ(KorNumberText::ParseFloat(KorNumberText::FloatText(value)), value) << value;
    }
}

// A comma is a decimal point, not a grouping mark, so "1,000" is 1. One sign may lead or trail.
TEST(KorNumberText, ParseFloatFollowsTheLenientRules) {
    const struct {
        const char* text;
        float value;
    } cases[] = {{"1.5", 1.5f}, {"1,5", 1.5f}, {" 2 ", 2},  {"-3", -3},      {"3-", -3},
                 {"+.5", 0.5f}, {"$4", 4},     {"-$4", -4}, {"4$", 4},       {"5.", 5},
                 {"1E-05", 0},  {"1e3", 0},    {"abc", 0},  {"", 0},         {"1.2.3", 0},
                 {"--1", 0},    {"1 2", 0},    {"NaN", 0},  {"1,000", 1.0f}, {"-", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(KorNumberText::ParseFloat(c.text), c.value) << c.text;
    }
}

TEST(KorNumberText, IntAndBoolReadings) {
    EXPECT_EQ(KorNumberText::TryParseInt(" 42 "), 42);
    EXPECT_EQ(KorNumberText::TryParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_FALSE(KorNumberText::TryParseInt("2147483648"));
    EXPECT_FALSE(KorNumberText::TryParseInt("1.0"));
    EXPECT_FALSE(KorNumberText::TryParseInt("+-1"));
    EXPECT_FALSE(KorNumberText::TryParseInt(""));
    // An empty result equals neither true nor false, so these two also prove the text was
    // accepted.
    EXPECT_EQ(KorNumberText::TryParseBool(" tRuE "), true);
    EXPECT_EQ(KorNumberText::TryParseBool("false"), false);
    EXPECT_FALSE(KorNumberText::TryParseBool("1"));
}

}  // namespace
