/*
 * Builds new rectangles from old ones and compares their edges, without changing an argument or
 * keeping state. Results are made as x, y, width and height, so code that works on edges turns
 * them back into sizes at the end.
 */
#include "framework/extensions/RectExtension.h"

#include <algorithm>

namespace Korvel::Extensions {

using Utils::KorRect;

KorRect RectExtension::Add(const KorRect& aRect, const KorRect& aOther) {
    const float left = std::min(aRect.left(), aOther.left());
    const float bottom = std::min(aRect.bottom(), aOther.bottom());
    const float right = std::max(aRect.right(), aOther.right());
    const float top = std::max(aRect.top(), aOther.top());
    return {left, bottom, right - left, top - bottom};
}

KorRect RectExtension::Shift(const KorRect& aRect, float aX, float aY) {
    return {aRect.x() + aX, aRect.y() + aY, aRect.width(), aRect.height()};
}

// Taking from the width what is added to x holds the right edge: x 2, width 10, moved by 3 becomes
// x 5, width 7, still ending at 12.
KorRect RectExtension::ShiftXAndResize(const KorRect& aRect, float aX) {
    return {aRect.x() + aX, aRect.y(), aRect.width() - aX, aRect.height()};
}

KorRect RectExtension::ShiftYAndResize(const KorRect& aRect, float aY) {
    return {aRect.x(), aRect.y() + aY, aRect.width(), aRect.height() - aY};
}

// The size grows by twice the amount because both opposite edges move. Contract comes here with
// the sign reversed.
KorRect RectExtension::Expand(const KorRect& aRect, float aAmount) {
    return {aRect.x() - aAmount, aRect.y() - aAmount, aRect.width() + 2 * aAmount,
            aRect.height() + 2 * aAmount};
}

KorRect RectExtension::Fit(const KorRect& aRect, float aWidth, float aHeight, bool aShrinkOnly) {
    if (aRect.width() <= 0 || aRect.height() <= 0) {
        return aRect;  // nothing to scale
    }
    // The smaller ratio makes both sides fit: 200 x 100 into 100 x 100 gives min(0.5, 1) = 0.5, so
    // 100 x 50.
    const float scale = std::min(aWidth / aRect.width(), aHeight / aRect.height());
    if (aShrinkOnly && scale >= 1) {
        return aRect;
    }
    return {aRect.x(), aRect.y(), aRect.width() * scale, aRect.height() * scale};
}

bool RectExtension::Includes(const KorRect& aRect, const KorRect& aOther) {
    return aRect.left() <= aOther.left() && aOther.right() <= aRect.right() &&
           aRect.bottom() <= aOther.bottom() && aOther.top() <= aRect.top();
}

bool RectExtension::Intersects(const KorRect& aRect, const KorRect& aOther) {
    return aRect.left() <= aOther.right() && aOther.left() <= aRect.right() &&
           aRect.bottom() <= aOther.top() && aOther.bottom() <= aRect.top();
}

}  // namespace Korvel::Extensions
