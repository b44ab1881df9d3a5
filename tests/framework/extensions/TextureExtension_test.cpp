/*
 * Checks that a rectangle made from a texture sits at the given point and has the texture's size
 * times the scale. One parameterised test runs over a table of sizes, including an empty texture
 * and a zero scale. Position, size and the derived edges are all compared.
 */
#include <gtest/gtest.h>

#include "framework/extensions/TextureExtension.h"

namespace {

using Korvel::Extensions::TextureExtension;

struct RectCase {
    const char* name;
    int width, height;
    float x, y, scale;
    float expectedWidth, expectedHeight;
};

class TextureRect : public ::testing::TestWithParam<RectCase> {};

TEST_P(TextureRect, SitsAtThePointWithTheScaledSize) {
    const RectCase& c = GetParam();
    const Platform::Texture texture(c.width, c.height);
    const auto rect = TextureExtension::GetRect(texture, c.x, c.y, c.scale);
    EXPECT_FLOAT_EQ(rect.x(), c.x);
    EXPECT_FLOAT_EQ(rect.y(), c.y);
    EXPECT_FLOAT_EQ(rect.width(), c.expectedWidth);
    EXPECT_FLOAT_EQ(rect.height(), c.expectedHeight);
    // The edges follow, so the rectangle can be tested against at once.
    EXPECT_FLOAT_EQ(rect.right(), c.x + c.expectedWidth);
    // Top is y plus the height, so it is the larger edge: HalfSizeAwayFromOrigin gives -5 + 16 =
    // 11.
    EXPECT_FLOAT_EQ(rect.top(), c.y + c.expectedHeight);
}

// The 3 by 7 texture would reveal a swap of width and height, which a square one would hide.
INSTANTIATE_TEST_SUITE_P(Sizes, TextureRect,
                         ::testing::Values(RectCase{"NativeSize", 64, 32, 0, 0, 1, 64, 32},
                                           RectCase{"HalfSizeAwayFromOrigin", 64, 32, 10, -5, 0.5f,
                                                    32, 16},
                                           RectCase{"NonSquareDoubled", 3, 7, 1.5f, 2.5f, 2, 6, 14},
                                           RectCase{"ZeroScaleIsAPoint", 64, 64, 4, 4, 0, 0, 0},
                                           RectCase{"EmptyTexture", 0, 0, 1, 1, 3, 0, 0}),
                         [](const auto& aInfo) { return aInfo.param.name; });

}  // namespace
