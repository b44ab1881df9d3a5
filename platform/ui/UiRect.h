#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace Platform {

/// An axis-aligned rectangle by its four edges, in widget units (y up).
struct UiRect {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    [[nodiscard]] float Width() const { return right - left; }
    [[nodiscard]] float Height() const { return top - bottom; }
    [[nodiscard]] glm::vec2 Center() const { return {(left + right) / 2, (bottom + top) / 2}; }
    [[nodiscard]] bool Contains(const glm::vec2& aPoint) const {
        return aPoint.x >= left && aPoint.x <= right && aPoint.y >= bottom && aPoint.y <= top;
    }
    /// The overlap of two rectangles; empty (zero or negative size) when they miss.
    [[nodiscard]] UiRect Intersect(const UiRect& aOther) const {
        return {std::max(left, aOther.left), std::max(bottom, aOther.bottom),
                std::min(right, aOther.right), std::min(top, aOther.top)};
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace Platform
