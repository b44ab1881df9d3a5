/*
 * Turns control points into a smooth curve of cubic pieces and answers point, tangent and
 * nearest-point queries on it. Build fits one cubic per pair of neighbouring points and samples
 * them all into one table of positions with running arc length. ParamAt and TFAt use that table to
 * go between TF, the share of the total length, and a segment with its local u. NearestPoint
 * narrows the search with segment boxes and sample chords before refining on the exact cubic. All
 * queries read what the last Build left.
 */
#include "platform/splines/SplineCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

// Sampling density: enough that the polyline stays within about a millimetre of the
// curve on track-sized segments, bounded so long splines stay cheap.
constexpr int MIN_SAMPLES = 16;
constexpr int MAX_SAMPLES = 64;
constexpr float SAMPLE_SPACING = 0.1f;
constexpr int REFINE_ITERATIONS = 24;

// The lower limit keeps the divisions by knot steps in Build away from zero.
float KnotStep(const glm::vec3& aFrom, const glm::vec3& aTo) {
    // Centripetal parameterisation: the square root of the chord length.
    return std::max(std::sqrt(glm::distance(aFrom, aTo)), 1e-6f);
}

// On each axis at most one of the two differences is positive, and inside the box neither is,
// giving 0. For a box from 0 to 1 on each axis, the point (3, 0.5, -2) is (2, 0, 2) outside, so
// the result is 8.
float SquaredDistanceToBox(const glm::vec3& aPoint, const glm::vec3& aMin, const glm::vec3& aMax) {
    const glm::vec3 outside = glm::max(glm::max(aMin - aPoint, aPoint - aMax), glm::vec3(0.0f));
    return glm::dot(outside, outside);
}

float SquaredDistanceToChord(const glm::vec3& aPoint, const glm::vec3& aFrom,
                             const glm::vec3& aTo) {
    const glm::vec3 chord = aTo - aFrom;
    const float lengthSquared = glm::dot(chord, chord);
    // Clamping t makes the ends count as nearest for points beyond them: for a chord from (0,0,0)
    // to (10,0,0) and the point (12,3,0), t is 1.2, becomes 1, and the result is 4 + 9 = 13. A
    // chord of no length is treated as its start point.
    float t = lengthSquared > 0.0f ? glm::dot(aPoint - aFrom, chord) / lengthSquared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 offset = aFrom + chord * t - aPoint;
    return glm::dot(offset, offset);
}

}  // namespace

