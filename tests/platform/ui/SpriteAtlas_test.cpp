/*
 * Checks the sprite atlas, a single image painted by code, together with the table that gives each
 * sprite's place, size and borders. Tests look sprites up by name and read their pixels to see
 * that they are drawn, sharp enough, apart from each other and, for flags, distinct. The last test
 * repaints the atlas on one thread and compares it with the default one. It runs in child
 * processes because the default atlas is made once per process, so its first use cannot be
 * repeated within one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/SpriteAtlas.h"

using namespace Platform;

namespace {

/// Fraction of the sprite's pixels that are at least half opaque.
float Coverage(const UiImage& aImage, const SpriteInfo& aInfo, int aAlpha = 128) {
    // Turns the sprite's texture coordinates into its first pixel. The loops then cover its size
    // in pixels from there.
    const int x0 = static_cast<int>(aInfo.uv.left * aImage.width);
    const int y0 = static_cast<int>(aInfo.uv.bottom * aImage.height);
    int opaque = 0;
    for (int y = 0; y < aInfo.pixels.y; ++y) {
        for (int x = 0; x < aInfo.pixels.x; ++x) {
            // The threshold can be lowered by the caller. Soft sprites are counted from alpha 24,
            // since few of their pixels need reach half opacity.
            opaque += aImage.At(x0 + x, y0 + y).a >= aAlpha ? 1 : 0;
        }
    }
    return static_cast<float>(opaque) / static_cast<float>(aInfo.pixels.x * aInfo.pixels.y);
}

TEST(SpriteAtlasTest, EveryNamedSpriteIsDrawn) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    const char* names[] = {"white",
                           "panel",
                           "panel_small",
                           "toggle_background",
                           "toggle_knob",
                           "circle",
                           "ring",
                           "dot",
                           "star",
                           "star_outline",
                           "arrow_up",
                           "arrow_down",
                           "arrow_left",
                           "arrow_right",
                           "hand",
                           "smile_1",
                           "smile_2",
                           "smile_3",
                           "smile_4",
                           "smile_5",
                           "coin",
                           "gem",
                           "crystal",
                           "flag_english",
                           "flag_russian",
                           "flag_spanish",
                           "flag_german",
                           "flag_french",
                           "flag_turkish",
                           "flag_portuguese",
                           "flag_chinesesimp",
                           "flag_japanese",
                           "flag_korean",
                           "flag_indonesian",
                           "flag_arabic",
                           "rounded",
                           "rounded_small",
                           "pill",
                           "icon_gear",
                           "icon_restart",
                           "icon_play",
                           "icon_close",
                           "icon_sound",
                           "icon_vibration",
                           "icon_skip",
                           "icon_video",
                           "icon_trophy",
                           "icon_check",
                           "icon_heart",
                           "icon_home"};
    // Soft sprites: mostly see-through by design, but drawn.
    const char* soft[] = {"shadow", "gloss", "gradient", "glow", "rays"};
    for (const char* name : soft) {
        const SpriteInfo* info = atlas.Find(name);
        // A missing sprite ends the test here, before the pointer is used.
        ASSERT_NE(info, nullptr) << name;
        EXPECT_GT(Coverage(atlas.Image(), *info, 24), 0.05f) << name;
    }
    for (const char* name : names) {
        const SpriteInfo* info = atlas.Find(name);
        ASSERT_NE(info, nullptr) << name;
        const float coverage = Coverage(atlas.Image(), *info);
        EXPECT_GT(coverage, 0.1f) << name;
        EXPECT_LE(coverage, 1.0f) << name;
    }
    // The two lists together must match the atlas in number. A sprite added to the atlas therefore
    // fails here until it is listed above.
    EXPECT_EQ(atlas.Names().size(), std::size(names) + std::size(soft));
    // Lookup is case-sensitive and gives null for an unknown name.
    EXPECT_EQ(atlas.Find("Panel"), nullptr);
}

TEST(SpriteAtlasTest, SpritesWithEdgesArePaintedAtTwoOrMorePixelsPerUnit) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    // These sprites have no hard edge to keep sharp and are left out of the scale rule. The gloss,
    // soft in the test above, is not in this set and has to follow it.
    const std::set<std::string> soft{"shadow", "glow", "rays", "gradient"};
    for (const std::string& name : atlas.Names()) {
        const SpriteInfo& info = *atlas.Find(name);
        if (soft.count(name) == 0) {
            // A sprite's size is in units and its pixels are that size times one of two fixed
            // scales. Both axes must use the same scale.
            EXPECT_TRUE(info.pixels == info.size * SpriteAtlas::PIXELS_PER_UNIT ||
                        info.pixels == info.size * SpriteAtlas::DETAIL_PIXELS_PER_UNIT)
                << name;
        }
    }
    // Pictures drawn large carry the detail.
    for (const char* name : {"star", "coin", "crystal", "smile_5", "icon_gear"}) {
        EXPECT_EQ(atlas.Find(name)->pixels,
                  atlas.Find(name)->size * SpriteAtlas::DETAIL_PIXELS_PER_UNIT)
            << name;
    }
    // A sliced body keeps its rounded corners in units, whatever its texture holds.
    EXPECT_EQ(atlas.Find("rounded")->size, glm::ivec2(128));
    // A border of 44 on each side of a 128-unit sprite leaves 128 - 2 × 44 = 40 units in the
    // middle to stretch.
    EXPECT_EQ(atlas.Find("rounded")->border, glm::vec4(44));
}

TEST(SpriteAtlasTest, SpritesDoNotOverlap) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    std::vector<UiRect> rects;
    for (const std::string& name : atlas.Names()) {
        const UiRect uv = atlas.Find(name)->uv;
        // Each sprite is compared with those before it, so each pair is tested once.
        for (const UiRect& other : rects) {
            const UiRect overlap = uv.Intersect(other);
            // Both sides must be positive for a real overlap. Sprites that only share an edge have
            // an intersection of zero width or height and are allowed.
            EXPECT_FALSE(overlap.Width() > 0 && overlap.Height() > 0) << name;
        }
        rects.push_back(uv);
        EXPECT_GE(uv.left, 0.0f);
        EXPECT_LE(uv.top, 1.0f);
    }
}

TEST(SpriteAtlasTest, FlagsDifferFromOneAnother) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    std::set<std::vector<int>> seen;
    for (const std::string& name : atlas.Names()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (name.rfind("flag_", 0) != 0) {
            continue;
        }
        const SpriteInfo& info = *atlas.Find(name);
        // Colours sampled on a 4 × 3 grid identify a flag well enough.
        std::vector<int> samples;
        // The samples lie at fifths of the width and quarters of the height, so none falls on the
        // sprite's border. In a sprite 100 pixels wide the columns are 20, 40, 60 and 80.
        for (int gy = 1; gy <= 3; ++gy) {
            for (int gx = 1; gx <= 4; ++gx) {
                const int x =
                    static_cast<int>(info.uv.left * atlas.Image().width) + gx * info.pixels.x / 5;
                const int y = static_cast<int>(info.uv.bottom * atlas.Image().height) +
                              gy * info.pixels.y / 4;
                const glm::u8vec4 c = atlas.Image().At(x, y);
                // Red, green and blue are packed into one number, and alpha is left out, so flags
                // must differ in colour and not just in shape.
                samples.push_back((c.r << 16) | (c.g << 8) | c.b);
            }
        }
        // The insertion fails if an earlier flag gave the same twelve samples, and the message
        // names the later of the two.
        EXPECT_TRUE(seen.insert(samples).second) << name;
    }
    // Guards against a loop that passes because it found no flags or too few.
    EXPECT_EQ(seen.size(), 12u);
}

}  // namespace

namespace {

/// The atlas as painted on the calling thread alone, one sprite after another.
SpriteAtlas DrawnHere() {
    // The groups are joined in a fixed order: shapes, flags, then looks. The comparison below
    // includes the name list and sprite positions, so this order is part of what is compared.
    std::vector<SpritePainting> paintings = ShapeSprites();
    for (std::vector<SpritePainting> more : {FlagSprites(), LookSprites()}) {
        for (SpritePainting& painting : more) {
            // Moving is fine here because the loop variable is a copy of the group made for this
            // pass.
            paintings.push_back(std::move(painting));
        }
    }
    // One worker thread makes this the plain sequential result against which the background
    // drawing is measured.
    return SpriteAtlas(Paint(paintings, 1));
}

bool SameAtlas(const SpriteAtlas& aA, const SpriteAtlas& aB) {
    // The image bytes and name lists are compared first. Equal name lists are what allow the loop
    // to look up each name in both atlases without a null check.
    if (aA.Image().width != aB.Image().width || aA.Image().height != aB.Image().height ||
        aA.Image().rgba != aB.Image().rgba || aA.Names() != aB.Names()) {
        return false;
    }
    for (const std::string& name : aA.Names()) {
        const SpriteInfo& a = *aA.Find(name);
        const SpriteInfo& b = *aB.Find(name);
        // Left and bottom are enough for the position: with equal pixel sizes and equal atlas
        // sizes, the other two sides follow.
        if (a.pixels != b.pixels || a.size != b.size || a.border != b.border ||
            a.uv.left != b.uv.left || a.uv.bottom != b.uv.bottom) {
            return false;
        }
    }
    return true;
}

// Each case runs in a fresh process (the default atlas is made once per process): drawn in
// the background and taken at once, taken after a second start, or never started there.
TEST(SpriteAtlasTest, AtlasDrawnInTheBackgroundIsTheOneDrawnInPlace) {
    // In this style the child runs the test program afresh instead of continuing from a fork. It
    // therefore does not inherit a default atlas made by an earlier test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        int starts;
    } cases[] = {{"started once", 1}, {"started twice", 2}, {"never started", 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The block runs in the child, and its exit code is what comes back: 0 if the atlases
        // match and the late start left the default atlas at the same address, otherwise 1.
        EXPECT_EXIT(
            {
                for (int i = 0; i < each.starts; ++i) {
                    // With zero starts this is skipped, and the first call to Default has to
                    // produce the atlas by itself.
                    SpriteAtlas::DrawInBackground();
                }
                const SpriteAtlas& atlas = SpriteAtlas::Default();
                SpriteAtlas::DrawInBackground();  // too late: changes nothing
                std::exit(SameAtlas(atlas, DrawnHere()) && &atlas == &SpriteAtlas::Default() ? 0
                                                                                             : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
