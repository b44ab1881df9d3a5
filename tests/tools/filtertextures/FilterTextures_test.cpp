/*
 * Compares the shipped filter textures pixel by pixel with what the drawing functions produce now,
 * then checks the look of each drawing by sampling a few pixels or whole edge rows.
 */
#include "tools/filtertextures/FilterTextures.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {

using namespace Tools::FilterTextures;

struct Shipped {
    const char* name;
    std::function<Platform::Image()> make;
};

const Shipped TEXTURES[] = {
    {"VignettingTexture", &Vignetting},
    {"BloodFadeTexture", &BloodFade},
};

TEST(FilterTexturesTool, TheShippedTexturesAreWhatTheToolDraws) {
    for (const Shipped& each : TEXTURES) {
        SCOPED_TRACE(each.name);
        const auto shipped = Platform::Image::ReadPng(std::string(KORVEL_SHIPPED_RESOURCES) + "/" +
                                                      each.name + ".png");
        // The images below are reached through this result, so a failed read has to end the test
        // here with its reason.
        ASSERT_TRUE(shipped) << shipped.Error();
        const Platform::Image drawn = each.make();
        EXPECT_EQ(shipped->width, drawn.width);
        EXPECT_EQ(shipped->height, drawn.height);
        // Equality is exact, so a drawing function must give the same pixels on each run. The
        // plain boolean check keeps a mismatch from printing whole pixel buffers.
        EXPECT_TRUE(shipped->pixels == drawn.pixels)
            << "rebuild korvel-filtertextures and run it to rewrite the shipped files";
    }
}

TEST(FilterTexturesTool, TheVignetteIsOpenInTheMiddleAndClosedAtTheCorners) {
    const Platform::Image mask = Vignetting();
    EXPECT_EQ(mask.At(SIZE / 2, SIZE / 2).r, 255);
    for (const auto& [x, y] :
         {std::pair{0, 0}, {SIZE - 1, 0}, {0, SIZE - 1}, {SIZE - 1, SIZE - 1}}) {
        EXPECT_LT(mask.At(x, y).r, 8);
    }
}

TEST(FilterTexturesTool, BloodDripsHangFromTheTopEdge) {
    const Platform::Image blood = BloodFade();
    int topDrips = 0;
    int bottomDrips = 0;
    for (int x = 0; x < SIZE; ++x) {
        // Row SIZE - 1 is the top edge and row 0 the bottom. A column counts as a drip when its
        // green value is above 128.
        topDrips += blood.At(x, SIZE - 1).g > 128 ? 1 : 0;
        bottomDrips += blood.At(x, 0).g > 128 ? 1 : 0;
    }
    EXPECT_GT(topDrips, SIZE / 4);
    EXPECT_EQ(bottomDrips, 0);
}

}  // namespace
