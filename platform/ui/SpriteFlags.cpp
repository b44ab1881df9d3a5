// The leaderboard's language flags, simplified to read well at row size.

#include <cmath>
#include <functional>
#include <string>

#include "platform/ui/SpritePainter.h"

namespace Platform {

namespace {

using namespace SpritePaint;

// Flags are laid out in a space of 96 by 64 units with y upwards. Many shapes below have fixed
// coordinates in it and would end up off their place if W or H changed.
constexpr int W = 96;
constexpr int H = 64;

using Fill = std::function<glm::vec4(glm::vec2)>;

/// Horizontal bands from the top down, with relative heights.
Fill Bands(std::initializer_list<std::pair<int, float>> aBands) {
    // An initializer_list does not own its elements, and the returned function outlives it, so the
    // bands are copied into a vector.
    std::vector<std::pair<int, float>> bands(aBands);
    float total = 0;
    for (const auto& band : bands) {
        total += band.second;
    }
    return [bands, total](glm::vec2 p) {
        // The edge moves down from the top, band by band: shares 1, 2, 1 put the lower edges at
        // 48, 16 and 0.
        float edge = H;
        for (const auto& [colour, share] : bands) {
            edge -= share / total * H;
            if (p.y >= edge) {
                return Rgb(colour);
            }
        }
        // Catches a point near the bottom when rounding leaves the last edge slightly above it.
        return Rgb(bands.back().first);
    };
}

// The cuts lie at x = 32 and x = 64; a point exactly on a cut takes the colour to its right.
Fill Columns(int aLeft, int aMiddle, int aRight) {
    return [=](glm::vec2 p) {
        return Rgb(p.x < W / 3.0f ? aLeft : p.x < 2 * W / 3.0f ? aMiddle : aRight);
    };
}

/// `aBase` with shapes laid over it, each a signed distance and a colour.
Fill Over(Fill aBase, std::vector<std::pair<Shape, int>> aShapes) {
    // Later shapes cover earlier ones, so the list runs from back to front. A point is either in a
    // shape or not: edges inside the flag are not blended, unlike the outline the canvas mask
    // gives.
    return [aBase, aShapes](glm::vec2 p) {
        glm::vec4 colour = aBase(p);
        for (const auto& [shape, hex] : aShapes) {
            if (shape(p) < 0.0f) {
                colour = Rgb(hex);
            }
        }
        return colour;
    };
}

// The smaller of the distances to the two centre lines joins both bars; aHalf is half a bar's
// width.
float Cross(glm::vec2 p, float aHalf) {
    return std::min(std::abs(p.x - W / 2.0f), std::abs(p.y - H / 2.0f)) - aHalf;
}

// `d` is the unit vector along the rising diagonal, so the cross product `a` is the distance to
// that line. Flipping one sign gives `b`, the distance to the falling one.
float Diagonals(glm::vec2 p, float aHalf) {
    const glm::vec2 d = glm::normalize(glm::vec2(W, H));
    const glm::vec2 q = p - glm::vec2(W, H) / 2.0f;
    const float a = std::abs(q.x * d.y - q.y * d.x);
    const float b = std::abs(q.x * d.y + q.y * d.x);
    return std::min(a, b) - aHalf;
}

// The mask leaves one unit clear on each side, so the rounded outline can fade out within the
// canvas. With a zero border, Sprite::Fill draws the flag as one rectangle even when the type is
// Sliced.
SpriteAtlas::Entry Flag(std::string aLanguage, const Fill& aFill) {
    Canvas canvas(W, H);
    canvas.PaintBy(
        [](glm::vec2 p) {
            return RoundedBox(p, {W / 2.0f, H / 2.0f}, {W / 2.0f - 1, H / 2.0f - 1}, 6);
        },
        aFill);
    return {"flag_" + std::move(aLanguage), canvas.Image(), glm::vec4(0)};
}

}  // namespace

// The paintings run after this function has returned, perhaps on other threads, so they capture
// points and stars by value; a reference to a local would dangle.
std::vector<SpritePainting> FlagSprites() {
    const glm::vec2 mid{W / 2.0f, H / 2.0f};
    std::vector<SpritePainting> flags;
    // Each red band lies on a wider white one: half-widths 6 and 2.5 leave 3.5 units of white
    // beside the diagonals, 10 and 6 leave 4 beside the cross. The cross comes last to cover the
    // diagonals.
    flags.push_back([=] {
        return Flag("english", Over([](glm::vec2) { return Rgb(0x012169); },
                                    {{[](glm::vec2 p) { return Diagonals(p, 6); }, 0xFFFFFF},
                                     {[](glm::vec2 p) { return Diagonals(p, 2.5f); }, 0xC8102E},
                                     {[](glm::vec2 p) { return Cross(p, 10); }, 0xFFFFFF},
                                     {[](glm::vec2 p) { return Cross(p, 6); }, 0xC8102E}}));
    });
    flags.push_back([=] {
        return Flag("russian", Bands({{0xFFFFFF, 1}, {0x0039A6, 1}, {0xD52B1E, 1}}));
    });
    flags.push_back([=] {
        return Flag("spanish", Bands({{0xAA151B, 1}, {0xF1BF00, 2}, {0xAA151B, 1}}));
    });
    flags.push_back([=] {
        return Flag("german", Bands({{0x000000, 1}, {0xDD0000, 1}, {0xFFCE00, 1}}));
    });
    flags.push_back([=] { return Flag("french", Columns(0x002395, 0xFFFFFF, 0xED2939)); });
    const std::vector<glm::vec2> turkishStar = StarPoints({52, 32}, 9, 3.8f, 0.3f);
    // max(a, -b) cuts the second circle out of the first. They span x 22 to 54 and 29 to 55, so
    // the crescent is 7 units thick on the left and open on the right.
    flags.push_back([=] {
        return Flag(
            "turkish",
            Over([](glm::vec2) { return Rgb(0xE30A17); },
                 {{[](glm::vec2 p) {
                       return std::max(Circle(p, {38, 32}, 16), -Circle(p, {42, 32}, 13));
                   },
                   0xFFFFFF},
                  {[turkishStar](glm::vec2 p) { return Polygon(p, turkishStar); }, 0xFFFFFF}}));
    });
    // The disc is centred on the colour seam at x = 38. The white box is 2 units smaller on each
    // side than the red one, which leaves a red rim.
    flags.push_back([=] {
        return Flag("portuguese",
                    Over([](glm::vec2 p) { return Rgb(p.x < 38 ? 0x006600 : 0xFF0000); },
                         {{[](glm::vec2 p) {
                               return Circle(p, {38, 32}, 13);
                           },
                           0xFFE900},
                          {[](glm::vec2 p) {
                               return RoundedBox(p, {38, 31}, {6, 7}, 3);
                           },
                           0xFF0000},
                          {[](glm::vec2 p) {
                               return RoundedBox(p, {38, 31}, {4, 5}, 2);
                           },
                           0xFFFFFF}}));
    });
    const std::vector<glm::vec2> chinaStar = StarPoints({20, 44}, 11, 4.5f);
    std::vector<std::pair<Shape, int>> chinaStars{
        {[chinaStar](glm::vec2 p) { return Polygon(p, chinaStar); }, 0xFFDE00}};
    for (const glm::vec2 at :
         {glm::vec2{36, 56}, glm::vec2{42, 49}, glm::vec2{42, 40}, glm::vec2{36, 33}}) {
        // Each small star's points are computed once here and kept in its own function, not
        // rebuilt for every pixel.
        const std::vector<glm::vec2> small = StarPoints(at, 3.6f, 1.5f);
        chinaStars.push_back({[small](glm::vec2 p) { return Polygon(p, small); }, 0xFFDE00});
    }
    flags.push_back([=] {
        return Flag("chinesesimp", Over([](glm::vec2) { return Rgb(0xDE2910); }, chinaStars));
    });
    flags.push_back([=] {
        return Flag("japanese",
                    Over([](glm::vec2) { return Rgb(0xFFFFFF); },
                         {{[mid](glm::vec2 p) { return Circle(p, mid, 19); }, 0xBC002D}}));
    });
    // The red shape is the same disc cut to y above the middle, laid over the full blue one, so
    // blue shows only in the lower half.
    flags.push_back([=] {
        return Flag("korean",
                    Over([](glm::vec2) { return Rgb(0xFFFFFF); },
                         {{[mid](glm::vec2 p) { return Circle(p, mid, 16); }, 0x0047A0},
                          {[mid](glm::vec2 p) { return std::max(Circle(p, mid, 16), mid.y - p.y); },
                           0xCD2E3A}}));
    });
    flags.push_back([=] { return Flag("indonesian", Bands({{0xFF0000, 1}, {0xFFFFFF, 1}})); });
    flags.push_back([=] {
        return Flag("arabic", Over([](glm::vec2) { return Rgb(0x006C35); },
                                   {{[](glm::vec2 p) {
                                         return Capsule(p, {24, 38}, {72, 38}, 3);
                                     },
                                     0xFFFFFF},
                                    {[](glm::vec2 p) {
                                         return Capsule(p, {28, 24}, {68, 24}, 2);
                                     },
                                     0xFFFFFF}}));
    });
    return flags;
}

}  // namespace Platform
