/*
 * Checks how a flat colour strip becomes the stacked lookup table that the filter gives its
 * shader, which strips are refused, and where the filter's table comes from. The table tests call
 * the static conversion directly and read single colours back through one helper; the test of the
 * running filter puts it on the scene's camera and steps the world, since there is no table until
 * the first frame.
 */
#include "framework/filters/KorLutFilter.h"

#include <gtest/gtest.h>

#include "FilterScene.h"

namespace {

using FilterTest::FilterScene;
using Korvel::Filters::KorLutFilter;

glm::u8vec4 Entry(const Platform::Texture& aTable, int aR, int aG, int aB) {
    // The table is n wide and n * n high: slice aB starts at row aB * n, and aG counts rows inside
    // it. For n = 16, entry (3, 9, 14) is pixel (14 * 16 + 9) * 16 + 3 = 3731, so its bytes start
    // at 14924.
    const int n = aTable.Width();
    const std::size_t at = ((static_cast<std::size_t>(aB) * n + aG) * n + aR) * 4;
    const auto& pixels = aTable.Pixels();
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

TEST(KorLutFilterTable, WithoutAStripTheTableIsTheSixteenCubedIdentity) {
    const Platform::TexturePtr table = KorLutFilter::IdentityTable();
    ASSERT_EQ(table->Width(), 16);
    ASSERT_EQ(table->Height(), 16 * 16);
    const struct { int r, g, b; } entries[] = {{0, 0, 0}, {15, 15, 15}, {3, 9, 14}, {15, 0, 7}};
    for (const auto& each : entries) {
        EXPECT_EQ(Entry(*table, each.r, each.g, each.b),
                  glm::u8vec4(each.r * 17, each.g * 17, each.b * 17, 255));
    }
}

TEST(KorLutFilterTable, AStripEntryComesFromColumnBTimesNPlusRAndRowNMinusOneMinusG) {
    // A strip of N = 2: 4 wide, 2 high; each pixel names its own column and row.
    constexpr int N = 2;
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < N; ++row) {
        for (int column = 0; column < N * N; ++column) {
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(column),
                                         static_cast<std::uint8_t>(row), 0, 255});
        }
    }
    const Platform::Texture strip(N * N, N, pixels);
    const Platform::TexturePtr table = KorLutFilter::Convert(strip);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Width(), N);
    ASSERT_EQ(table->Height(), N * N);
    for (int b = 0; b < N; ++b) {
        for (int g = 0; g < N; ++g) {
            for (int r = 0; r < N; ++r) {
                // For r = 1, g = 0, b = 1 the source is column 1 * 2 + 1 = 3 in row 2 - 1 - 0 = 1,
                // the strip's last row; green counts rows from that end.
                EXPECT_EQ(Entry(*table, r, g, b), glm::u8vec4(b * N + r, N - 1 - g, 0, 255))
                    << r << g << b;
            }
        }
    }
}

class KorLutFilterTest : public FilterScene {};

TEST_F(KorLutFilterTest, AStripOfTheWrongShapeIsRefusedWithItsName) {
    const struct {
        int width, height;
        bool usable;
    } shapes[] = {
        {256, 16, true},                // 16 slices of 16 × 16
        {4, 2, true},    {5, 2, true},  // the whole part of √5 is 2
        {16, 3, false},                 // too high
        {64, 4, false},                 // wide enough for 8
        {0, 0, false},
    };
    for (const auto& each : shapes) {
        SCOPED_TRACE(std::to_string(each.width) + "x" + std::to_string(each.height));
        warnings.clear();
        Platform::Texture strip(each.width, each.height);
        strip.name = "Looks/Warm";
        // The shapes above fit one rule, a height equal to the whole part of the width's root and
        // not 0: 5 gives 2 and passes at height 2, 64 gives 8 and fails at 4.
        EXPECT_EQ(KorLutFilter::Convert(strip) != nullptr, each.usable);
        EXPECT_EQ(WarningsWith("The given 2D texture `Looks/Warm` cannot be used as a 3D LUT."),
                  each.usable ? 0 : 1);
    }
}

TEST_F(KorLutFilterTest, TheTableIsMadeOnTheFirstFrameAndARefusedStripPassesThroughWarningOnce) {
    auto& identity = AddFilter<KorLutFilter>();
    EXPECT_EQ(identity.Table(), nullptr);
    world.Step(1);
    ASSERT_NE(identity.Table(), nullptr);
    EXPECT_EQ(identity.Table()->Width(), KorLutFilter::IDENTITY_SIZE);
    EXPECT_EQ(identity.Material()->GetTexture("_LutTex"), identity.Table());
    identity.Enabled(false);

    auto& refused = AddFilter<KorLutFilter>();
    refused.lutTexture = std::make_shared<Platform::Texture>(10, 10);
    refused.lutTexture->name = "Looks/Square";
    // 10 × 10 is refused because the root of 10 gives 3; the strip stays set for four frames and
    // is still warned about once.
    world.Step(4);
    EXPECT_EQ(refused.Table(), nullptr);
    EXPECT_FALSE(refused.Material()->HasProperty("_LutTex"));
    EXPECT_EQ(WarningsWith("`Looks/Square` cannot be used as a 3D LUT."), 1);
}

}  // namespace
