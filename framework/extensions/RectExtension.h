#pragma once

#include "framework/utils/KorRect.h"

namespace Korvel::Extensions {

/// Rectangle arithmetic; every operation gives a new rectangle.
class RectExtension {
public:
    using KorRect = Utils::KorRect;

    /// The smallest rectangle holding both.
    [[nodiscard]] static KorRect Add(const KorRect& aRect, const KorRect& aOther);
    [[nodiscard]] static KorRect Shift(const KorRect& aRect, float aX, float aY);
    [[nodiscard]] static KorRect ShiftX(const KorRect& aRect, float aX) {
        return Shift(aRect, aX, 0);
    }
    [[nodiscard]] static KorRect ShiftY(const KorRect& aRect, float aY) {
        return Shift(aRect, 0, aY);
    }
    /// Moves the left edge by `aX`, keeping the right edge.
    [[nodiscard]] static KorRect ShiftXAndResize(const KorRect& aRect, float aX);
    /// Moves the bottom edge by `aY`, keeping the top edge.
    [[nodiscard]] static KorRect ShiftYAndResize(const KorRect& aRect, float aY);
    /// Every edge moved outward by `aAmount`.
    [[nodiscard]] static KorRect Expand(const KorRect& aRect, float aAmount);
    [[nodiscard]] static KorRect Contract(const KorRect& aRect, float aAmount) {
        return Expand(aRect, -aAmount);
    }
    /// Scaled uniformly (position kept) to fit the size; with `aShrinkOnly`, only when it
    /// is too large.
    [[nodiscard]] static KorRect Fit(const KorRect& aRect, float aWidth, float aHeight,
                                     bool aShrinkOnly = false);
    /// Whether `aOther` lies wholly inside (shared edges count as inside).
    [[nodiscard]] static bool Includes(const KorRect& aRect, const KorRect& aOther);
    /// Whether the two share any point (touching edges count).
    [[nodiscard]] static bool Intersects(const KorRect& aRect, const KorRect& aOther);
    [[nodiscard]] static KorRect ResetXY(const KorRect& aRect) {
        return {0, 0, aRect.width(), aRect.height()};
    }
    [[nodiscard]] static KorRect SetX(const KorRect& aRect, float aX) {
        return {aX, aRect.y(), aRect.width(), aRect.height()};
    }
    [[nodiscard]] static KorRect SetY(const KorRect& aRect, float aY) {
        return {aRect.x(), aY, aRect.width(), aRect.height()};
    }
    [[nodiscard]] static KorRect SetWidth(const KorRect& aRect, float aWidth) {
        return {aRect.x(), aRect.y(), aWidth, aRect.height()};
    }
    [[nodiscard]] static KorRect SetHeight(const KorRect& aRect, float aHeight) {
        return {aRect.x(), aRect.y(), aRect.width(), aHeight};
    }
    [[nodiscard]] static KorRect SetCenter(const KorRect& aRect, float aX, float aY) {
        return {aX - aRect.width() / 2, aY - aRect.height() / 2, aRect.width(), aRect.height()};
    }
    [[nodiscard]] static KorRect SetCenterX(const KorRect& aRect, float aX) {
        return {aX - aRect.width() / 2, aRect.y(), aRect.width(), aRect.height()};
    }
    [[nodiscard]] static KorRect SetCenterY(const KorRect& aRect, float aY) {
        return {aRect.x(), aY - aRect.height() / 2, aRect.width(), aRect.height()};
    }
};

}  // namespace Korvel::Extensions
