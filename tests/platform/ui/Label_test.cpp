/*
 * Tests text from its bytes to the quads that draw it: UTF-8 decoding, font layout, rasterising
 * into the atlas, and labels. Labels are placed under the UI root and drawn into a list, whose
 * vertices are then measured. Font tests look up a glyph's texture rectangle and read the coverage
 * bytes beneath it, so they check real pixels and not just metrics. Glyphs are rasterised on first
 * use and kept, so asking for a layout can change the atlas.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/resources/AssetsRoot.h"

#include <string>

#include "UiFixture.h"
#include "platform/base/Diagnostics.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

// Starts from an inside-out rectangle, so the first vertex sets all four sides. A quad has four
// vertices, hence the factor on the first index. With no vertices the rectangle stays inside out.
UiRect Bounds(const UiDrawList& aList, std::size_t aFirstQuad = 0) {
    UiRect r{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (std::size_t i = aFirstQuad * 4; i < aList.Vertices().size(); ++i) {
        const glm::vec2 p = aList.Vertices()[i].position;
        r = {std::min(r.left, p.x), std::min(r.bottom, p.y), std::max(r.right, p.x),
             std::max(r.top, p.y)};
    }
    return r;
}

TEST_F(UiTest, LabelsTakeTheSizeOfTheirText) {
    // The size passed in is zero and is replaced by the measured size of the text.
    Label& label = MakeWidget<Label>("Level", {0, 0}, {0, 0});
    label.FontSize(40);
    label.Text("Level 12");
    const glm::vec2 one = label.Size();
    EXPECT_GT(one.x, 100.0f);
    EXPECT_NEAR(one.y, Font::Default().LineHeight(40), 1.0f);

    label.Text("Level 12\nLevel 13");
    // Two lines double the height, while the width is that of the widest line and not the sum of
    // both.
    EXPECT_NEAR(label.Height(), 2 * one.y, 1.0f);
    EXPECT_NEAR(label.Width(), one.x, 1.0f);

    label.FontSize(80);
    // The bound is a little under 2 because glyph widths need not scale exactly with the font
    // size.
    EXPECT_GT(label.Width(), 1.9f * one.x);
}

TEST_F(UiTest, LabelGlyphsSitInsideTheLabelsRectangle) {
    Label& label = MakeWidget<Label>("Score", {100, -50}, {0, 0});
    label.Text("Score: 1234");
    // A fixed label keeps the width and height set below. The rectangle is then wider than the
    // text, which leaves room for alignment to show.
    label.SetOverflow(Label::Overflow::Fixed);
    label.Width(600);
    label.Height(120);
    label.Color({1, 1, 0, 1});
    UiDrawList list;
    root.BuildDrawList(list);
    EXPECT_EQ(list.QuadCount(), 10u);  // the space draws nothing
    // The glyphs share one texture, so they fit in a single draw command.
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, UiTexture::Glyphs);
    const UiRect rect = label.RectInRoot();
    const UiRect glyphs = Bounds(list);
    EXPECT_GE(glyphs.left, rect.left);
    EXPECT_LE(glyphs.right, rect.right);
    EXPECT_GE(glyphs.bottom, rect.bottom);
    EXPECT_LE(glyphs.top, rect.top);
    // Centred by default.
    EXPECT_NEAR(glyphs.Center().x, rect.Center().x, 3.0f);

    label.Alignment(Font::Alignment::Left);
    root.BuildDrawList(list);
    // The tolerance covers the small empty margin a glyph may have beside its ink.
    EXPECT_NEAR(Bounds(list).left, rect.left, 4.0f);
    label.Alignment(Font::Alignment::Right);
    root.BuildDrawList(list);
    EXPECT_NEAR(Bounds(list).right, rect.right, 4.0f);
}

TEST_F(UiTest, ShadowAndOutlineDrawTheTextBehindInTheEffectColour) {
    Label& label = MakeWidget<Label>("Title", {0, 0}, {0, 0});
    label.Text("OK");
    label.effectColor = {0, 0, 0, 0.5f};
    label.Color({1, 1, 1, 0.5f});
    struct Case {
        // The text has two glyphs. A shadow adds one more copy of it, giving 4 quads. An outline
        // adds eight copies, giving (8 + 1) × 2 = 18.
        Label::Effect effect;
        std::size_t quads;
    };
    for (const Case c : {Case{Label::Effect::None, 2}, Case{Label::Effect::Shadow, 4},
                         Case{Label::Effect::Outline, 18}}) {
        label.effect = c.effect;
        UiDrawList list;
        root.BuildDrawList(list);
        ASSERT_EQ(list.QuadCount(), c.quads);
        // The effect goes first, in its colour times the label's alpha; the text last.
        EXPECT_FLOAT_EQ(list.Vertices().front().color.a, c.quads == 2 ? 0.5f : 0.25f);
        // The text must come last so that it is drawn over its effect. White at the end of the
        // list shows that the black copies came before it.
        EXPECT_EQ(glm::vec3(list.Vertices().back().color), glm::vec3(1.0f));
    }
}

TEST(FontTest, AFontThatCannotBeReadIsReportedAndLaysOutNothing) {
    const TestSupport::TestWorld world;
    std::string reported;
    // The sink writes to a local string, so it is removed again as soon as the font has been
    // constructed.
    Diagnostics::SetSink(
        [&](Diagnostics::Level, std::string_view aMessage) { reported = aMessage; });
    // A missing file does not throw. The font stays unloaded, and later calls give an empty layout
    // and a zero line height.
    Font font("/nonexistent/font.ttf");
    Diagnostics::SetSink(nullptr);
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_NE(reported.find("/nonexistent/font.ttf"), std::string::npos);
    EXPECT_TRUE(font.Layout("text", 40, Font::Alignment::Left).glyphs.empty());
    EXPECT_EQ(font.LineHeight(40), 0.0f);
}

TEST(FontTest, GlyphsAreRasterisedIntoTheAtlas) {
    Font& font = Font::Default();
    ASSERT_TRUE(font.IsLoaded());
    const Font::TextLayout layout = font.Layout("A", 64, Font::Alignment::Left);
    ASSERT_EQ(layout.glyphs.size(), 1u);
    const UiRect uv = layout.glyphs[0].uv;
    int inked = 0;
    // Texture coordinates are fractions of the atlas side, so multiplying by its size gives
    // texels. The bottom row and left column are included, the top and right ones are not.
    for (int y = static_cast<int>(uv.bottom * Font::ATLAS_SIZE);
         y < static_cast<int>(uv.top * Font::ATLAS_SIZE); ++y) {
        for (int x = static_cast<int>(uv.left * Font::ATLAS_SIZE);
             x < static_cast<int>(uv.right * Font::ATLAS_SIZE); ++x) {
            // The atlas holds one coverage byte per texel, row after row. Values above 128 count
            // as inked, which leaves out the faint edges.
            inked += font.AtlasPixels()[static_cast<std::size_t>(y) * Font::ATLAS_SIZE + x] > 128
                         ? 1
                         : 0;
        }
    }
    EXPECT_GT(inked, 200);
    // The same glyph again is not rasterised again.
    const std::uint64_t revision = font.Revision();
    (void)font.Layout("AAA", 64, Font::Alignment::Left);
    // An unchanged revision means that the atlas was not written to, although the glyph was laid
    // out three more times.
    EXPECT_EQ(font.Revision(), revision);
}

TEST(Utf8Test, DecodesValidTextAndReplacesBadBytes) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    // A bad sequence gives one replacement character, however many bytes it has: the three bytes
    // of the surrogate become a single one. A byte that breaks a sequence off is not swallowed but
    // decoded again, so the bracket after the cut lead byte is kept.
    const Case cases[] = {
        {"YOU", U"YOU"},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", U"\u0418\u0432\u0430\u043D"},  // Cyrillic
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x99\x82", U"\U0001F642"},
        {"a\xFFz", U"a\uFFFDz"},      // never a lead byte
        {"\xC0\xAF", U"\uFFFD"},      // overlong
        {"\xE2\x82", U"\uFFFD"},      // cut off at the end
        {"\xE2(x", U"\uFFFD(x"},      // cut off by a plain byte
        {"\xED\xA0\x80", U"\uFFFD"},  // a surrogate
        {"", U""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
    }
}

}  // namespace

namespace {

/// The coverage bytes under a laid-out glyph, row by row.
std::vector<std::uint8_t> Ink(const Font& aFont, const Font::GlyphQuad& aGlyph) {
    // The bytes are copied out of the atlas in reading order, so glyphs from two fonts can be
    // compared even if they lie at different places in their atlases.
    std::vector<std::uint8_t> ink;
    for (int y = static_cast<int>(aGlyph.uv.bottom * Font::ATLAS_SIZE);
         y < static_cast<int>(aGlyph.uv.top * Font::ATLAS_SIZE); ++y) {
        for (int x = static_cast<int>(aGlyph.uv.left * Font::ATLAS_SIZE);
             x < static_cast<int>(aGlyph.uv.right * Font::ATLAS_SIZE); ++x) {
            ink.push_back(aFont.AtlasPixels()[static_cast<std::size_t>(y) * Font::ATLAS_SIZE + x]);
        }
    }
    return ink;
}

TEST(FontTest, TheShippedDisplayFontDrawsAndDejaVuFillsItsGaps) {
    const std::string display = (DiscoverAssetsRoot() / Font::UI_FONT).string();
    // The second path is the fallback, searched for characters that the first font does not have.
    Font both(display, Font::DEFAULT_PATH);
    Font dejaVu(Font::DEFAULT_PATH);
    ASSERT_TRUE(both.IsLoaded()) << display;
    // The display font's own letters differ from DejaVu's...
    const auto a = both.Layout("a", 64, Font::Alignment::Left);
    const auto aDejaVu = dejaVu.Layout("a", 64, Font::Alignment::Left);
    ASSERT_EQ(a.glyphs.size(), 1u);
    // If the display font had failed to supply this letter, the fallback would have drawn it and
    // the two would be equal.
    EXPECT_NE(Ink(both, a.glyphs[0]), Ink(dejaVu, aDejaVu.glyphs[0]));
    // ...and a character it lacks (a star) is DejaVu's, pixel for pixel.
    const auto arrow = both.Layout("\u2605", 64, Font::Alignment::Left);
    const auto arrowDejaVu = dejaVu.Layout("\u2605", 64, Font::Alignment::Left);
    ASSERT_EQ(arrow.glyphs.size(), 1u);
    // Equal bytes also mean that the fallback glyph was rasterised at the same size as when DejaVu
    // is the main font.
    EXPECT_EQ(Ink(both, arrow.glyphs[0]), Ink(dejaVu, arrowDejaVu.glyphs[0]));
}

TEST(FontTest, GlyphsAreRasterisedAtTheOversampledSizeAndLaidOutInUnits) {
    Font font(Font::DEFAULT_PATH);
    const auto layout = font.Layout("H", 50, Font::Alignment::Left);
    ASSERT_EQ(layout.glyphs.size(), 1u);
    const Font::GlyphQuad& glyph = layout.glyphs[0];
    // The glyph's height in the atlas, in texels. It must be the laid-out height times the
    // oversampling factor, so layout stays in units while the texture holds more detail.
    const float texels = (glyph.uv.top - glyph.uv.bottom) * Font::ATLAS_SIZE;
    EXPECT_NEAR(texels, glyph.rect.Height() * Font::OVERSAMPLE, 0.01f);
    // A capital of DejaVu is about 0.73 of the size tall, in units.
    EXPECT_NEAR(glyph.rect.Height(), 0.73f * 50, 2.0f);
}

}  // namespace
