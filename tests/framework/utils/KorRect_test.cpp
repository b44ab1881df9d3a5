/*
 * Checks the rectangle type and the helpers that derive new rectangles from it. A rectangle is
 * built from x, y, width and height, with y growing upwards, so right and top are sums that must
 * follow later changes.
 */
#include <gtest/gtest.h>

#include "framework/extensions/RectExtension.h"
#include "framework/utils/KorRect.h"

namespace {

using Korvel::Extensions::RectExtension;
using Korvel::Utils::KorRect;

TEST(KorRect, EdgesFollowChangesAndIncludeTheBorder) {
    KorRect rect(1, 2, 10, 20);
    EXPECT_EQ(rect.right(), 11);
    EXPECT_EQ(rect.top(), 22);
    // Right becomes 1 + 4 = 5, and the new y moves top to -2 + 20 = 18.
    rect.width(4);
    rect.y(-2);
    EXPECT_EQ(rect.right(), 5);
    EXPECT_EQ(rect.bottom(), -2);
    EXPECT_EQ(rect.top(), 18);
    EXPECT_TRUE(rect.IsInside(1, -2));
    EXPECT_TRUE(rect.IsInside(glm::vec2(5, 18)));
    EXPECT_FALSE(rect.IsInside(5.01f, 0));
}

TEST(RectExtension, ArithmeticGivesNewRectangles) {
    const KorRect a(0, 0, 10, 10);
    const KorRect b(5, -5, 10, 10);
    // The sum is the smallest rectangle around both: bottom comes from b, top from a.
    const KorRect joined = RectExtension::Add(a, b);
    EXPECT_EQ(joined.left(), 0);
    EXPECT_EQ(joined.bottom(), -5);
    EXPECT_EQ(joined.right(), 15);
    EXPECT_EQ(joined.top(), 10);
    EXPECT_TRUE(RectExtension::Intersects(a, b));
    EXPECT_FALSE(RectExtension::Includes(a, b));
    EXPECT_TRUE(RectExtension::Includes(a, RectExtension::Contract(a, 1)));
    // Fit keeps proportions, so 200 by 100 is halved. The extra true stops a smaller rectangle
    // from being enlarged.
    const KorRect fitted = RectExtension::Fit(KorRect(0, 0, 200, 100), 100, 100);
    EXPECT_EQ(fitted.width(), 100);
    EXPECT_EQ(fitted.height(), 50);
    EXPECT_EQ(RectExtension::Fit(a, 100, 100, true).width(), 10);
    EXPECT_EQ(RectExtension::Fit(a, 100, 100).width(), 100);
    const KorRect centred = RectExtension::SetCenter(a, 0, 0);
    EXPECT_EQ(centred.left(), -5);
    EXPECT_EQ(centred.top(), 5);
    // The right edge stays at 10, so the width shrinks to 8.
    const KorRect shifted = RectExtension::ShiftXAndResize(a, 2);
    EXPECT_EQ(shifted.left(), 2);
    EXPECT_EQ(shifted.right(), 10);
}

}  // namespace
