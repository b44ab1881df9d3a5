/*
 * Tests SplineCurve against answers found independently: a dense sampling of the curve, a quarter
 * circle of known length, and straight lines worked out by hand. TF is the position along the
 * curve from 0 to 1, and the cases require it to be proportional to arc length. Random curves come
 * from generators with fixed seeds. The last case covers curves with no points, a single distinct
 * point or repeated points.
 */
#include "platform/splines/SplineCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <random>
#include <vector>

using Platform::SplineCurve;

namespace {

// Steps in x are at least 0.5, so the points advance and do not repeat. The generator is taken by
// reference, so successive calls continue its sequence and give different curves.
std::vector<glm::vec3> Wavy(int aCount, std::mt19937& aRandom) {
    // A track-like curve: mostly along x, wandering in y and z, with uneven spacing.
    std::uniform_real_distribution<float> step(0.5f, 4.0f);
    std::uniform_real_distribution<float> wobble(-2.0f, 2.0f);
    std::vector<glm::vec3> points;
    float x = 0.0f;
    for (int i = 0; i < aCount; ++i) {
        points.emplace_back(x, wobble(aRandom), 0.5f * wobble(aRandom));
        x += step(aRandom);
    }
    return points;
}

struct BruteNearest {
    glm::vec3 point;
    float distance;
    bool ambiguous;  // another part of the curve is as near, so any of them is right
};

BruteNearest BruteForce(const SplineCurve& aCurve, const glm::vec3& aPoint) {
    constexpr int STEPS = 200000;
    // One more than the number of steps, so that both TF 0 and TF 1 are sampled.
    std::vector<glm::vec3> points(STEPS + 1);
    BruteNearest best{aCurve.PointAt(0.0f), std::numeric_limits<float>::infinity(), false};
    for (int i = 0; i <= STEPS; ++i) {
        points[i] = aCurve.PointAt(static_cast<float>(i) / STEPS);
        const float distance = glm::distance(points[i], aPoint);
        if (distance < best.distance) {
            best.distance = distance;
            best.point = points[i];
        }
    }
    for (const glm::vec3& point : points) {
        if (glm::distance(point, aPoint) < best.distance + 1e-4f &&
            glm::distance(point, best.point) > 0.01f) {
            best.ambiguous = true;
        }
    }
    return best;
}

TEST(SplineCurve, NearestPointMatchesBruteForceOnRandomPoints) {
    std::mt19937 random(1234);
    for (int curveIndex = 0; curveIndex < 4; ++curveIndex) {
        // The four curves have 6, 16, 26 and 36 control points.
        const SplineCurve curve(Wavy(6 + 10 * curveIndex, random));
        const glm::vec3 start = curve.PointAt(0.0f);
        const glm::vec3 end = curve.PointAt(1.0f);
        // Queries reach 2 units past both ends in x, so that the ends of the curve also get to be
        // the nearest point.
        std::uniform_real_distribution<float> along(start.x - 2.0f, end.x + 2.0f);
        std::uniform_real_distribution<float> across(-4.0f, 4.0f);
        for (int i = 0; i < 40; ++i) {
            const glm::vec3 query(along(random), across(random), across(random));
            const auto hit = curve.NearestPoint(query);
            const auto brute = BruteForce(curve, query);
            // The reported point is on the curve at the reported TF.
            ASSERT_LT(glm::distance(curve.PointAt(hit.tf), hit.point), 1e-4f);
            // Checked from one side only: the samples are discrete, so the curve's own answer may
            // be slightly nearer than the best of them.
            ASSERT_LT(glm::distance(hit.point, query), brute.distance + 1e-4f);
            // Where two places are equally near, either is accepted, and only the distance check
            // above applies.
            if (!brute.ambiguous) {
                ASSERT_LT(glm::distance(hit.point, brute.point), 1e-3f)
                    << "curve " << curveIndex << " query " << i;
            }
        }
    }
}

TEST(SplineCurve, PassesThroughItsControlPointsFromEndToEnd) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 2, 0}, {4, 2, 1}, {6, -1, 0}};
    const SplineCurve curve(points);
    EXPECT_LT(glm::distance(curve.PointAt(0.0f), points.front()), 1e-5f);
    EXPECT_LT(glm::distance(curve.PointAt(1.0f), points.back()), 1e-5f);
    // Lies below the range of TF, so the first control point passes the strict comparison at TF 0.
    float previousTF = -1.0f;
    for (const glm::vec3& point : points) {
        const auto hit = curve.NearestPoint(point);
        EXPECT_LT(glm::distance(hit.point, point), 1e-4f);
        EXPECT_GT(hit.tf, previousTF);  // control points come in order along TF
        previousTF = hit.tf;
    }
    // TF outside [0, 1] clamps to the ends.
    EXPECT_EQ(curve.PointAt(-1.0f), curve.PointAt(0.0f));
    EXPECT_EQ(curve.PointAt(2.0f), curve.PointAt(1.0f));
}

