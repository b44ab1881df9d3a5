#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Platform {

class SplineCurve;

/// One place along a spline with its moving frame: `forward` the unit tangent, `up` and
/// `right` = up x forward across it (as an object's +z, +y and +x), `distance` the arc
/// length from the start.
struct TrackFrame {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    float distance = 0.0f;
    float tf = 0.0f;
};

/// Frames every `aSpacing` of arc length from start to end (both included), in the
/// curve's own space. The frames are rotation-minimising (double reflection), so a
/// cross-section swept along them does not twist; the first `up` is the space's +y made
/// perpendicular to the tangent (+z when the curve starts vertically). A curve shorter
/// than one step still gives its two ends; an empty or single-point curve gives none. At
/// most 100,000 steps: a longer curve gets wider ones.
[[nodiscard]] std::vector<TrackFrame> SampleFrames(const SplineCurve& aCurve, float aSpacing);

/// Frames as sparse as the shape allows, with the same frame rules: consecutive frames
/// at most `aMaxSpacing` apart and turning at most `aMaxTurnDegrees` between them, so
/// straight stretches get few rings and bends many.
[[nodiscard]] std::vector<TrackFrame> SampleFramesAdaptive(const SplineCurve& aCurve,
                                                           float aMaxSpacing,
                                                           float aMaxTurnDegrees);

}  // namespace Platform
