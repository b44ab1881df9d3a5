/*
 * Holds a position and size together with the four edges worked out from them, so that `IsInside`
 * and the edge getters just read stored values. The four-value constructor and the setters end in
 * `Update`, which has to run after a change to the stored position or size, or the edges go stale.
 */
#pragma once

#include <glm/glm.hpp>

namespace Korvel::Utils {

/// A rectangle with y growing upward; the edges follow every change of x, y or size.
class KorRect {
public:
    KorRect() = default;
    KorRect(float aX, float aY, float aWidth, float aHeight)
        : _x(aX), _y(aY), _width(aWidth), _height(aHeight) {
        Update();
    }

    [[nodiscard]] float x() const { return _x; }
    void x(float aValue) {
        _x = aValue;
        Update();
    }
    [[nodiscard]] float y() const { return _y; }
    void y(float aValue) {
        _y = aValue;
        Update();
    }
    [[nodiscard]] float width() const { return _width; }
    void width(float aValue) {
        _width = aValue;
        Update();
    }
    [[nodiscard]] float height() const { return _height; }
    void height(float aValue) {
        _height = aValue;
        Update();
    }

    [[nodiscard]] float left() const { return _left; }
    [[nodiscard]] float right() const { return _right; }
    [[nodiscard]] float bottom() const { return _bottom; }
    [[nodiscard]] float top() const { return _top; }

    /// Edges included.
    [[nodiscard]] bool IsInside(float aX, float aY) const {
        // A negative width or height puts its two edges in reverse order, and then no point counts
        // as inside; a zero-sized rectangle contains just its own corner point.
        return _left <= aX && aX <= _right && _bottom <= aY && aY <= _top;
    }
    [[nodiscard]] bool IsInside(glm::vec2 aPoint) const { return IsInside(aPoint.x, aPoint.y); }

private:
    void Update() {
        _left = _x;
        _right = _x + _width;
        _bottom = _y;
        _top = _y + _height;
    }

    float _x = 0, _y = 0, _width = 0, _height = 0;
    float _left = 0, _right = 0, _bottom = 0, _top = 0;
};

}  // namespace Korvel::Utils