void SplineCurve::Build(std::span<const glm::vec3> aControlPoints) {
    _points.clear();
    _segments.clear();
    _samples.clear();
    _length = 0.0f;
    _chordError = 0.0f;
    for (const glm::vec3& point : aControlPoints) {
        // Repeated points are dropped, since a segment between them would have no length or
        // direction. The later indices therefore count the kept points, not those passed in.
        if (_points.empty() || glm::distance(_points.back(), point) > 1e-6f) {
            _points.push_back(point);
        }
    }
    // With fewer than two distinct points there are no segments or samples; the public queries
    // test for that before they touch the tables.
    if (_points.size() < 2) {
        return;
    }

    const std::size_t count = _points.size();
    float longestChord = 0.0f;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        longestChord = std::max(longestChord, glm::distance(_points[i], _points[i + 1]));
    }
    // One count serves all segments, set by the longest chord: 3 units give 30 samples, 1 unit is
    // raised to 16 and 10 units are held to 64. The equal count lets ParamAt find a segment by
    // plain division.
    _samplesPerSegment = std::clamp(static_cast<int>(std::ceil(longestChord / SAMPLE_SPACING)),
                                    MIN_SAMPLES, MAX_SAMPLES);

    for (std::size_t i = 0; i + 1 < count; ++i) {
        const glm::vec3 p1 = _points[i];
        const glm::vec3 p2 = _points[i + 1];
        // Phantom end points mirror the neighbour, so the ends leave straight.
        const glm::vec3 p0 = i > 0 ? _points[i - 1] : 2.0f * p1 - p2;
        const glm::vec3 p3 = i + 2 < count ? _points[i + 2] : 2.0f * p2 - p1;
        const float d01 = KnotStep(p0, p1);
        const float d12 = KnotStep(p1, p2);
        const float d23 = KnotStep(p2, p3);
        // Hermite tangents of the centripetal Catmull-Rom piece, scaled to u in [0, 1].
        const glm::vec3 m1 = d12 * ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12);
        const glm::vec3 m2 = d12 * ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23);
        Segment segment;
        // Coefficients of a u^3 + b u^2 + c u + d. At u = 0 this is p1 with slope m1, and at u = 1
        // the terms add up to p2 with slope m2, so neighbouring pieces meet at the shared control
        // point.
        segment.a = 2.0f * p1 - 2.0f * p2 + m1 + m2;
        segment.b = -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2;
        segment.c = m1;
        segment.d = p1;
        _segments.push_back(segment);
    }

    const float step = 1.0f / static_cast<float>(_samplesPerSegment);
    for (std::size_t s = 0; s < _segments.size(); ++s) {
        Segment& segment = _segments[s];
        segment.firstSample = static_cast<int>(_samples.size());
        segment.boundsMin = segment.boundsMax = segment.d;
        // Samples run from u = 0 up to but not including 1, because a segment's end is the first
        // sample of the next one. The closing sample after the loops supplies the very last end,
        // which makes segments times samples plus one in all.
        for (int j = 0; j < _samplesPerSegment; ++j) {
            const float u = static_cast<float>(j) * step;
            const glm::vec3 position = segment.At(u);
            if (!_samples.empty()) {
                _length += glm::distance(_samples.back().position, position);
            }
            _samples.push_back({position, _length});
            const glm::vec3 next = segment.At(u + step);
            const glm::vec3 middle = segment.At(u + 0.5f * step);
            // Tracks the largest gap between the curve and its chord, measured at the middle of
            // each interval. NearestPoint uses it to decide which chords can be left out.
            _chordError = std::max(_chordError, glm::distance(middle, 0.5f * (position + next)));
            segment.boundsMin = glm::min(glm::min(segment.boundsMin, position), next);
            segment.boundsMax = glm::max(glm::max(segment.boundsMax, position), next);
        }
    }
    const glm::vec3 end = _points.back();
    _length += glm::distance(_samples.back().position, end);
    _samples.push_back({end, _length});
    // The sagitta at an interval's middle bounds its deviation closely; keep a margin.
    _chordError *= 1.5f;
    // The boxes were built from samples only, and the curve can bulge past them between samples.
    // Without this margin NearestPoint could skip the segment that holds the answer.
    for (Segment& segment : _segments) {
        segment.boundsMin -= glm::vec3(_chordError);
        segment.boundsMax += glm::vec3(_chordError);
    }
}

// Needs at least one segment, which the callers check. It finds the sample interval holding the
// distance and interpolates linearly inside it.
SplineCurve::Param SplineCurve::ParamAt(float aTF) const {
    const float distance = std::clamp(aTF, 0.0f, 1.0f) * _length;
    // First sample beyond the distance; the one before it starts the interval.
    auto it = std::upper_bound(
        _samples.begin(), _samples.end(), distance,
        [](float aValue, const Sample& aSample) { return aValue < aSample.distance; });
    int index = static_cast<int>(it - _samples.begin()) - 1;
    // At TF 1 the search runs off the end; stepping back to the last interval gives a fraction of
    // 1 and so u = 1 on the last segment.
    index = std::clamp(index, 0, static_cast<int>(_samples.size()) - 2);
    const float span = _samples[index + 1].distance - _samples[index].distance;
    const float fraction =
        span > 0.0f ? std::clamp((distance - _samples[index].distance) / span, 0.0f, 1.0f) : 0.0f;
    Param param;
    // With 16 samples per segment, index 20 and fraction 0.5 give segment 1 and u = 4.5 / 16 =
    // 0.28125.
    param.segment = index / _samplesPerSegment;
    param.u = (static_cast<float>(index % _samplesPerSegment) + fraction) /
              static_cast<float>(_samplesPerSegment);
    return param;
}

