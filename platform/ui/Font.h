#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiRect.h"

namespace Platform {

/// A FreeType face, a fallback face for the characters it lacks, and the glyph atlas
/// their labels sample. Glyphs are rasterised on first use at `OVERSAMPLE` times the size
/// asked for (so text stays crisp on screens with up to that many pixels per UI unit)
/// and kept in one alpha texture; sizes and positions come out in UI units. When the
/// atlas fills up it is cleared and refilled on demand (`Revision` changes, so the
/// texture is re-sent).
class Font {
public:
    /// The game's display font, shipped in the assets (below their root).
    static constexpr const char* UI_FONT = "fonts/Comfortaa-Bold.ttf";
    /// The system font for every character the display font lacks.
    static constexpr const char* DEFAULT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int ATLAS_SIZE = 2048;
    static constexpr int OVERSAMPLE = 2;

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

    /// The display font with DejaVu Sans as its fallback (DejaVu alone when the display
    /// font cannot be read), loaded on first use; a font that cannot be read is
    /// reported once and then lays out nothing.
    [[nodiscard]] static Font& Default();

    /// `aFallbackPath` (optional) serves the characters the main face lacks.
    explicit Font(const std::string& aPath, const std::string& aFallbackPath = {});
    ~Font();
    Font(Font&& aOther) noexcept;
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
