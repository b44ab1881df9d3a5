#pragma once

namespace Platform {

class ComponentRegistry;

/// Adds the splines module's components ("Spline", "TubeGenerator", "HalfTubeGenerator",
/// "RailGenerator", "InputMeshGenerator", and the markers "EscalatorCurve",
/// "RoundedSpline", "Tube", "HalfTube") so level files can describe tracks.
void RegisterSplineTypes(ComponentRegistry& aRegistry);

}  // namespace Platform
