/*
 * Checks rounding, single-component setters, signed ground angles and rotation about a pivot on
 * plain vectors. Results that pass through trigonometry are compared with a tolerance, the others
 * exactly.
 */
#include <gtest/gtest.h>

#include "framework/extensions/VectorExtension.h"

namespace {

using Korvel::Extensions::Vector2Extension;
using Korvel::Extensions::Vector3Extension;

TEST(Vector2Extension, RoundHalvesToEvenAndFloorTruncates) {
    EXPECT_EQ(Vector2Extension::Round({2.5f, -1.5f}), glm::vec2(2, -2));
    EXPECT_EQ(Vector2Extension::Round({0.6f, 3.5f}), glm::vec2(1, 4));
    // Floor cuts towards zero, so -1.7 gives -1 and not -2.
    EXPECT_EQ(Vector2Extension::Floor({1.7f, -1.7f}), glm::vec2(1, -1));
    EXPECT_EQ(Vector2Extension::SetY({1, 2}, 5), glm::vec2(1, 5));
}

TEST(Vector3Extension, AngleYIsSignedOnTheGround) {
    EXPECT_NEAR(Vector3Extension::AngleY({0, 0, 1}, {1, 0, 0}), 90, 1e-4);
    EXPECT_NEAR(Vector3Extension::AngleY({1, 0, 0}, {0, 0, 1}), -90, 1e-4);
    EXPECT_NEAR(Vector3Extension::AngleY({0, 5, 1}, {0, -3, 1}), 0, 1e-4);  // height ignored
    // With one argument the angle is measured from +z, and turning towards +x is positive.
    EXPECT_NEAR(Vector3Extension::AngleY({-1, 0, 0}), -90, 1e-4);
}

TEST(Vector3Extension, RotateAroundPivot) {
    // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1), and adding the pivot (1, 0, 1)
    // gives (1, 0, 0).
    const glm::vec3 turned =
        Vector3Extension::RotateAroundPivot({2, 0, 1}, {1, 0, 1}, glm::vec3(0, 90, 0));
    EXPECT_NEAR(turned.x, 1, 1e-5);
    EXPECT_NEAR(turned.z, 0, 1e-5);
    EXPECT_EQ(Vector3Extension::SetZ({1, 2, 3}, 9), glm::vec3(1, 2, 9));
}

}  // namespace
