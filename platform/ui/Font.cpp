/*
 * Turns text into positioned glyph quads backed by a shared coverage atlas. Layout walks the code
 * points, asks Impl::Get for each glyph and moves a pen by its advance; Get rasterises a glyph on
 * first use with the face FaceFor picks and stores the bitmap where Reserve finds room. Changes to
 * the atlas raise the revision, which callers compare to learn that pixels or cached layouts are
 * out of date. FreeType works in oversampled pixels, so metrics are divided by OVERSAMPLE before
 * they leave.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <map>

#include "platform/base/Diagnostics.h"
#include "platform/resources/AssetsRoot.h"

namespace Platform {

namespace {

// Blank pixels kept around each bitmap, so that sampling at a glyph's edge doesn't pick up its
// neighbour.
constexpr int PADDING = 1;
// With the oversampling this is 1024 raster pixels per em, half the atlas side.
constexpr int MAX_SIZE = 512;

// Metrics are in UI units. A width of zero means there is nothing to draw, as for a space, but the
// advance still counts.
struct Glyph {
    UiRect uv;
    float left = 0.0f;  // bearing from the pen to the bitmap's left edge
    float top = 0.0f;   // bearing from the baseline up to the bitmap's top edge
    float width = 0.0f;
    float height = 0.0f;
    float advance = 0.0f;
};

}  // namespace

// Each face remembers the size last set on it, because FreeType keeps the raster size in the face
// and the two faces can differ.
struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Face fallback = nullptr;
    int currentSize = 0;
    int fallbackSize = 0;
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
    std::vector<std::uint8_t> pixels =
        std::vector<std::uint8_t>(static_cast<std::size_t>(ATLAS_SIZE) * ATLAS_SIZE, 0);
    // Starts at 1 so that a caller can use 0 for "no layout yet" and be sure of a mismatch.
    std::uint64_t revision = 1;
    int penX = PADDING;
    int penY = PADDING;
    int shelf = 0;

    /// Sets the face's raster size for a size in UI units.
    void UseSize(int aSize) {
        if (aSize != currentSize) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(aSize * OVERSAMPLE));
            currentSize = aSize;
        }
    }

    /// The face that draws the character: the main one, or the fallback when only it
    /// has the character, at the size asked for.
    FT_Face FaceFor(char32_t aCode, int aSize) {
        // Glyph index 0 means the face lacks the character. If both faces lack it, the main face
        // draws its own missing-glyph shape.
        if (fallback != nullptr && FT_Get_Char_Index(face, aCode) == 0 &&
            FT_Get_Char_Index(fallback, aCode) != 0) {
            if (aSize != fallbackSize) {
                FT_Set_Pixel_Sizes(fallback, 0, static_cast<FT_UInt>(aSize * OVERSAMPLE));
                fallbackSize = aSize;
            }
            return fallback;
        }
        UseSize(aSize);
        return face;
    }

    // Drops the cached glyphs together with the pixels, since their uv rectangles would point at
    // blank or reused space. Any reference returned by Get dangles after this.
    void ClearAtlas() {
        glyphs.clear();
        std::fill(pixels.begin(), pixels.end(), 0);
        penX = penY = PADDING;
        shelf = 0;
        ++revision;
    }

    /// Room for a w × h bitmap; clears the atlas once when it is full.
    bool Reserve(int w, int h, int& aX, int& aY) {
        // Bitmaps fill shelves from left to right, and a new shelf starts above the tallest bitmap
        // of the last one. From an empty atlas, a 20 × 30 bitmap lands at (1, 1) and moves penX to
        // 22; the next shelf would start at penY 1 + 30 + 1 = 32. The second attempt runs on a
        // cleared atlas, so failing it means the bitmap is too large to fit at all.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (penX + w + PADDING > ATLAS_SIZE) {
                penX = PADDING;
                penY += shelf + PADDING;
                shelf = 0;
            }
            if (penY + h + PADDING <= ATLAS_SIZE) {
                aX = penX;
                aY = penY;
                penX += w + PADDING;
                shelf = std::max(shelf, h);
                return true;
            }
            ClearAtlas();
        }
        return false;
    }

    // The reference is good only until the next call, which may clear the atlas.
    const Glyph& Get(char32_t aCode, int aSize) {
        const auto key = std::make_pair(aSize, aCode);
        if (const auto found = glyphs.find(key); found != glyphs.end()) {
            return found->second;
        }
        Glyph glyph;
        const FT_Face drawing = FaceFor(aCode, aSize);
        // A glyph that fails to load, or finds no room, is still cached with zero width, so the
        // work isn't repeated until the atlas is cleared.
        if (FT_Load_Char(drawing, aCode, FT_LOAD_RENDER) == 0) {
            const FT_GlyphSlot slot = drawing->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            const int w = static_cast<int>(bitmap.width);
            const int h = static_cast<int>(bitmap.rows);
            constexpr float UNIT = OVERSAMPLE;
            // The advance is in 26.6 fixed point, 64 steps to a pixel: 2560 is 40 raster pixels,
            // or 20 UI units. The bearings are already whole pixels.
            glyph.advance = static_cast<float>(slot->advance.x) / 64.0f / UNIT;
            glyph.left = static_cast<float>(slot->bitmap_left) / UNIT;
            glyph.top = static_cast<float>(slot->bitmap_top) / UNIT;
            int x = 0;
            int y = 0;
            if (w > 0 && h > 0 && Reserve(w, h, x, y)) {
                for (int row = 0; row < h; ++row) {
                    // FreeType rows run top-down; the atlas runs bottom-up.
                    const unsigned char* src =
                        bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                    // Row 0 goes to the highest atlas row: with y = 1 and h = 30 it lands on row
                    // 30, and the last on row 1. The source steps by pitch, which can exceed the
                    // width.
                    std::copy_n(
                        src, w,
                        pixels.begin() +
                            (static_cast<std::ptrdiff_t>(y + h - 1 - row) * ATLAS_SIZE + x));
                }
                const float size = ATLAS_SIZE;
                glyph.uv = {x / size, y / size, (x + w) / size, (y + h) / size};
                glyph.width = static_cast<float>(w) / UNIT;
                glyph.height = static_cast<float>(h) / UNIT;
                ++revision;
            }
        }
        // Inserted only now because Reserve may have emptied the map in between.
        return glyphs.emplace(key, glyph).first->second;
    }
};

Font& Font::Default() {
    // The initialiser runs once, on the first call, so a missing display font is reported once.
    // Probing the file first lets the system font become the main face instead of a mere fallback.
    static Font font = [] {
        const std::string display = (DiscoverAssetsRoot() / UI_FONT).string();
        FILE* probe = std::fopen(display.c_str(), "rb");
        if (probe == nullptr) {
            Diagnostics::Warning("Can't find the display font \"" + display +
                                 "\"; labels use DejaVu Sans.");
            return Font(DEFAULT_PATH);
        }
        std::fclose(probe);
        return Font(display, DEFAULT_PATH);
    }();
    return font;
}

Font::Font(const std::string& aPath, const std::string& aFallbackPath)
    : _impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&_impl->library) != 0) {
        Diagnostics::Error("FreeType could not start; labels draw no text.");
        _impl->library = nullptr;
        return;
    }
    if (FT_New_Face(_impl->library, aPath.c_str(), 0, &_impl->face) != 0) {
        Diagnostics::Error("Can't read the font \"" + aPath + "\"; labels draw no text.");
        // The fallback can still load after this, but IsLoaded looks at the main face alone, so
        // the font lays out nothing.
        _impl->face = nullptr;
    }
    if (!aFallbackPath.empty() &&
        FT_New_Face(_impl->library, aFallbackPath.c_str(), 0, &_impl->fallback) != 0) {
        Diagnostics::Warning("Can't read the fallback font \"" + aFallbackPath + "\".");
        _impl->fallback = nullptr;
    }
}

Font::Font(Font&& aOther) noexcept = default;

Font::~Font() {
    if (!_impl) {
        return;  // moved from
    }
    // Faces go before the library: FT_Done_FreeType frees the faces it still owns, and releasing
    // them afterwards would touch freed memory.
    if (_impl->fallback != nullptr) {
        FT_Done_Face(_impl->fallback);
    }
    if (_impl->face != nullptr) {
        FT_Done_Face(_impl->face);
    }
    if (_impl->library != nullptr) {
        FT_Done_FreeType(_impl->library);
    }
}

bool Font::IsLoaded() const {
    return _impl->face != nullptr;
}

float Font::LineHeight(int aSize) {
    if (!IsLoaded()) {
        return 0.0f;
    }
    _impl->UseSize(std::clamp(aSize, 1, MAX_SIZE));
    return static_cast<float>(_impl->face->size->metrics.height) / 64.0f / OVERSAMPLE;
}

Font::TextLayout Font::Layout(std::string_view aText, int aSize, Alignment aAlignment) {
    TextLayout layout;
    if (!IsLoaded()) {
        return layout;
    }
    const int size = std::clamp(aSize, 1, MAX_SIZE);
    _impl->UseSize(size);
    constexpr float UNIT = 64.0f * OVERSAMPLE;  // 26.6 raster pixels per UI unit
    const float ascender = static_cast<float>(_impl->face->size->metrics.ascender) / UNIT;
    const float lineHeight = static_cast<float>(_impl->face->size->metrics.height) / UNIT;
    const bool kerning = FT_HAS_KERNING(_impl->face);

    // `first` indexes the placed glyphs, not the text, so characters without a quad don't count.
    struct Line {
        std::size_t first;
        float width;
    };
    std::vector<Line> lines{{0, 0.0f}};
    float penX = 0.0f;
    // y is 0 at the top of the block and falls, so the first baseline lies one ascender below it.
    float baseline = -ascender;
    FT_UInt previous = 0;
    for (char32_t code : DecodeUtf8(aText)) {
        if (code == U'\n') {
            lines.back().width = penX;
            lines.push_back({layout.glyphs.size(), 0.0f});
            penX = 0.0f;
            baseline -= lineHeight;
            previous = 0;
            continue;
        }
        // The index comes from the main face. A character it lacks gives 0, which turns kerning
        // off on both sides of it.
        const FT_UInt index = FT_Get_Char_Index(_impl->face, code);
        if (kerning && previous != 0 && index != 0) {
            _impl->UseSize(size);
            FT_Vector delta;
            FT_Get_Kerning(_impl->face, previous, index, FT_KERNING_DEFAULT, &delta);
            penX += static_cast<float>(delta.x) / UNIT;
        }
        previous = index;
        const Glyph& glyph = _impl->Get(code, size);
        if (glyph.width > 0.0f) {
            // Snaps the left edge to a raster pixel, half a UI unit at OVERSAMPLE 2: 10.3 becomes
            // 10.5. The pen itself stays unrounded, so the error doesn't build up along the line.
            const float left = std::round((penX + glyph.left) * OVERSAMPLE) / OVERSAMPLE;
            const float top = baseline + glyph.top;
            layout.glyphs.push_back(
                {{left, top - glyph.height, left + glyph.width, top}, glyph.uv});
        }
        penX += glyph.advance;
    }
    lines.back().width = penX;
    for (const Line& line : lines) {
        layout.width = std::max(layout.width, line.width);
    }
    layout.height = lineHeight * static_cast<float>(lines.size());
    // Lines can be aligned only now that the widest is known. For widths 100 and 61 the second
    // line has 39 to spare and moves by 20 when centred, by 39 when right-aligned.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t end = i + 1 < lines.size() ? lines[i + 1].first : layout.glyphs.size();
        const float spare = layout.width - lines[i].width;
        const float shift = aAlignment == Alignment::Left     ? 0.0f
                            : aAlignment == Alignment::Center ? std::round(spare / 2)
                                                              : spare;
        for (std::size_t g = lines[i].first; g < end; ++g) {
            layout.glyphs[g].rect.left += shift;
            layout.glyphs[g].rect.right += shift;
        }
    }
    return layout;
}

const std::vector<std::uint8_t>& Font::AtlasPixels() const {
    return _impl->pixels;
}

std::uint64_t Font::Revision() const {
    return _impl->revision;
}

}  // namespace Platform
