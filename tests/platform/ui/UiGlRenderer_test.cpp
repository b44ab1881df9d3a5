/*
 * Renders the UI offscreen through OpenGL ES and reads pixels back to check where text, sliced
 * sprites and clipped content end up. Widgets are placed in root units, the world is stepped once
 * before drawing, and `Pixel` converts root points into positions in the half-size picture. Where
 * no offscreen context can be had the tests skip instead of failing.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

using namespace Platform;

namespace {

/// The UI drawn by the GL renderer into an offscreen picture of the screen's size.
class UiGlRendererTest : public UiTest {
protected:
    UiGlRendererTest() { SetScreen(414, 896); }  // one pixel per two units
    /// A root-space point as a pixel of the picture.
    static glm::ivec2 Pixel(glm::vec2 aPoint) {
        // Moves the origin from the middle to the bottom left corner, then halves: root point (0,
        // -400) becomes pixel (207, 248).
        return glm::ivec2((aPoint + glm::vec2(414, 896)) / 2.0f);
    }
};

TEST_F(UiGlRendererTest, ALabelRendersGlyphPixelsInsideItsRectangle) {
    // Made with no size, so the rectangle read after the step has to come from the text.
    Label& label = MakeWidget<Label>("Title", {0, 300}, {0, 0});
    label.FontSize(120);
    label.Text("Korvel");
    Sprite& panel =
        MakeWidget<Sprite>("Panel", {0, -400}, {400, 200}, nullptr, "panel", Sprite::Type::Sliced);
    panel.Color({1, 0, 0, 1});
    world.Step();

    const std::optional<Image> picture = RenderOffscreen(414, 896);
    if (!picture) {
        GTEST_SKIP() << "no offscreen OpenGL ES here";
    }
    const UiRect rect = label.RectInRoot();
    const glm::ivec2 low = Pixel({rect.left, rect.bottom});
    const glm::ivec2 high = Pixel({rect.right, rect.top});
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            const glm::u8vec4 c = picture->At(x, y);
            // All three channels must be high, which keeps the red panel from being counted as
            // text.
            const bool white = c.r > 160 && c.g > 160 && c.b > 160;
            // One pixel of slack on each side allows for the fractions that `Pixel` cuts off.
            const bool in = x >= low.x - 1 && x <= high.x + 1 && y >= low.y - 1 && y <= high.y + 1;
            (in ? inside : outside) += white ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
    // The panel's middle is its colour; its rounded corner lets the background through.
    const glm::u8vec4 middle = picture->At(Pixel({0, -400}).x, Pixel({0, -400}).y);
    EXPECT_GT(middle.r, 240);
    EXPECT_LT(middle.g, 15);
    // One unit inside the panel's bottom left corner at (-200, -500): within its rectangle, but in
    // the part that the rounding leaves open.
    const glm::u8vec4 corner = picture->At(Pixel({-199, -499}).x, Pixel({-199, -499}).y);
    EXPECT_LT(corner.r, 100);
}

TEST_F(UiGlRendererTest, PanelsClipWithAScissor) {
    Panel& list = MakeWidget<Panel>("List", {0, 0}, {200, 200});
    list.clipping = true;
    // The row reaches from x = -300 to 300 and the list only from -100 to 100. So x = 50 must be
    // green, while x = 200 is in the row but beyond the clip.
    Sprite& row = MakeWidget<Sprite>("Row", {0, 0}, {600, 100}, &list.Transform(), "white");
    row.Color({0, 1, 0, 1});
    world.Step();
    const std::optional<Image> picture = RenderOffscreen(414, 896);
    if (!picture) {
        GTEST_SKIP() << "no offscreen OpenGL ES here";
    }
    EXPECT_GT(picture->At(Pixel({50, 0}).x, Pixel({50, 0}).y).g, 240);
    EXPECT_LT(picture->At(Pixel({200, 0}).x, Pixel({200, 0}).y).g, 15);  // cut by the panel
}

}  // namespace
