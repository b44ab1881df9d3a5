// The game's look: soft shadows, glossy rounded bodies for panels and buttons, glows,
// and the white icons buttons carry (tinted by their widget's colour).

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/ui/SpritePainter.h"

namespace Platform {

namespace {

using namespace SpritePaint;

constexpr glm::vec4 WHITE{1.0f};
constexpr float PI = std::numbers::pi_v<float>;
/// Soft sprites have no edge to keep sharp: one pixel a unit is plenty.
constexpr int SOFT = 1;

// 0 up to aEdge0, 1 from aEdge1, and level at both ends, so fades show no crease. A quarter of the
// way gives about 0.16. The edges must differ, as their difference divides.
float Smooth(float aEdge0, float aEdge1, float aX) {
    const float t = std::clamp((aX - aEdge0) / (aEdge1 - aEdge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Counter-clockwise for a positive angle, with y upwards.
glm::vec2 Turned(glm::vec2 p, glm::vec2 aCenter, float aAngle) {
    const glm::vec2 d = p - aCenter;
    return aCenter + glm::vec2(d.x * std::cos(aAngle) - d.y * std::sin(aAngle),
                               d.x * std::sin(aAngle) + d.y * std::cos(aAngle));
}

/// A rounded body for panels and buttons (sliced: the corners keep their size).
SpriteAtlas::Entry Rounded(std::string aName, int aSize, float aRadius) {
    Canvas canvas(aSize, aSize);
    const glm::vec2 c = canvas.Size() / 2.0f;
    // One unit stays clear around the body for its smooth edge. At size 64 and radius 31 no
    // straight side is left, so "pill" is a full circle.
    canvas.Paint([&](glm::vec2 p) { return RoundedBox(p, c, c - 1.0f, aRadius); }, WHITE);
    return {std::move(aName), canvas.Image(), glm::vec4(aRadius + 4.0f)};
}

/// A soft shadow of a rounded box: black, fading out over `aBlur` units outside it.
SpriteAtlas::Entry Shadow() {
    constexpr int SIZE = 160;
    constexpr float BLUR = 22.0f;
    constexpr float RADIUS = 40.0f;
    Canvas canvas(SIZE, SIZE, SOFT);
    const glm::vec2 c = canvas.Size() / 2.0f;
    // The box keeps 24 units from the canvas edge: 22 for the blur and 2 spare. It spans 24 to
    // 136, and the fade ends at 2 and 158.
    const glm::vec2 half = c - BLUR - 2.0f;
    canvas.PaintBy([&](glm::vec2 p) { return RoundedBox(p, c, half, RADIUS) - BLUR; },
                   [&](glm::vec2 p) {
                       // The fade starts 11 units inside the box and reaches zero 22 units
                       // outside, just where the mask ends, so the mask cuts no visible rim. On
                       // the box's edge the alpha is about 0.74.
                       const float d = RoundedBox(p, c, half, RADIUS);
                       return glm::vec4(0, 0, 0, 1.0f - Smooth(-BLUR * 0.5f, BLUR, d));
                   });
    return canvas.Entry("shadow", glm::vec4(RADIUS + BLUR + 4.0f));
}

/// The light on top of a rounded body: white, strongest at the top edge, gone by the
/// middle.
SpriteAtlas::Entry Gloss() {
    constexpr int SIZE = 128;
    constexpr float RADIUS = 40.0f;
    Canvas canvas(SIZE, SIZE);
    const glm::vec2 c = canvas.Size() / 2.0f;
    canvas.PaintBy([&](glm::vec2 p) { return RoundedBox(p, c, c - 1.0f, RADIUS); },
                   [&](glm::vec2 p) {
                       // The light starts at y = 57.6 and reaches its full alpha of 0.45 at 121.6;
                       // halfway, at 89.6, it is 0.225.
                       return glm::vec4(1, 1, 1, 0.45f * Smooth(SIZE * 0.45f, SIZE * 0.95f, p.y));
                   });
    return {"gloss", canvas.Image(), glm::vec4(RADIUS + 4.0f)};
}

/// A bar that fades from opaque at the top to clear at the bottom (stretched).
SpriteAtlas::Entry Gradient() {
    Canvas canvas(8, 128, SOFT);
    // A constant distance of -1 gives full coverage at each pixel, so the bar has hard, straight
    // sides and can be stretched without a rim.
    canvas.PaintBy([](glm::vec2) { return -1.0f; },
                   [](glm::vec2 p) { return glm::vec4(1, 1, 1, Smooth(0.0f, 128.0f, p.y)); });
    return canvas.Entry("gradient");
}

/// A round glow: opaque in the middle, clear at the rim.
SpriteAtlas::Entry Glow() {
    Canvas canvas(128, 128, SOFT);
    const glm::vec2 c{64, 64};
    canvas.PaintBy([&](glm::vec2 p) { return Circle(p, c, 63); },
                   [&](glm::vec2 p) {
                       // Pixels on the rim can lie slightly beyond the radius; without the min,
                       // pow would get a negative base and return NaN. Half the radius gives an
                       // alpha of about 0.33.
                       const float r = glm::length(p - c) / 63.0f;
                       return glm::vec4(1, 1, 1, std::pow(1.0f - std::min(r, 1.0f), 1.6f));
                   });
    return canvas.Entry("glow");
}

/// Sun rays behind a reward: twelve soft wedges.
SpriteAtlas::Entry Rays() {
    Canvas canvas(256, 256, SOFT);
    const glm::vec2 c{128, 128};
    canvas.PaintBy([&](glm::vec2 p) { return Circle(p, c, 126); },
                   [&](glm::vec2 p) {
                       const glm::vec2 d = p - c;
                       const float angle = std::atan2(d.y, d.x);
                       // The cosine peaks twelve times a turn, every 30 degrees, and being a whole
                       // number of waves it joins up where atan2 jumps from pi to -pi. The
                       // threshold 0.55 leaves rays about 14 degrees wide with clear gaps between
                       // them.
                       const float wedge = 0.5f + 0.5f * std::cos(angle * 12.0f);
                       const float fade = 1.0f - std::min(glm::length(d) / 126.0f, 1.0f);
                       return glm::vec4(1, 1, 1, Smooth(0.55f, 0.8f, wedge) * fade);
                   });
    return canvas.Entry("rays");
}

// Icon shapes use coordinates from 0 to 64 with y upwards; at 4 pixels per unit the picture is 256
// pixels square.
SpriteAtlas::Entry Icon(std::string aName, const Shape& aShape) {
    Canvas canvas(64, 64, SpriteAtlas::DETAIL_PIXELS_PER_UNIT);
    canvas.Paint(aShape, WHITE);
    return canvas.Entry(std::move(aName));
}

float Gear(glm::vec2 p) {
    const glm::vec2 c{32, 32};
    float d = Circle(p, c, 19);
    for (int i = 0; i < 8; ++i) {
        // Turning the point back by i eighths of a turn lets one tooth at the top stand for all
        // eight. The tooth starts at y = 45 and the disc ends at 51, so they overlap without a
        // seam.
        const glm::vec2 q = Turned(p, c, -i * PI / 4);
        d = std::min(d, RoundedBox(q, {32, 52}, {6, 7}, 2.5f));
    }
    return std::max(d, -Circle(p, c, 8));
}

/// A ring from `aFrom` to `aTo` (radians, counter-clockwise from +x).
float Arc(glm::vec2 p, glm::vec2 aCenter, float aRadius, float aHalfWidth, float aFrom, float aTo) {
    const glm::vec2 d = p - aCenter;
    float angle = std::atan2(d.y, d.x);
    // atan2 gives -pi to pi, so an angle below aFrom is moved one turn up. From 0.35 pi to 1.95
    // pi, the angle -0.5 pi becomes 1.5 pi and lies on the arc.
    if (angle < aFrom) {
        angle += 2 * PI;
    }
    if (angle >= aFrom && angle <= aTo) {
        return std::abs(glm::length(d) - aRadius) - aHalfWidth;
    }
    // Beyond the ends, the nearer end point decides, which gives the arc round caps.
    const glm::vec2 a = aCenter + aRadius * glm::vec2(std::cos(aFrom), std::sin(aFrom));
    const glm::vec2 b = aCenter + aRadius * glm::vec2(std::cos(aTo), std::sin(aTo));
    return std::min(glm::length(p - a), glm::length(p - b)) - aHalfWidth;
}

float Restart(glm::vec2 p) {
    const glm::vec2 c{32, 31};
    const float ring = Arc(p, c, 19, 4.5f, 0.35f * PI, 1.95f * PI);
    // The arrow head at the ring's start, pointing along the turn.
    const std::vector<glm::vec2> head{{34, 60}, {48, 44}, {30, 40}};
    return std::min(ring, Polygon(p, head) - 1.0f);
}

// Subtracting 3 grows the triangle by 3 units and rounds its corners.
float Play(glm::vec2 p) {
    return Polygon(p, {{22, 12}, {22, 52}, {52, 32}}) - 3.0f;
}

float Close(glm::vec2 p) {
    return std::min(Capsule(p, {16, 16}, {48, 48}, 5.5f), Capsule(p, {16, 48}, {48, 16}, 5.5f));
}

// The box and the cone overlap between x = 16 and 21 and read as one body. Both waves are centred
// on the cone's mouth and open 54 degrees up and down.
float Speaker(glm::vec2 p) {
    float d = RoundedBox(p, {15, 32}, {6, 8}, 2);
    d = std::min(d, Polygon(p, {{16, 24}, {30, 12}, {30, 52}, {16, 40}}) - 1.0f);
    d = std::min(d, Arc(p, {30, 32}, 11, 2.8f, -0.3f * PI, 0.3f * PI));
    return std::min(d, Arc(p, {30, 32}, 20, 2.8f, -0.3f * PI, 0.3f * PI));
}

// The abs turns the filled box into an outline 3 units to either side of its edge. `side` mirrors
// the zigzag: it runs between x = 13 and 8 on the left, and between 51 and 56 on the right.
float Vibration(glm::vec2 p) {
    float d = std::abs(RoundedBox(p, {32, 32}, {11, 18}, 5)) - 3.0f;
    d = std::min(d, Circle(p, {32, 20}, 2.5f));
    for (float side : {-1.0f, 1.0f}) {
        const float x = 32 + side * 19;
        d = std::min(
            d,
            Polyline(p, {{x, 44}, {x + side * 5, 38}, {x, 32}, {x + side * 5, 26}, {x, 20}}, 2.2f));
    }
    return d;
}

float Skip(glm::vec2 p) {
    // The first triangle's tip meets the second one's base at x = 32; grown by 2 units, they join.
    return std::min(Polygon(p, {{10, 16}, {10, 48}, {32, 32}}) - 2.0f,
                    Polygon(p, {{32, 16}, {32, 48}, {54, 32}}) - 2.0f);
}

float Video(glm::vec2 p) {
    const float body = RoundedBox(p, {27, 32}, {17, 13}, 5);
    const float lens = Polygon(p, {{44, 32}, {58, 20}, {58, 44}}) - 1.0f;
    return std::min(body, lens);
}

float Trophy(glm::vec2 p) {
    float d = RoundedBox(p, {32, 42}, {14, 14}, 8);
    // The abs makes rings 5 units thick; their inner parts vanish in the cup, so only the handles
    // show.
    d = std::min(d, std::abs(Circle(p, {17, 44}, 7)) - 2.5f);
    d = std::min(d, std::abs(Circle(p, {47, 44}, 7)) - 2.5f);
    d = std::min(d, RoundedBox(p, {32, 22}, {4, 7}, 1));
    return std::min(d, RoundedBox(p, {32, 11}, {13, 4}, 2));
}

float Check(glm::vec2 p) {
    return Polyline(p, {{14, 33}, {27, 20}, {51, 46}}, 5.5f);
}

float Heart(glm::vec2 p) {
    float d = Circle(p, {22, 40}, 12);
    d = std::min(d, Circle(p, {42, 40}, 12));
    // At y = 35 the two circles reach out to about x = 11 and 53, so the triangle's upper corners
    // sit close to their outer edges and the sides run on smoothly.
    return std::min(d, Polygon(p, {{11.5f, 35}, {52.5f, 35}, {32, 10}}) - 1.0f);
}

float Home(glm::vec2 p) {
    const float roof = Polygon(p, {{8, 34}, {32, 56}, {56, 34}}) - 2.0f;
    const float body = RoundedBox(p, {32, 24}, {16, 14}, 3);
    // The door reaches down to y = 9, below the body's edge at 10, so no sill is left under it.
    return std::max(std::min(roof, body), -RoundedBox(p, {32, 17}, {5, 8}, 2));
}

}  // namespace

// The names are the keys the atlas is searched by. They must differ from those of the other sprite
// lists, or the later entry replaces the earlier one.
std::vector<SpritePainting> LookSprites() {
    std::vector<SpritePainting> sprites;
    sprites.push_back([=] { return Rounded("rounded", 128, 40); });
    sprites.push_back([=] { return Rounded("rounded_small", 64, 18); });
    sprites.push_back([=] { return Rounded("pill", 64, 31); });
    sprites.push_back([=] { return Shadow(); });
    sprites.push_back([=] { return Gloss(); });
    sprites.push_back([=] { return Gradient(); });
    sprites.push_back([=] { return Glow(); });
    sprites.push_back([=] { return Rays(); });
    sprites.push_back([=] { return Icon("icon_gear", Gear); });
    sprites.push_back([=] { return Icon("icon_restart", Restart); });
    sprites.push_back([=] { return Icon("icon_play", Play); });
    sprites.push_back([=] { return Icon("icon_close", Close); });
    sprites.push_back([=] { return Icon("icon_sound", Speaker); });
    sprites.push_back([=] { return Icon("icon_vibration", Vibration); });
    sprites.push_back([=] { return Icon("icon_skip", Skip); });
    sprites.push_back([=] { return Icon("icon_video", Video); });
    sprites.push_back([=] { return Icon("icon_trophy", Trophy); });
    sprites.push_back([=] { return Icon("icon_check", Check); });
    sprites.push_back([=] { return Icon("icon_heart", Heart); });
    sprites.push_back([=] { return Icon("icon_home", Home); });
    return sprites;
}

}  // namespace Platform
