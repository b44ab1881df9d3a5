/*
 * Paints shapes given as signed distances, negative inside, onto a canvas of float colours. Shapes
 * and colours are asked for in units, while storage is in pixels, several to a unit. Painting
 * blends each shape over what is already there, so the order of calls is the order of layers, and
 * Image turns the result into bytes. The functions after the canvas are the distances shapes are
 * built from: min joins two, max with a negated one cuts, and subtracting a number grows a shape.
 */
#include "platform/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::SpritePaint {

// The pixel sizes are computed from _scale and the buffer from them, so the members must be
// declared in that order.
Canvas::Canvas(int aWidth, int aHeight, int aPixelsPerUnit)
    : _width(aWidth),
      _height(aHeight),
      _scale(std::max(aPixelsPerUnit, 1)),
      _pixelWidth(aWidth * _scale),
      _pixelHeight(aHeight * _scale),
      _pixels(static_cast<std::size_t>(_pixelWidth) * _pixelHeight, glm::vec4(0)) {}

void Canvas::Paint(const Shape& aShape, const glm::vec4& aColor) {
    PaintBy(aShape, [&](glm::vec2) { return aColor; });
}

void Canvas::PaintBy(const Shape& aMask, const std::function<glm::vec4(glm::vec2)>& aColorAt) {
    // Shapes are distances that change no faster than the point moves, so one look at a
    // tile's centre tells whether the whole tile is outside (skipped) or inside (no edge
    // to look for): only tiles on an edge are measured pixel by pixel.
    constexpr int TILE = 8;
    const float scale = static_cast<float>(_scale);
    // At 2 pixels per unit this is about 3.08 units. A shape whose value changes faster than the
    // point moves could lose parts of tiles here.
    const float reach = TILE * 0.7072f / scale + 0.5f / scale;  // half the diagonal, and the edge blur
    for (int ty = 0; ty < _pixelHeight; ty += TILE) {
        for (int tx = 0; tx < _pixelWidth; tx += TILE) {
            const int endY = std::min(ty + TILE, _pixelHeight);
            const int endX = std::min(tx + TILE, _pixelWidth);
            const glm::vec2 centre = glm::vec2(tx + endX, ty + endY) / (2.0f * scale);
            const float d = aMask(centre);
            if (d > reach) {
                continue;
            }
            const bool inside = d < -reach;
            for (int y = ty; y < endY; ++y) {
                for (int x = tx; x < endX; ++x) {
                    const glm::vec2 p = glm::vec2(x + 0.5f, y + 0.5f) / scale;
                    // The edge is blended over one pixel: a centre on the edge gets 0.5, one half
                    // a pixel outside gets 0.
                    const float coverage =
                        inside ? 1.0f : std::clamp(0.5f - aMask(p) * scale, 0.0f, 1.0f);
                    if (coverage <= 0.0f) {
                        continue;
                    }
                    const glm::vec4 src = aColorAt(p);
                    const float a = src.a * coverage;
                    glm::vec4& dst = _pixels[static_cast<std::size_t>(y) * _pixelWidth + x];
                    const float outA = a + dst.a * (1.0f - a);
                    // Colours are stored with straight alpha, so the weighted sum is divided by
                    // the new alpha. Over a clear pixel this gives the source colour itself, with
                    // no dark fringe; the check avoids 0/0 when both are clear.
                    if (outA > 0.0f) {
                        const glm::vec3 rgb =
                            (glm::vec3(src) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
                        dst = glm::vec4(rgb, outA);
                    }
                }
            }
        }
    }
}

// Rows are copied in order, so row 0 stays the bottom one, as UiImage expects.
UiImage Canvas::Image() const {
    UiImage image{_pixelWidth, _pixelHeight, {}};
    image.rgba.resize(_pixels.size() * 4);
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        for (int c = 0; c < 4; ++c) {
            image.rgba[i * 4 + c] = static_cast<std::uint8_t>(
                std::lround(std::clamp(_pixels[i][c], 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

float Circle(glm::vec2 p, glm::vec2 aCenter, float aRadius) {
    return glm::length(p - aCenter) - aRadius;
}

// The box is shrunk by the radius, measured, and grown back. The length counts outside the shrunk
// box and the min term inside it. With half size {6, 7} and radius 2.5, a point 10 above the
// centre gives 5.5 - 2.5 = 3.
float RoundedBox(glm::vec2 p, glm::vec2 aCenter, glm::vec2 aHalfSize, float aRadius) {
    const glm::vec2 q = glm::abs(p - aCenter) - aHalfSize + aRadius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - aRadius;
}

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float aRadius) {
    const glm::vec2 pa = p - a;
    const glm::vec2 ba = b - a;
    // `h` is the nearest place on the segment, 0 at `a` and 1 at `b`. The two must differ, or this
    // divides by zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - aRadius;
}

// `d` keeps the smallest squared distance to an edge, and the root is taken once at the end. The
// sign flips at each edge that a level ray from the point crosses, so an odd count means inside,
// whichever way the points run. It needs at least one point, and neighbours must differ.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const glm::vec2 e = v[j] - v[i];
        const glm::vec2 w = p - v[i];
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            s = -s;
        }
    }
    return s * std::sqrt(d);
}

float Polyline(glm::vec2 p, const std::vector<glm::vec2>& aPoints, float aRadius) {
    // With fewer than two points the distance stays infinite and nothing is painted.
    float d = INFINITY;
    for (std::size_t i = 1; i < aPoints.size(); ++i) {
        d = std::min(d, Capsule(p, aPoints[i - 1], aPoints[i], aRadius));
    }
    return d;
}

// Starts at the top and goes counter-clockwise in steps of 36 degrees, outer and inner points in
// turn; aTurn is in radians.
std::vector<glm::vec2> StarPoints(glm::vec2 aCenter, float aOuter, float aInner, float aTurn) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle =
            std::numbers::pi_v<float> / 2 + aTurn + i * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? aOuter : aInner;
        points.push_back(aCenter + r * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

}  // namespace Platform::SpritePaint
