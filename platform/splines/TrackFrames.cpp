#include "platform/splines/TrackFrames.h"

#include <algorithm>
#include <cmath>

#include "platform/splines/SplineCurve.h"

namespace Platform {

namespace {

glm::vec3 Reflect(const glm::vec3& aVector, const glm::vec3& aAxis, float aAxisSquared) {
    return aVector - (2.0f / aAxisSquared) * glm::dot(aAxis, aVector) * aAxis;
}

glm::vec3 StartUp(const glm::vec3& aForward) {
    glm::vec3 up = glm::vec3(0, 1, 0) - aForward * aForward.y;
    if (glm::dot(up, up) < 1e-6f) {
        up = glm::vec3(0, 0, 1) - aForward * aForward.z;
    }
    return glm::normalize(up);
}

}  // namespace

std::vector<TrackFrame> SampleFrames(const SplineCurve& aCurve, float aSpacing) {
    std::vector<TrackFrame> frames;
    if (aCurve.Length() <= 0.0f) {
        return frames;
    }
    const float spacing = std::max(aSpacing, 1e-3f);
    const int steps = std::max(1, static_cast<int>(std::ceil(aCurve.Length() / spacing)));
    frames.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        TrackFrame frame;
        frame.tf = static_cast<float>(i) / static_cast<float>(steps);
        frame.distance = frame.tf * aCurve.Length();
        frame.position = aCurve.PointAt(frame.tf);
        frame.forward = aCurve.TangentAt(frame.tf);
        if (frames.empty()) {
            frame.up = StartUp(frame.forward);
        } else {
            // Double reflection: carries the previous up along without twisting.
            const TrackFrame& previous = frames.back();
            const glm::vec3 step = frame.position - previous.position;
            const float stepSquared = glm::dot(step, step);
            glm::vec3 up = previous.up;
            glm::vec3 forward = previous.forward;
            if (stepSquared > 1e-12f) {
                up = Reflect(up, step, stepSquared);
                forward = Reflect(forward, step, stepSquared);
            }
            const glm::vec3 turn = frame.forward - forward;
            const float turnSquared = glm::dot(turn, turn);
            if (turnSquared > 1e-12f) {
                up = Reflect(up, turn, turnSquared);
            }
            // Keep it exactly perpendicular and unit despite rounding.
            up -= frame.forward * glm::dot(up, frame.forward);
            frame.up = glm::dot(up, up) > 1e-12f ? glm::normalize(up) : previous.up;
        }
        frame.right = glm::normalize(glm::cross(frame.up, frame.forward));
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace Platform
