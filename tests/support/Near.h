#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <type_traits>

namespace TestSupport {

/// Vectors, colours and rotations compared within a tolerance, for `EXPECT_TRUE`/`ASSERT_TRUE`
/// so a failure points at the line that checked and shows both values:
///
///     EXPECT_TRUE(Near(body.Velocity(), {0, -9.81f * STEP, 0}, 1e-5f)) << "frame " << frame;
inline constexpr float NEAR_TOLERANCE = 1e-4f;

/// Every component within `aTolerance` (vec2, vec3, vec4 and colours as vec4).
template <glm::length_t N, glm::qualifier Q>
::testing::AssertionResult Near(const glm::vec<N, float, Q>& aActual,
                                const std::type_identity_t<glm::vec<N, float, Q>>& aExpected,
                                float aTolerance = NEAR_TOLERANCE) {
    bool near = true;
    for (glm::length_t i = 0; i < N; ++i) {
        near = near && std::abs(aActual[i] - aExpected[i]) <= aTolerance;
    }
    if (near) {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure() << "(";
    for (glm::length_t i = 0; i < N; ++i) {
        failure << (i > 0 ? ", " : "") << aActual[i];
    }
    failure << ") is not within " << aTolerance << " of (";
    for (glm::length_t i = 0; i < N; ++i) {
        failure << (i > 0 ? ", " : "") << aExpected[i];
    }
    return failure << ")";
}

/// The same rotation within `aTolerance` (q and -q are one rotation): |dot| is near 1.
inline ::testing::AssertionResult SameRotation(const glm::quat& aActual, const glm::quat& aExpected,
                                               float aTolerance = NEAR_TOLERANCE) {
    const float dot = std::abs(glm::dot(aActual, aExpected));
    if (std::abs(dot - 1.0f) <= aTolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(w " << aActual.w << ", " << aActual.x << ", " << aActual.y << ", " << aActual.z
           << ") is not the rotation (w " << aExpected.w << ", " << aExpected.x << ", "
           << aExpected.y << ", " << aExpected.z << "): |dot| " << dot;
}

}  // namespace TestSupport
