#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/UiRect.h"

namespace Platform {

/// RGBA8 pixels, straight alpha, rows from the bottom up (row 0 is the bottom, as
/// texture coordinates count).
struct UiImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] glm::u8vec4 At(int aX, int aY) const;
};

/// One sprite of the atlas: where it lies (texture coordinates), its size in UI units
/// and in texture pixels, and, for sliced drawing, the borders that keep their size
/// (left, bottom, right, top, in units).
struct SpriteInfo {
    UiRect uv;
    glm::ivec2 size{0};
    glm::ivec2 pixels{0};
    glm::vec4 border{0.0f};
};

/// The UI's sprites in one texture, drawn on the CPU at start. White shapes take the
/// widget's colour; icons, smiles and flags carry their own colours. Names:
///  - "white" (solid), "panel" and "panel_small" (rounded, sliced), "toggle_background"
///    (a sliced pill), "toggle_knob", "circle", "ring", "dot" (the spinner's dot),
///    "star", "star_outline", "arrow_up", "arrow_down", "arrow_left", "arrow_right",
///    "hand", "smile_1" (sad) … "smile_5" (delighted), "coin", "gem", "crystal";
///  - the look of panels and buttons: "rounded", "rounded_small", "pill" (sliced
///    bodies), "shadow" (a soft sliced shadow to lay under them), "gloss" (their light,
///    sliced), "gradient" (opaque top to clear bottom), "glow", "rays";
///  - white icons: "icon_gear", "icon_restart", "icon_play", "icon_close",
///    "icon_sound", "icon_vibration", "icon_skip", "icon_video", "icon_trophy",
///    "icon_check", "icon_heart", "icon_home";
///  - the leaderboard's flags "flag_english", "flag_russian", "flag_spanish",
///    "flag_german", "flag_french", "flag_turkish", "flag_portuguese",
///    "flag_chinesesimp", "flag_japanese", "flag_korean", "flag_indonesian",
///    "flag_arabic".
class SpriteAtlas {
public:
    /// Texture pixels per UI unit: sprites stay crisp on screens with up to this many
    /// pixels per unit (a phone at 3× shows about 1.5) when drawn at their own size.
    static constexpr int PIXELS_PER_UNIT = 2;
    /// For the pictures views draw well above their own size (stars, faces, coins,
    /// icons): crisp at 3× up to about 2.6 times their size.
    static constexpr int DETAIL_PIXELS_PER_UNIT = 4;

    /// The generated atlas, made on first use and kept for the run.
    [[nodiscard]] static const SpriteAtlas& Default();
    /// Starts drawing the generated atlas on a thread of its own, so that start-up goes
    /// on meanwhile and `Default` finds it drawn (or waits for the rest). Does nothing
    /// once started or once `Default` has been asked.
    static void DrawInBackground();

    /// The sprite of that name, or null.
    [[nodiscard]] const SpriteInfo* Find(std::string_view aName) const;
    [[nodiscard]] const UiImage& Image() const { return _image; }
    [[nodiscard]] std::vector<std::string> Names() const;

    /// Packs sprites (name, pixels, border in units, pixels per unit) into one image;
    /// used by the generator.
    struct Entry {
        std::string name;
        UiImage pixels;
        glm::vec4 border{0.0f};
        int pixelsPerUnit = PIXELS_PER_UNIT;
    };
    explicit SpriteAtlas(std::vector<Entry> aEntries);

private:
    UiImage _image;
    std::unordered_map<std::string, SpriteInfo> _sprites;
};

/// One of the generator's sprites, painted when called. Paintings share nothing, so
/// several may run at once on different threads.
using SpritePainting = std::function<SpriteAtlas::Entry()>;
/// The generator's sprites, before painting and packing.
[[nodiscard]] std::vector<SpritePainting> ShapeSprites();
[[nodiscard]] std::vector<SpritePainting> FlagSprites();
[[nodiscard]] std::vector<SpritePainting> LookSprites();
/// Every painting's sprite, in their order, painted on up to `aThreads` threads (the
/// calling one among them).
[[nodiscard]] std::vector<SpriteAtlas::Entry> Paint(const std::vector<SpritePainting>& aPaintings,
                                                    unsigned aThreads);

}  // namespace Platform
