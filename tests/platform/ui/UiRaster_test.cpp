/*
 * Builds the root's draw list, rasterizes it into an image and checks the pixels, without an
 * OpenGL context. The tests never step the world: a widget's text, colour and clipping must show
 * in the draw list as soon as they are set. `Picture` takes the path from widgets to image, and
 * `Bright` counts what was painted.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRaster.h"

using namespace Platform;

namespace {

// Its red is about 26 of 255, far below the threshold of 150 in `Bright`, so bare background is
// never counted.
constexpr glm::vec4 BACKGROUND{0.1f, 0.1f, 0.2f, 1.0f};

class UiRasterTest : public UiTest {
protected:
    // Collects a new draw list on each call. The picture's size is independent of the screen's, so
    // a smaller picture shows the same UI scaled down.
    UiImage Picture(int aWidth, int aHeight) {
        UiDrawList list;
        root.BuildDrawList(list);
        return RasterizeDrawList(list, aWidth, aHeight, BACKGROUND, SpriteAtlas::Default(),
                                 Font::Default());
    }
    /// Pixels in a pixel rectangle brighter than the background.
    static int Bright(const UiImage& aImage, int x0, int y0, int x1, int y1) {
        // The upper bounds are exclusive, and the rectangle is cut to the image, so one that
        // sticks out is harmless. Only red is compared, which is enough for light text on this
        // background.
        int count = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, aImage.height); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, aImage.width); ++x) {
                count += aImage.At(x, y).r > 150 ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(UiRasterTest, ALabelPaintsGlyphPixelsInsideItsRectangleOnly) {
    Label& label = MakeWidget<Label>("Title", {0, 400}, {0, 0});
    label.FontSize(96);
    label.Text("Korvel");
    // Half the design resolution: one pixel per two units.
    const UiImage image = Picture(414, 896);
    const UiRect rect = label.RectInRoot();
    // The casts cut fractions and `Bright` leaves out the upper bounds, hence the extra 1 on the
    // right and top edges.
    const int x0 = static_cast<int>((rect.left + 414) / 2);
    const int x1 = static_cast<int>((rect.right + 414) / 2) + 1;
    const int y0 = static_cast<int>((rect.bottom + 896) / 2);
    const int y1 = static_cast<int>((rect.top + 896) / 2) + 1;
    const int inside = Bright(image, x0, y0, x1, y1);
    EXPECT_GT(inside, 200);
    EXPECT_LT(inside, (x1 - x0) * (y1 - y0) * 3 / 4);  // glyphs, not a filled box
    // The count over the whole picture equals the count inside, so no glyph pixel lies outside the
    // label.
    EXPECT_EQ(Bright(image, 0, 0, 414, 896), inside);
}

TEST_F(UiRasterTest, SpritesTakeTheirColourAndPanelsClipThem) {
    Panel& panel = MakeWidget<Panel>("Clip", {-200, 0}, {200, 200});
    panel.clipping = true;
    // The position is relative to the panel: -200 - 100 puts the sprite's centre at x = -300, so
    // it covers -400 to -200. The panel covers -300 to -100, which leaves -300 to -200 visible.
    Sprite& red = MakeWidget<Sprite>("Red", {-100, 0}, {200, 200}, &panel.Transform(), "white");
    red.Color({1, 0, 0, 1});
    const UiImage image = Picture(828, 1792);
    const glm::u8vec4 inside = image.At(414 - 250, 896);
    EXPECT_EQ(inside, glm::u8vec4(255, 0, 0, 255));
    const glm::u8vec4 clipped = image.At(414 - 350, 896);  // in the sprite, outside the panel
    EXPECT_EQ(clipped.r, static_cast<std::uint8_t>(std::lround(BACKGROUND.r * 255)));
}

}  // namespace
