#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiRect.h"

namespace Platform {

/// A FreeType face and the glyph atlas its labels sample. Glyphs are rasterised on
/// first use at the size asked for and kept in one alpha texture; when that fills up it
/// is cleared and refilled on demand (`Revision` changes, so the texture is re-sent).
class Font {
public:
    static constexpr const char* DEFAULT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int ATLAS_SIZE = 2048;

    enum class Alignment { Left, Center, Right };

    /// One glyph placed by `Layout`: its rectangle (y up, from the top-left of the text
    /// block) and its place in the atlas.
    struct GlyphQuad {
        UiRect rect;
        UiRect uv;
    };
    struct TextLayout {
        std::vector<GlyphQuad> glyphs;
        float width = 0.0f;   // of the widest line
        float height = 0.0f;  // of all lines
    };

    /// DejaVu Sans, loaded on first use; a font that cannot be read is reported once and
    /// then lays out nothing.
    [[nodiscard]] static Font& Default();

    explicit Font(const std::string& aPath);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] bool IsLoaded() const;
    /// Lays out UTF-8 text (lines split at '\n'; invalid bytes show as U+FFFD) at
    /// `aSize` pixels, each line aligned within the widest one.
    [[nodiscard]] TextLayout Layout(std::string_view aText, int aSize, Alignment aAlignment);
    [[nodiscard]] float LineHeight(int aSize);

    /// The glyph atlas: ATLAS_SIZE² coverage bytes, rows from the bottom up.
    [[nodiscard]] const std::vector<std::uint8_t>& AtlasPixels() const;
    [[nodiscard]] std::uint64_t Revision() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// Code points of UTF-8 text; each invalid or cut-off sequence gives one U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view aText);

}  // namespace Platform
