#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace Platform {

/// Result of a nearest-point query: the relative position along the curve and the point.
struct SplineHit {
    float tf = 0.0f;
    glm::vec3 point{0.0f};
};

/// A smooth open curve through its control points: centripetal Catmull-Rom (no cusps or
/// self-loops between close points), with end tangents from mirrored phantom points.
///
/// Positions along the curve are given as TF in [0, 1], proportional to arc length
/// (0.5 is half-way along the curve), so speeds and spacings read the same on every
/// segment. Arc length is tabulated from dense samples; between samples the mapping is
/// linear, and `PointAt(NearestPoint(p).tf)` gives back the point found.
class SplineCurve {
public:
    SplineCurve() = default;
    explicit SplineCurve(std::span<const glm::vec3> aControlPoints) { Build(aControlPoints); }

    /// Rebuilds from new control points. Consecutive duplicates are merged; fewer than
    /// two distinct points make a degenerate curve (a single point, length 0).
    void Build(std::span<const glm::vec3> aControlPoints);

    [[nodiscard]] bool IsEmpty() const { return _points.empty(); }
    [[nodiscard]] float Length() const { return _length; }
    [[nodiscard]] int SegmentCount() const { return static_cast<int>(_segments.size()); }

    /// Point at TF (clamped to [0, 1]).
    [[nodiscard]] glm::vec3 PointAt(float aTF) const;
    /// Unit tangent (direction of travel) at TF, from the curve's derivative.
    [[nodiscard]] glm::vec3 TangentAt(float aTF) const;
    /// Nearest curve point to `aPoint`, within 1e-4 of the true nearest point.
    [[nodiscard]] SplineHit NearestPoint(const glm::vec3& aPoint) const;

private:
    // One cubic piece C(u) = ((a u + b) u + c) u + d for u in [0, 1].
    struct Segment {
        glm::vec3 a, b, c, d;
        glm::vec3 boundsMin, boundsMax;  // of its samples, widened by the chord error
        int firstSample = 0;             // index into _samples of u = 0
        [[nodiscard]] glm::vec3 At(float aU) const { return ((a * aU + b) * aU + c) * aU + d; }
        [[nodiscard]] glm::vec3 Derivative(float aU) const {
            return (3.0f * a * aU + 2.0f * b) * aU + c;
        }
    };
    struct Sample {
        glm::vec3 position;
        float distance;  // arc length from the start
    };

    // Curve parameter: segment index and local u.
    struct Param {
        int segment = 0;
        float u = 0.0f;
    };
    [[nodiscard]] Param ParamAt(float aTF) const;
    [[nodiscard]] float TFAt(const Param& aParam) const;
    [[nodiscard]] Param RefineInSegment(int aSegment, int aSampleIndex,
                                        const glm::vec3& aPoint) const;

    std::vector<glm::vec3> _points;
    std::vector<Segment> _segments;
    std::vector<Sample> _samples;  // _samplesPerSegment per segment, then the end point
    int _samplesPerSegment = 1;
    float _length = 0.0f;
    float _chordError = 0.0f;  // largest distance from the sample polyline to the curve
};

}  // namespace Platform
