/*
 * Keeps the curve in step with the control points and converts queries between world space and the
 * spline's own space.
 */
#include "platform/splines/Spline.h"

#include <cmath>
#include <string>

#include "platform/base/Diagnostics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

bool Spline::ControlPoints(std::vector<glm::vec3> aPoints) {
    // All points are checked before anything is stored, so a refusal leaves points, curve and
    // change count as they were.
    for (std::size_t i = 0; i < aPoints.size(); ++i) {
        const glm::vec3& point = aPoints[i];
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
            Diagnostics::Error("Spline: control point " + std::to_string(i) +
                               " is not a finite number; the spline keeps its shape");
            return false;
        }
    }
    _controlPoints = std::move(aPoints);
    _curve.Build(_controlPoints);
    ++_changeCount;
    return true;
}

void Spline::Awake() {
    // Content files fill the points directly; the setter path has built the curve already.
    if (_curve.IsEmpty() && !_controlPoints.empty()) {
        _curve.Build(_controlPoints);
        // Counted as a change too, so that a generator watching the count notices the curve built
        // here.
        ++_changeCount;
    }
}

glm::vec3 Spline::InterpolateWorld(float aTF) const {
    return Transform().TransformPoint(Interpolate(aTF));
}

SplineHit Spline::GetNearestPointWorld(const glm::vec3& aWorldPoint) const {
    // The search runs in the spline's own space; only the point is converted back, as TF is the
    // same in both.
    SplineHit hit = GetNearestPoint(Transform().InverseTransformPoint(aWorldPoint));
    hit.point = Transform().TransformPoint(hit.point);
    return hit;
}

}  // namespace Platform
