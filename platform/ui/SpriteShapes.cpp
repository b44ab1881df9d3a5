// The generated shape sprites: panels, toggles, simple shapes, icons and smiles.

#include <cmath>
#include <numbers>
#include <string>

#include "platform/ui/SpritePainter.h"

namespace Platform {

namespace {

using namespace SpritePaint;

// Shapes painted white take on the vertex colour when drawn, since the renderer multiplies texel
// and colour.
constexpr glm::vec4 WHITE{1.0f};

SpriteAtlas::Entry White() {
    Canvas canvas(8, 8);
    // A constant distance of -1 counts as inside for any point, so the square is solid right up to
    // its borders, with no softened rim.
    canvas.Paint([](glm::vec2) { return -1.0f; }, WHITE);
    return {"white", canvas.Image(), glm::vec4(0)};
}

SpriteAtlas::Entry RoundedPanel(std::string aName, int aSize, float aRadius) {
    Canvas canvas(aSize, aSize);
    const glm::vec2 c = canvas.Size() / 2.0f;
    // The half-size is one unit short of the canvas half, which leaves a margin for the
    // anti-aliased edge. For size 96, c is 48 and the box runs from 1 to 95.
    canvas.Paint([&](glm::vec2 p) { return RoundedBox(p, c, c - 1.0f, aRadius); }, WHITE);
    // The corner curve ends at 1 + aRadius, so the border holds the whole curve with 3 units to
    // spare. Radius 28 gives a curve up to 29 and a border of 32; on a 96-unit panel that leaves a
    // straight middle of 32.
    const float border = aRadius + 4.0f;
    return {std::move(aName), canvas.Image(), glm::vec4(border)};
}

SpriteAtlas::Entry Pill() {
    Canvas canvas(128, 64);
    const glm::vec2 c = canvas.Size() / 2.0f;
    // The half-size is (63, 31), so a radius of 31 equals the half-height and both ends become
    // full semicircles. They end at x = 32 and x = 96, exactly where the 32-unit borders meet the
    // straight middle.
    canvas.Paint([&](glm::vec2 p) { return RoundedBox(p, c, c - 1.0f, 31.0f); }, WHITE);
    return {"toggle_background", canvas.Image(), glm::vec4(32.0f)};
}

constexpr int DETAIL = SpriteAtlas::DETAIL_PIXELS_PER_UNIT;

// Paints one white shape on a square canvas. aShape works in units from the bottom-left corner
// whatever the pixel density, and it is used up before the call returns, so callers may pass
// lambdas that capture their locals by reference.
SpriteAtlas::Entry Simple(std::string aName, int aSize, const Shape& aShape,
                          int aPixelsPerUnit = SpriteAtlas::PIXELS_PER_UNIT) {
    Canvas canvas(aSize, aSize, aPixelsPerUnit);
    canvas.Paint(aShape, WHITE);
    // Entry passes the canvas's own scale on, which matters for sprites painted at a density other
    // than the default.
    return canvas.Entry(std::move(aName));
}

/// An arrow pointing up, turned by `aQuarterTurns` counter-clockwise.
SpriteAtlas::Entry Arrow(std::string aName, int aQuarterTurns) {
    const float angle = aQuarterTurns * std::numbers::pi_v<float> / 2;
    const glm::vec2 c{32, 32};
    // Turning the sampled point by -angle makes the drawn arrow appear turned by +angle. With one
    // quarter turn, the point (6, 32) at the left has d = (-26, 0) and lands on (32, 58), the tip
    // of the upright head, so the arrow points left.
    auto turn = [&](glm::vec2 p) {
        const glm::vec2 d = p - c;  // rotate the point back onto the upright arrow
        return c + glm::vec2(d.x * std::cos(-angle) - d.y * std::sin(-angle),
                             d.x * std::sin(-angle) + d.y * std::cos(-angle));
    };
    const std::vector<glm::vec2> head{{8, 30}, {56, 30}, {32, 58}};
    return Simple(
        std::move(aName), 64,
        [&](glm::vec2 p) {
            const glm::vec2 q = turn(p);
            // The smaller of two distances is the union of the shapes. The shaft spans y 5 to 33
            // and the head starts at 30, so they overlap by 3 units and no seam shows.
            return std::min(Polygon(q, head), RoundedBox(q, {32, 19}, {9, 14}, 3));
        },
        DETAIL);
}

SpriteAtlas::Entry Hand() {
    // A pointing hand: palm, raised index finger, thumb and folded fingers.
    return Simple(
        "hand", 96,
        [](glm::vec2 p) {
            // Each part is merged into d with min, and the finger and thumb capsules start inside
            // the palm so that the outline stays connected. The index finger ends at 86 + 9 = 95,
            // just within the 96-unit canvas.
            float d = RoundedBox(p, {50, 30}, {22, 22}, 12);
            d = std::min(d, Capsule(p, {40, 46}, {40, 86}, 9));
            d = std::min(d, Capsule(p, {30, 30}, {14, 46}, 8));
            for (float x : {52.0f, 64.0f}) {
                d = std::min(d, Capsule(p, {x, 46}, {x, 56}, 7));
            }
            return d;
        },
        DETAIL);
}

/// A round face; `aMood` from -1 (frown) to 1 (wide grin).
SpriteAtlas::Entry Smile(std::string aName, float aMood) {
    Canvas canvas(96, 96, DETAIL);
    const glm::vec2 c{48, 48};
    canvas.Paint([&](glm::vec2 p) { return Circle(p, c, 45); }, Rgb(0xFFC83D));
    // Taking the absolute distance and subtracting 1.5 turns the circle into a band from 42 to 45,
    // flush with the edge of the face painted before it.
    canvas.Paint([&](glm::vec2 p) { return std::abs(Circle(p, c, 43.5f)) - 1.5f; }, Rgb(0xE09A1A));
    for (float x : {34.0f, 62.0f}) {
        canvas.Paint(
            [&](glm::vec2 p) {
                return RoundedBox(p, {x, 58}, {4.5f, 7}, 4.5f);
            },
            Rgb(0x5A3A12));
    }
    std::vector<glm::vec2> mouth;
    for (int i = 0; i <= 12; ++i) {
        const float x = -20.0f + i * (40.0f / 12.0f);
        // The terms reduce to y = 30 + aMood * 8 * x² / 400: the middle stays at 30 while the
        // corners move. At x = ±20 a mood of 1 puts them at 38, a smile; -1 puts them at 22, a
        // frown; 0 gives a straight line.
        mouth.push_back({48 + x, 30 + aMood * (x * x / 400.0f - 1.0f) * 8.0f + aMood * 8.0f});
    }
    canvas.Paint([&](glm::vec2 p) { return Polyline(p, mouth, 3.5f); }, Rgb(0x5A3A12));
    return canvas.Entry(std::move(aName));
}

SpriteAtlas::Entry Coin() {
    Canvas canvas(64, 64, DETAIL);
    const glm::vec2 c{32, 32};
    canvas.Paint([&](glm::vec2 p) { return Circle(p, c, 30); }, Rgb(0xD99A1E));
    // Later paint covers earlier paint, so this smaller disc leaves a darker rim 5 units wide.
    canvas.Paint([&](glm::vec2 p) { return Circle(p, c, 25); }, Rgb(0xFFD24A));
    canvas.Paint([&](glm::vec2 p) { return Polygon(p, StarPoints(c, 14, 6)); }, Rgb(0xE8A92A));
    canvas.Paint(
        [&](glm::vec2 p) {
            // The glint lies between the star, which reaches 14 from the centre, and the rim,
            // which starts at 25.
            return Capsule(p, {20, 44}, {26, 50}, 2.5f);
        },
        Rgb(0xFFF4C0, 0.8f));
    return canvas.Entry("coin");
}

SpriteAtlas::Entry Gem() {
    Canvas canvas(64, 64, DETAIL);
    const std::vector<glm::vec2> outline{{6, 40}, {18, 54}, {46, 54}, {58, 40}, {32, 6}};
    // The table lies inside the outline, and the strip left uncovered reads as the darker facets.
    const std::vector<glm::vec2> table{{18, 40}, {24, 50}, {40, 50}, {46, 40}, {32, 14}};
    canvas.Paint([&](glm::vec2 p) { return Polygon(p, outline); }, Rgb(0x1FA3E0));
    canvas.Paint([&](glm::vec2 p) { return Polygon(p, table); }, Rgb(0x6FD3FF));
    canvas.Paint(
        [&](glm::vec2 p) {
            return Polygon(p, {{24, 50}, {40, 50}, {34, 44}, {26, 44}});
        },
        Rgb(0xE6F8FF, 0.9f));
    return canvas.Entry("gem");
}

SpriteAtlas::Entry Crystal() {
    Canvas canvas(64, 64, DETAIL);
    const std::vector<glm::vec2> body{{32, 62}, {48, 44}, {44, 12}, {32, 2}, {20, 12}, {16, 44}};
    canvas.Paint([&](glm::vec2 p) { return Polygon(p, body); }, Rgb(0xB04BFF));
    canvas.Paint(
        [&](glm::vec2 p) {
            // These are the first four points of body, closed along x = 32, so the shade covers
            // exactly the right half. A change to those body points has to be repeated here.
            return Polygon(p, {{32, 62}, {48, 44}, {44, 12}, {32, 2}});
        },
        Rgb(0x7B2AD6));
    canvas.Paint(
        [&](glm::vec2 p) {
            return Capsule(p, {25, 20}, {24, 44}, 2.5f);
        },
        Rgb(0xF2D9FF, 0.85f));
    return canvas.Entry("crystal");
}

}  // namespace

// Nothing is painted here except in the sense of a plan: the result is a list of calls, and a
// sprite is painted when its call is run. The closures outlive this function, so they capture by
// value.
std::vector<SpritePainting> ShapeSprites() {
    std::vector<SpritePainting> sprites;
    sprites.push_back([=] { return White(); });
    sprites.push_back([=] { return RoundedPanel("panel", 96, 28); });
    sprites.push_back([=] { return RoundedPanel("panel_small", 48, 12); });
    sprites.push_back([=] { return Pill(); });
    sprites.push_back([=] {
        return Simple("toggle_knob", 56, [](glm::vec2 p) { return Circle(p, {28, 28}, 26); });
    });
    sprites.push_back([=] {
        return Simple(
            "circle", 64,
            [](glm::vec2 p) {
                return Circle(p, {32, 32}, 31);
            },
            DETAIL);
    });
    sprites.push_back([=] {
        return Simple(
            "ring", 64,
            [](glm::vec2 p) {
                // The band is 4 units to each side of radius 27, from 23 to 31.
                return std::abs(Circle(p, {32, 32}, 27)) - 4;
            },
            DETAIL);
    });
    sprites.push_back([=] {
        return Simple("dot", 32, [](glm::vec2 p) { return Circle(p, {16, 16}, 14); });
    });
    const std::vector<glm::vec2> star = StarPoints({32, 30}, 31, 13);
    sprites.push_back([=] {
        // The inner lambda refers to the copy of star held by the outer closure, which stays alive
        // until Simple returns.
        return Simple(
            "star", 64, [&](glm::vec2 p) { return Polygon(p, star); }, DETAIL);
    });
    const std::vector<glm::vec2> inner = StarPoints({32, 30}, 28, 11.5f);
    sprites.push_back([=] {
        // The band reaches 3 units outside the outline, so tips at 28 extend to 31, the outer
        // radius of the solid star.
        return Simple(
            "star_outline", 64, [&](glm::vec2 p) { return std::abs(Polygon(p, inner)) - 3; },
            DETAIL);
    });
    sprites.push_back([=] { return Arrow("arrow_up", 0); });
    sprites.push_back([=] { return Arrow("arrow_left", 1); });
    sprites.push_back([=] { return Arrow("arrow_down", 2); });
    sprites.push_back([=] { return Arrow("arrow_right", 3); });
    sprites.push_back([=] { return Hand(); });
    // The mood is not clamped: 1.2 lifts the mouth corners to 39.6. The loop bound below must
    // match the number of moods.
    const float moods[] = {-1.0f, -0.4f, 0.0f, 0.6f, 1.2f};
    for (int i = 0; i < 5; ++i) {
        // Capturing by value copies the whole array along with i, so smile_1 to smile_5 keep their
        // moods after this function returns.
        sprites.push_back([=] { return Smile("smile_" + std::to_string(i + 1), moods[i]); });
    }
    sprites.push_back([=] { return Coin(); });
    sprites.push_back([=] { return Gem(); });
    sprites.push_back([=] { return Crystal(); });
    return sprites;
}

}  // namespace Platform