// The reverse of ParamAt, using the same linear interpolation so that the two agree.
float SplineCurve::TFAt(const Param& aParam) const {
    const float scaled = aParam.u * static_cast<float>(_samplesPerSegment);
    // For u = 1 this stays on the last interval with a fraction of 1, so index + 1 remains within
    // the samples, thanks to the closing one.
    const int local = std::clamp(static_cast<int>(scaled), 0, _samplesPerSegment - 1);
    const int index = _segments[aParam.segment].firstSample + local;
    const float fraction = scaled - static_cast<float>(local);
    const float distance = _samples[index].distance +
                           (_samples[index + 1].distance - _samples[index].distance) * fraction;
    return _length > 0.0f ? std::clamp(distance / _length, 0.0f, 1.0f) : 0.0f;
}

glm::vec3 SplineCurve::PointAt(float aTF) const {
    if (_segments.empty()) {
        // A curve built from a single point answers with that point for every TF, and an empty one
        // with the origin.
        return _points.empty() ? glm::vec3(0.0f) : _points.front();
    }
    const Param param = ParamAt(aTF);
    return _segments[param.segment].At(param.u);
}

glm::vec3 SplineCurve::TangentAt(float aTF) const {
    if (_segments.empty()) {
        return glm::vec3(0.0f);
    }
    const Param param = ParamAt(aTF);
    const glm::vec3 derivative = _segments[param.segment].Derivative(param.u);
    const float length = glm::length(derivative);
    if (length > 1e-9f) {
        return derivative / length;
    }
    // A zero derivative only happens at a sharp turn; the chord direction serves there.
    return glm::normalize(_segments[param.segment].At(std::min(param.u + 1e-3f, 1.0f)) -
                          _segments[param.segment].At(std::max(param.u - 1e-3f, 0.0f)));
}

SplineCurve::Param SplineCurve::RefineInSegment(int aSegment, int aSampleIndex,
                                                const glm::vec3& aPoint) const {
    // Root of g(u) = (C(u) - p) . C'(u) over the interval and its neighbours, by Newton
    // steps kept inside a shrinking bisection bracket. Working on g rather than on the
    // squared distance keeps full precision far from the curve, where the distance is
    // flat to float accuracy.
    const Segment& segment = _segments[aSegment];
    const float step = 1.0f / static_cast<float>(_samplesPerSegment);
    // The bracket reaches one interval to either side, as the nearest point on the curve may lie
    // just outside the interval whose chord was nearest. With 16 samples, index 4 searches u from
    // 3/16 to 6/16.
    float low = std::max(0.0f, (static_cast<float>(aSampleIndex) - 1.0f) * step);
    float high = std::min(1.0f, (static_cast<float>(aSampleIndex) + 2.0f) * step);
    auto slope = [&](float aU) {
        return glm::dot(segment.At(aU) - aPoint, segment.Derivative(aU));
    };
    if (slope(low) >= 0.0f) {
        return {aSegment, low};  // moving away from the point from the bracket's start on
    }
    // The curve is still approaching the point at the bracket's end, so that end is taken.
    if (slope(high) <= 0.0f) {
        return {aSegment, high};
    }
    float u = 0.5f * (low + high);
    for (int i = 0; i < REFINE_ITERATIONS; ++i) {
        const glm::vec3 offset = segment.At(u) - aPoint;
        const glm::vec3 first = segment.Derivative(u);
        const glm::vec3 second = 6.0f * segment.a * u + 2.0f * segment.b;
        const float g = glm::dot(offset, first);
        // A negative g means the distance is still falling at u, so the minimum lies ahead and the
        // lower bound moves up; otherwise the upper bound comes down.
        if (g < 0.0f) {
            low = u;
        } else {
            high = u;
        }
        const float gPrime = glm::dot(first, first) + glm::dot(offset, second);
        // A Newton step heads for a minimum only where g is rising; elsewhere the bracket is
        // halved.
        float next = gPrime > 0.0f ? u - g / gPrime : 0.5f * (low + high);
        // Written as a negation so that a step that is not a number also falls back to the middle
        // of the bracket.
        if (!(next > low && next < high)) {
            next = 0.5f * (low + high);
        }
        if (std::abs(next - u) < 1e-7f) {
            u = next;
            break;
        }
        u = next;
    }
    return {aSegment, u};
}

