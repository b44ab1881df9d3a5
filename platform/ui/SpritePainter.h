#pragma once

// Internal to the sprite generator: signed-distance shapes painted with one pixel of
// anti-aliasing onto a sprite image.

#include <functional>
#include <string>
#include <glm/glm.hpp>
#include <initializer_list>
#include <vector>

#include "platform/ui/SpriteAtlas.h"

namespace Platform::SpritePaint {

/// Signed distance in pixels from a point (pixel coordinates, origin bottom-left):
/// negative inside the shape.
using Shape = std::function<float(glm::vec2)>;

/// A sprite of `aWidth` × `aHeight` UI units, painted at `aPixelsPerUnit` pixels per
/// unit. Shapes are given in units; edges get one pixel of anti-aliasing.
class Canvas {
public:
    Canvas(int aWidth, int aHeight, int aPixelsPerUnit = SpriteAtlas::PIXELS_PER_UNIT);
    /// Paints `aColor` over the canvas where the shape covers it.
    void Paint(const Shape& aShape, const glm::vec4& aColor);
    /// Paints with a colour chosen per pixel, inside `aMask`.
    void PaintBy(const Shape& aMask, const std::function<glm::vec4(glm::vec2)>& aColorAt);
    [[nodiscard]] UiImage Image() const;
    /// The size in units.
    [[nodiscard]] glm::vec2 Size() const { return {_width, _height}; }
    /// The painted sprite as an atlas entry.
    [[nodiscard]] SpriteAtlas::Entry Entry(std::string aName, glm::vec4 aBorder = glm::vec4(0)) const {
        return {std::move(aName), Image(), aBorder, _scale};
    }

private:
    int _width;
    int _height;
    int _scale;
    int _pixelWidth;
    int _pixelHeight;
    std::vector<glm::vec4> _pixels;
};

float Circle(glm::vec2 p, glm::vec2 aCenter, float aRadius);
float RoundedBox(glm::vec2 p, glm::vec2 aCenter, glm::vec2 aHalfSize, float aRadius);
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float aRadius);
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& aPoints);
/// A thick line through the points.
float Polyline(glm::vec2 p, const std::vector<glm::vec2>& aPoints, float aRadius);
/// The points of a five-pointed star.
std::vector<glm::vec2> StarPoints(glm::vec2 aCenter, float aOuter, float aInner,
                                  float aTurn = 0.0f);

inline glm::vec4 Rgb(int aHex, float aAlpha = 1.0f) {
    return {((aHex >> 16) & 0xFF) / 255.0f, ((aHex >> 8) & 0xFF) / 255.0f, (aHex & 0xFF) / 255.0f,
            aAlpha};
}

}  // namespace Platform::SpritePaint
