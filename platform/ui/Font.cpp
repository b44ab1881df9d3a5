#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/Diagnostics.h"

namespace Platform {

namespace {

constexpr int PADDING = 1;
constexpr int MAX_SIZE = 512;

struct Glyph {
    UiRect uv;
    float left = 0.0f;  // bearing from the pen to the bitmap's left edge
    float top = 0.0f;   // bearing from the baseline up to the bitmap's top edge
    float width = 0.0f;
    float height = 0.0f;
    float advance = 0.0f;
};

}  // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int currentSize = 0;
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
    std::vector<std::uint8_t> pixels =
        std::vector<std::uint8_t>(static_cast<std::size_t>(ATLAS_SIZE) * ATLAS_SIZE, 0);
    std::uint64_t revision = 1;
    int penX = PADDING;
    int penY = PADDING;
    int shelf = 0;

    void UseSize(int aSize) {
        if (aSize != currentSize) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(aSize));
            currentSize = aSize;
        }
    }

    void ClearAtlas() {
        glyphs.clear();
        std::fill(pixels.begin(), pixels.end(), 0);
        penX = penY = PADDING;
        shelf = 0;
        ++revision;
    }

    /// Room for a w × h bitmap; clears the atlas once when it is full.
    bool Reserve(int w, int h, int& aX, int& aY) {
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

    const Glyph& Get(char32_t aCode, int aSize) {
        const auto key = std::make_pair(aSize, aCode);
        if (const auto found = glyphs.find(key); found != glyphs.end()) {
            return found->second;
        }
        Glyph glyph;
        UseSize(aSize);
        if (FT_Load_Char(face, aCode, FT_LOAD_RENDER) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            const int w = static_cast<int>(bitmap.width);
            const int h = static_cast<int>(bitmap.rows);
            glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
            glyph.left = static_cast<float>(slot->bitmap_left);
            glyph.top = static_cast<float>(slot->bitmap_top);
            int x = 0;
            int y = 0;
            if (w > 0 && h > 0 && Reserve(w, h, x, y)) {
                for (int row = 0; row < h; ++row) {
                    // FreeType rows run top-down; the atlas runs bottom-up.
                    const unsigned char* src =
                        bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                    std::copy_n(
                        src, w,
                        pixels.begin() +
                            (static_cast<std::ptrdiff_t>(y + h - 1 - row) * ATLAS_SIZE + x));
                }
                const float size = ATLAS_SIZE;
                glyph.uv = {x / size, y / size, (x + w) / size, (y + h) / size};
                glyph.width = static_cast<float>(w);
                glyph.height = static_cast<float>(h);
                ++revision;
            }
        }
        return glyphs.emplace(key, glyph).first->second;
    }
};

Font& Font::Default() {
    static Font font(DEFAULT_PATH);
    return font;
}

Font::Font(const std::string& aPath) : _impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&_impl->library) != 0) {
        Diagnostics::Error("FreeType could not start; labels draw no text.");
        _impl->library = nullptr;
        return;
    }
    if (FT_New_Face(_impl->library, aPath.c_str(), 0, &_impl->face) != 0) {
        Diagnostics::Error("Can't read the font \"" + aPath + "\"; labels draw no text.");
        _impl->face = nullptr;
    }
}

Font::~Font() {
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
    return static_cast<float>(_impl->face->size->metrics.height) / 64.0f;
}

Font::TextLayout Font::Layout(std::string_view aText, int aSize, Alignment aAlignment) {
    TextLayout layout;
    if (!IsLoaded()) {
        return layout;
    }
    const int size = std::clamp(aSize, 1, MAX_SIZE);
    _impl->UseSize(size);
    const float ascender = static_cast<float>(_impl->face->size->metrics.ascender) / 64.0f;
    const float lineHeight = static_cast<float>(_impl->face->size->metrics.height) / 64.0f;
    const bool kerning = FT_HAS_KERNING(_impl->face);

    struct Line {
        std::size_t first;
        float width;
    };
    std::vector<Line> lines{{0, 0.0f}};
    float penX = 0.0f;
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
        const FT_UInt index = FT_Get_Char_Index(_impl->face, code);
        if (kerning && previous != 0 && index != 0) {
            _impl->UseSize(size);
            FT_Vector delta;
            FT_Get_Kerning(_impl->face, previous, index, FT_KERNING_DEFAULT, &delta);
            penX += static_cast<float>(delta.x) / 64.0f;
        }
        previous = index;
        const Glyph& glyph = _impl->Get(code, size);
        if (glyph.width > 0.0f) {
            const float left = std::round(penX + glyph.left);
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
