/*
 * Checks the conversions between colours and text, and the colour edits that go through hue,
 * saturation and value. Vectors are compared with a tolerance of 1e-5, while hex text must match
 * exactly. Each test calls static functions on literal values, so the tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include "framework/extensions/ColorExtension.h"
#include "support/Near.h"

namespace {

using Korvel::Extensions::ColorExtension;
using TestSupport::Near;

TEST(ColorExtension, ToHexUsesRoundedEightBitChannels) {
    // 0.5 * 255 is 127.5 and rounds up to 128, hex 80. Alpha 0.25 gives 63.75, so 64 or hex 40,
    // and is written only on request.
    EXPECT_EQ(ColorExtension::ToHex(glm::vec4(1, 0.5f, 0, 0.25f)), "FF8000");
    EXPECT_EQ(ColorExtension::ToHex(glm::vec4(1, 0.5f, 0, 0.25f), true), "FF800040");
    EXPECT_EQ(ColorExtension::ToHex(glm::u8vec4(1, 2, 171, 255), true), "0102ABFF");
    // Channels outside 0 to 1 are clamped, so 2 becomes FF and -1 becomes 00.
    EXPECT_EQ(ColorExtension::ToHex(glm::vec4(2, -1, 128 / 255.0f, 1)), "FF0080");
}

TEST(ColorExtension, ToColorReadsHexWithHashAndFourFloatsOtherwise) {
    EXPECT_TRUE(Near(ColorExtension::ToColor("#FF8000"), {1, 128 / 255.0f, 0, 1}, 1e-5f));
    EXPECT_TRUE(
        Near(ColorExtension::ToColor("0x#FF800040"), {1, 128 / 255.0f, 0, 64 / 255.0f}, 1e-5f));
    EXPECT_TRUE(Near(ColorExtension::ToColor("0.5 0.25 1 0"), {0.5f, 0.25f, 1, 0}, 1e-5f));
    // A part that is not a number counts as 1, while fewer than four parts give all zeros.
    EXPECT_TRUE(Near(ColorExtension::ToColor("0.5 x 1 0"), {0.5f, 1, 1, 0}, 1e-5f));
    EXPECT_TRUE(Near(ColorExtension::ToColor("0.5 1"), {0, 0, 0, 0}, 1e-5f));
    EXPECT_TRUE(Near(ColorExtension::ToColor("#F"), {0, 0, 0, 1}, 1e-5f));  // too short: no crash
}

TEST(ColorExtension, BrightnessAndSaturationWorkInHsv) {
    EXPECT_TRUE(
        Near(ColorExtension::ChangeBrightness({1, 0.5f, 0, 1}, 0.5f), {0.5f, 0.25f, 0, 1}, 1e-5f));
    // The value 0.5 * 10 stops at 1, which keeps the hue, and the last argument replaces alpha.
    EXPECT_TRUE(Near(ColorExtension::ChangeBrightness({0.5f, 0.25f, 0, 1}, 10, 0.5f),
                     {1, 0.5f, 0, 0.5f}, 1e-5f));
    // With no saturation left the value 1 stays, so orange turns white and not grey.
    EXPECT_TRUE(Near(ColorExtension::ChangeSaturation({1, 0.5f, 0, 1}, 0), {1, 1, 1, 1}, 1e-5f));
    EXPECT_TRUE(Near(ColorExtension::Set(255, 0, 51, 255), {1, 0, 0.2f, 1}, 1e-5f));
    EXPECT_TRUE(Near(ColorExtension::SetAlpha({1, 1, 1, 1}, 0.5f), {1, 1, 1, 0.5f}, 1e-5f));
}

}  // namespace
