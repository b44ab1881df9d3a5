/*
 * Turns a curve into the list of moving frames that track geometry is swept along. Both samplers
 * pick TF values from 0 to 1 and pass them to AppendFrame, which carries the up vector over from
 * the last frame in the list. Frames must therefore be appended in order along the curve. One
 * sampler uses even steps, the other tests fine steps against a spacing and a turn limit.
 */
#include "platform/splines/TrackFrames.h"

#include <algorithm>
#include <cmath>

#include "platform/splines/SplineCurve.h"

namespace Platform {

namespace {

// Mirrors the vector in the plane across aAxis. The axis need not be unit length, but its squared
// length must not be zero. With (1, 1, 0) and axis (2, 0, 0), squared length 4, the result is (-1,
// 1, 0).
glm::vec3 Reflect(const glm::vec3& aVector, const glm::vec3& aAxis, float aAxisSquared) {
    return aVector - (2.0f / aAxisSquared) * glm::dot(aAxis, aVector) * aAxis;
}

glm::vec3 StartUp(const glm::vec3& aForward) {
    // Removes the part of +y that lies along the unit forward, leaving a squared length of 1 - y².
    // Near vertical that is almost zero and cannot be normalised, so +z takes over.
    glm::vec3 up = glm::vec3(0, 1, 0) - aForward * aForward.y;
    if (glm::dot(up, up) < 1e-6f) {
        up = glm::vec3(0, 0, 1) - aForward * aForward.z;
    }
    return glm::normalize(up);
}

// Appends the frame at `aTF`, carrying the previous frame's up along by double
// reflection so the frames do not twist.
void AppendFrame(const SplineCurve& aCurve, float aTF, std::vector<TrackFrame>& aFrames) {
    TrackFrame frame;
    frame.tf = aTF;
    // Holds because TF is proportional to arc length: TF 0.25 on a curve of length 40 is distance
    // 10.
    frame.distance = aTF * aCurve.Length();
    frame.position = aCurve.PointAt(aTF);
    frame.forward = aCurve.TangentAt(aTF);
    if (aFrames.empty()) {
        frame.up = StartUp(frame.forward);
    } else {
        const TrackFrame& previous = aFrames.back();
        const glm::vec3 step = frame.position - previous.position;
        const float stepSquared = glm::dot(step, step);
        glm::vec3 up = previous.up;
        glm::vec3 forward = previous.forward;
        // Coincident positions give no mirror axis, and dividing by their squared length would
        // blow up.
        if (stepSquared > 1e-12f) {
            up = Reflect(up, step, stepSquared);
            forward = Reflect(forward, step, stepSquared);
        }
        // The second mirror takes the reflected forward onto the new one. On a straight stretch
        // the first mirror flips forward to its opposite, this one flips it back, and up comes
        // through unchanged.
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
    aFrames.push_back(frame);
}

// However long the curve, it is walked in at most this many steps.
constexpr int MAX_STEPS = 100000;

/// ceil(aSteps) in 1..MAX_STEPS, clamped before it becomes an int.
int StepCount(float aSteps) {
    // Clamping first matters because converting a float too large for int is undefined.
    return static_cast<int>(std::ceil(std::clamp(aSteps, 1.0f, static_cast<float>(MAX_STEPS))));
}

}  // namespace

std::vector<TrackFrame> SampleFrames(const SplineCurve& aCurve, float aSpacing) {
    std::vector<TrackFrame> frames;
    // Written as a negated test so that a NaN length is refused as well.
    if (!(aCurve.Length() > 0.0f) || !std::isfinite(aCurve.Length())) {
        return frames;
    }
    const float spacing = std::max(aSpacing, 1e-3f);
    // Rounding up makes the real step at most the spacing asked for, short of the cap: length 10
    // at spacing 3 gives 4 steps of 2.5.
    const int steps = StepCount(aCurve.Length() / spacing);
    frames.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        AppendFrame(aCurve, static_cast<float>(i) / static_cast<float>(steps), frames);
    }
    return frames;
}

std::vector<TrackFrame> SampleFramesAdaptive(const SplineCurve& aCurve, float aMaxSpacing,
                                             float aMaxTurnDegrees) {
    std::vector<TrackFrame> frames;
    if (!(aCurve.Length() > 0.0f) || !std::isfinite(aCurve.Length())) {
        return frames;
    }
    const float maxSpacing = std::max(aMaxSpacing, 1e-3f);
    // Compared as cosines to avoid an acos per step; a larger angle has a smaller cosine over the
    // clamped range.
    const float minCos = std::cos(glm::radians(std::clamp(aMaxTurnDegrees, 0.1f, 90.0f)));
    // Walk in fine steps; place a frame at the last step that kept both limits.
    constexpr float FINE_STEP = 0.05f;
    const float fine = std::min(FINE_STEP, maxSpacing);
    const int steps = StepCount(aCurve.Length() / fine);
    AppendFrame(aCurve, 0.0f, frames);
    float previousTF = 0.0f;
    for (int i = 1; i < steps; ++i) {
        const float tf = static_cast<float>(i) / static_cast<float>(steps);
        // Fetched anew on each pass, as AppendFrame may move the vector's storage and leave this
        // reference dangling.
        const TrackFrame& last = frames.back();
        const bool turned = glm::dot(aCurve.TangentAt(tf), last.forward) < minCos;
        const bool far = tf * aCurve.Length() - last.distance > maxSpacing;
        if (turned || far) {
            // If the very first step after a frame breaks a limit, previousTF is that frame's own
            // place, so tf is used to avoid a duplicate.
            AppendFrame(aCurve, previousTF > last.tf ? previousTF : tf, frames);
        }
        previousTF = tf;
    }
    // The loop stops before the last step, so the end frame is added once, at exactly 1.
    AppendFrame(aCurve, 1.0f, frames);
    return frames;
}

}  // namespace Platform