SplineHit SplineCurve::NearestPoint(const glm::vec3& aPoint) const {
    if (_segments.empty()) {
        return {0.0f, PointAt(0.0f)};
    }
    // Visit segments nearest box first; a segment whose box is farther than the best
    // distance so far cannot hold the answer.
    constexpr int STACK_SEGMENTS = 64;
    const int segmentCount = static_cast<int>(_segments.size());
    std::array<std::pair<float, int>, STACK_SEGMENTS> stackOrder;
    std::vector<std::pair<float, int>> heapOrder;
    std::pair<float, int>* order = stackOrder.data();
    // Up to 64 segments are ordered on the stack, so that common queries allocate nothing.
    if (segmentCount > STACK_SEGMENTS) {
        heapOrder.resize(static_cast<std::size_t>(segmentCount));
        order = heapOrder.data();
    }
    for (int s = 0; s < segmentCount; ++s) {
        order[s] = {SquaredDistanceToBox(aPoint, _segments[s].boundsMin, _segments[s].boundsMax),
                    s};
    }
    std::sort(order, order + segmentCount);

    float bestCost = std::numeric_limits<float>::infinity();
    Param bestParam;
    for (int k = 0; k < segmentCount; ++k) {
        const auto [boxCost, s] = order[k];
        // Both values are squared distances, and the order is ascending, so every segment after
        // this one is out as well.
        if (boxCost > bestCost) {
            break;
        }
        const int first = _segments[s].firstSample;
        // Distances to each chord of the segment; the curve lies within _chordError.
        std::array<float, MAX_SAMPLES> chordDistance;
        float nearestChord = std::numeric_limits<float>::infinity();
        for (int j = 0; j < _samplesPerSegment; ++j) {
            chordDistance[j] = std::sqrt(SquaredDistanceToChord(
                aPoint, _samples[first + j].position, _samples[first + j + 1].position));
            nearestChord = std::min(nearestChord, chordDistance[j]);
        }
        const float bestDistance = std::sqrt(bestCost);
        // The curve near the closest chord is at most nearestChord + _chordError away, so a chord
        // more than twice the error behind it cannot win; nor can one farther than the best so far
        // plus the error. With an error of 0.01, a nearest chord at 5.00 sets the limit to 5.02,
        // but a best distance of 4.90 lowers it to 4.91 and this segment is not refined at all.
        const float limit = std::min(nearestChord + 2.0f * _chordError, bestDistance + _chordError);
        for (int j = 0; j < _samplesPerSegment; ++j) {
            if (chordDistance[j] > limit) {
                continue;
            }
            const Param candidate = RefineInSegment(s, j, aPoint);
            const glm::vec3 offset = _segments[s].At(candidate.u) - aPoint;
            const float candidateCost = glm::dot(offset, offset);
            // Costs are measured on the cubic itself, not on the chords. On a tie the candidate
            // found first is kept.
            if (candidateCost < bestCost) {
                bestCost = candidateCost;
                bestParam = candidate;
            }
        }
    }
    return {TFAt(bestParam), _segments[bestParam.segment].At(bestParam.u)};
}

}  // namespace Platform
