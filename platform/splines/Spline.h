#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/splines/SplineCurve.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// A track spline: control points in the spline's own space (its object's local
/// coordinates) and the smooth curve through them (see `SplineCurve`). Queries take and
/// give points in that own space; callers place them in the world with the transform.
///
/// Every change of the control points bumps `ChangeCount`, which generators watch to
/// rebuild their meshes.
class Spline : public Component {
public:
    [[nodiscard]] std::span<const glm::vec3> ControlPoints() const { return _controlPoints; }
    /// Replaces the control points. Points that are not finite are refused with an
    /// error and the spline keeps its previous shape; returns whether it took them.
    bool ControlPoints(std::vector<glm::vec3> aPoints);
    [[nodiscard]] std::uint64_t ChangeCount() const { return _changeCount; }

    /// Arc length in the spline's own space.
    [[nodiscard]] float Length() const { return _curve.Length(); }
    /// Point at TF in [0, 1] (0 the start, 1 the end; proportional to arc length).
    [[nodiscard]] glm::vec3 Interpolate(float aTF) const { return _curve.PointAt(aTF); }
    /// Unit tangent at TF in the spline's own space, straight from the curve's
    /// derivative (no sampling), cheap enough for every physics step.
    [[nodiscard]] glm::vec3 GetTangentFast(float aTF) const { return _curve.TangentAt(aTF); }
    /// Nearest spline point to `aLocalPoint` (own space): its TF and the point.
    [[nodiscard]] SplineHit GetNearestPoint(const glm::vec3& aLocalPoint) const {
        return _curve.NearestPoint(aLocalPoint);
    }
    [[nodiscard]] const SplineCurve& Curve() const { return _curve; }

    /// World-space helpers over the object's transform.
    [[nodiscard]] glm::vec3 InterpolateWorld(float aTF) const;
    [[nodiscard]] SplineHit GetNearestPointWorld(const glm::vec3& aWorldPoint) const;

    /// Builds the curve of control points read from a content file.
    void Awake() override;
    static void Describe(TypeBuilder<Spline>& aType);

private:
    std::vector<glm::vec3> _controlPoints;
    SplineCurve _curve;
    std::uint64_t _changeCount = 0;
};

}  // namespace Platform
