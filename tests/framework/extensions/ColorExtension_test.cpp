#include <gtest/gtest.h>

#include "framework/extensions/ColorExtension.h"

namespace {

using Korvel::Extensions::ColorExtension;

void ExpectColor(glm::vec4 aActual, glm::vec4 aExpected) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(aActual[i], aExpected[i], 1e-5f) << "channel " << i;
    }
}

TEST(ColorExtension, ToHexUsesRoundedEightBitChannels) {
    EXPECT_EQ(ColorExtension::ToHex(glm::vec4(1, 0.5f, 0, 0.25f)), "FF8000");
    EXPECT_EQ(ColorExtension::ToHex(glm::vec4(1, 0.5f, 0, 0.25f), true), "FF800040");
    EXPECT_EQ(ColorExtension::ToHex(glm::u8vec4(1, 2, 171, 255), true), "0102ABFF");
    EXPECT_EQ(ColorExtension::ToHex(glm::vec4(2, -1, 128 / 255.0f, 1)), "FF0080");
}

TEST(ColorExtension, ToColorReadsHexWithHashAndFourFloatsOtherwise) {
    ExpectColor(ColorExtension::ToColor("#FF8000"), {1, 128 / 255.0f, 0, 1});
    ExpectColor(ColorExtension::ToColor("0x#FF800040"), {1, 128 / 255.0f, 0, 64 / 255.0f});
    ExpectColor(ColorExtension::ToColor("0.5 0.25 1 0"), {0.5f, 0.25f, 1, 0});
    ExpectColor(ColorExtension::ToColor("0.5 x 1 0"), {0.5f, 1, 1, 0});
    ExpectColor(ColorExtension::ToColor("0.5 1"), {0, 0, 0, 0});
    ExpectColor(ColorExtension::ToColor("#F"), {0, 0, 0, 1});  // too short: no crash
}

TEST(ColorExtension, BrightnessAndSaturationWorkInHsv) {
    ExpectColor(ColorExtension::ChangeBrightness({1, 0.5f, 0, 1}, 0.5f), {0.5f, 0.25f, 0, 1});
    ExpectColor(ColorExtension::ChangeBrightness({0.5f, 0.25f, 0, 1}, 10, 0.5f),
                {1, 0.5f, 0, 0.5f});
    ExpectColor(ColorExtension::ChangeSaturation({1, 0.5f, 0, 1}, 0), {1, 1, 1, 1});
    ExpectColor(ColorExtension::Set(255, 0, 51, 255), {1, 0, 0.2f, 1});
    ExpectColor(ColorExtension::SetAlpha({1, 1, 1, 1}, 0.5f), {1, 1, 1, 0.5f});
}

}  // namespace