TEST(SplineCurve, TFIsProportionalToArcLength) {
    // Control points bunched at one end: a parameter-uniform curve would crawl there.
    const SplineCurve curve(
        std::vector<glm::vec3>{{0, 0, 0}, {0.2f, 0.1f, 0}, {0.5f, 0.1f, 0}, {8, 3, 0}, {10, 0, 0}});
    constexpr int STEPS = 100;
    float total = 0.0f;
    std::vector<float> chords;
    for (int i = 0; i < STEPS; ++i) {
        // Equal steps in TF should give equal chords, each about a hundredth of the length.
        chords.push_back(glm::distance(curve.PointAt(static_cast<float>(i) / STEPS),
                                       curve.PointAt(static_cast<float>(i + 1) / STEPS)));
        total += chords.back();
    }
    // Chords cut slightly across the bends, so the sum may differ from the length by 0.1 percent.
    EXPECT_NEAR(total, curve.Length(), curve.Length() * 1e-3f);
    for (float chord : chords) {
        // Allows 2 percent per chord, as one lying across a tight bend is shorter than its arc.
        EXPECT_NEAR(chord, curve.Length() / STEPS, curve.Length() / STEPS * 0.02f);
    }
}

TEST(SplineCurve, LengthOfAQuarterCircle) {
    std::vector<glm::vec3> points;
    const float radius = 5.0f;
    // Nine points, 11.25 degrees apart, from 0 to 90 degrees.
    for (int i = 0; i <= 8; ++i) {
        const float angle = glm::half_pi<float>() * static_cast<float>(i) / 8.0f;
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
    }
    const SplineCurve curve(points);
    // A quarter of the circumference: about 1.5708 * 5 = 7.854.
    EXPECT_NEAR(curve.Length(), glm::half_pi<float>() * radius, 0.01f);
    // Half-way along is the 45 degree point.
    const glm::vec3 middle = curve.PointAt(0.5f);
    EXPECT_NEAR(middle.x, middle.y, 1e-3f);
    EXPECT_NEAR(glm::length(middle), radius, 1e-3f);
}

TEST(SplineCurve, TangentFollowsTheDirectionOfTravel) {
    std::mt19937 random(99);
    const SplineCurve curve(Wavy(12, random));
    // Leaves out both ends, so that the samples 1e-3 to either side stay within [0, 1]. The first
    // uses TF 0.019 and 0.021 around 0.02.
    for (int i = 1; i < 50; ++i) {
        const float tf = static_cast<float>(i) / 50.0f;
        const glm::vec3 tangent = curve.TangentAt(tf);
        const glm::vec3 ahead =
            glm::normalize(curve.PointAt(tf + 1e-3f) - curve.PointAt(tf - 1e-3f));
        EXPECT_NEAR(glm::length(tangent), 1.0f, 1e-5f);
        // A dot product of 0.999 between unit vectors allows an angle of about 2.6 degrees.
        EXPECT_GT(glm::dot(tangent, ahead), 0.999f) << "tf " << tf;
    }
}

TEST(SplineCurve, DegenerateCurves) {
    // A curve without points still answers: length 0, the origin for a position and TF 0 for the
    // nearest point.
    const SplineCurve empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.Length(), 0.0f);
    EXPECT_EQ(empty.PointAt(0.5f), glm::vec3(0.0f));
    EXPECT_EQ(empty.NearestPoint({1, 2, 3}).tf, 0.0f);

    // Repeated points collapse to one: a curve that is a single point.
    const SplineCurve single(std::vector<glm::vec3>{{1, 2, 3}, {1, 2, 3}});
    EXPECT_EQ(single.Length(), 0.0f);
    EXPECT_EQ(single.NearestPoint({5, 5, 5}).point, glm::vec3(1, 2, 3));
    // A single point has no direction, so the tangent is the zero vector and not a unit one;
    // callers cannot count on length 1 here.
    EXPECT_EQ(single.TangentAt(0.3f), glm::vec3(0.0f));

    // Two points make a straight segment; a duplicate in the middle changes nothing.
    const SplineCurve line(std::vector<glm::vec3>{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    EXPECT_NEAR(line.Length(), 4.0f, 1e-4f);
    const auto hit = line.NearestPoint({1, 3, 0});
    // The query lies above x = 1 on a line of length 4, so TF is 1 / 4 = 0.25.
    EXPECT_NEAR(hit.tf, 0.25f, 1e-4f);
    EXPECT_LT(glm::distance(hit.point, glm::vec3(1, 0, 0)), 1e-4f);
    // Beyond the end, the end is nearest.
    EXPECT_NEAR(line.NearestPoint({9, 1, 0}).tf, 1.0f, 1e-6f);
}

}  // namespace
