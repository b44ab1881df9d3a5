// What content files may say about the splines module's types, field by field.
#include "platform/splines/SplineTypes.h"

#include <span>
#include <string>

#include "platform/render/RenderTypes.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/splines/CrossSection.h"
#include "platform/splines/Spline.h"
#include "platform/splines/SplineMeshGenerator.h"
#include "platform/splines/TrackGenerators.h"
#include "platform/splines/TrackMarkers.h"

namespace Platform {

namespace {
/// A track piece needs a curve to follow: two distinct points at least (a point repeated
/// in a row counts once, as the curve merges it).
std::string SplineProblem(const Spline& aSpline) {
    // Neighbours are compared exactly, so points that differ by the smallest amount still count as
    // two.
    const std::span<const glm::vec3> points = aSpline.ControlPoints();
    // Starts at one for a non-empty list, because the first point has no neighbour to differ from;
    // the loop then adds one per change. A, A, B gives 2 and passes, A, A, A gives 1 and is
    // reported. A, B, A gives 3, since a return to an earlier point counts again.
    std::size_t distinct = points.empty() ? 0 : 1;
    for (std::size_t i = 1; i < points.size(); ++i) {
        distinct += points[i] != points[i - 1] ? 1 : 0;
    }
    if (distinct >= 2) {
        return {};
    }
    return "a Spline needs at least two distinct control points, found " +
           std::to_string(distinct);
}
}  // namespace

// SplineProblem is attached as a check on the whole Spline rather than on the field, so it reads
// the points through ControlPoints().
void Spline::Describe(TypeBuilder<Spline>& aType) {
    aType.Name("Spline").Field("controlPoints", &Spline::_controlPoints).Check(&SplineProblem);
}

void CrossSection::Describe(TypeBuilder<CrossSection>& aType) {
    aType.Name("CrossSection")
        .Field("points", &CrossSection::points)
        .Field("closed", &CrossSection::closed);
}

// The turn range matches the clamp in SampleFramesAdaptive, and the smallest spacing lies above
// that function's own floor of 0.001, so values in these ranges are used there as given.
void SplineMeshGenerator::Describe(TypeBuilder<SplineMeshGenerator>& aType) {
    aType.Name("SplineMeshGenerator")
        .Field("maxSpacing", &SplineMeshGenerator::maxSpacing, 0.01f, 1000.0f)
        .Field("maxTurnDegrees", &SplineMeshGenerator::maxTurnDegrees, 0.1f, 90.0f)
        .Field("materials", &SplineMeshGenerator::materials);
}

// Three sides are the fewest that enclose an area, hence the lower limit.
void TubeGenerator::Describe(TypeBuilder<TubeGenerator>& aType) {
    aType.Name("TubeGenerator")
        .Inherit<SplineMeshGenerator>()
        .Field("radius", &TubeGenerator::radius)
        .Field("sides", &TubeGenerator::sides, 3, 256);
}

// The lower limit is 1 here, not 3 as for the full tube, because sides counts pieces of an open
// half circle.
void HalfTubeGenerator::Describe(TypeBuilder<HalfTubeGenerator>& aType) {
    aType.Name("HalfTubeGenerator")
        .Inherit<SplineMeshGenerator>()
        .Field("radius", &HalfTubeGenerator::radius)
        .Field("sides", &HalfTubeGenerator::sides, 1, 256);
}

// Neither field has a range; RailGenerator::Build tests the cross-section itself before sweeping
// it.
void RailGenerator::Describe(TypeBuilder<RailGenerator>& aType) {
    aType.Name("RailGenerator")
        .Inherit<SplineMeshGenerator>()
        .Field("crossSection", &RailGenerator::crossSection)
        .Field("offsets", &RailGenerator::offsets);
}

// The name given here is "InputMesh", not the C++ name Entry, so renaming the struct leaves the
// described name as it is.
void InputMeshGenerator::Entry::Describe(TypeBuilder<Entry>& aType) {
    aType.Name("InputMesh").Field("mesh", &Entry::mesh).Field("materials", &Entry::materials);
}

// The lower limit keeps spacing above zero; Build still replaces a value of zero or less with 1,
// as the field is public and code can set it directly.
void InputMeshGenerator::Describe(TypeBuilder<InputMeshGenerator>& aType) {
    aType.Name("InputMeshGenerator")
        .Inherit<SplineMeshGenerator>()
        .Field("meshes", &InputMeshGenerator::meshes)
        .Field("spacing", &InputMeshGenerator::spacing, 0.01f, 10000.0f)
        .Field("offset", &InputMeshGenerator::offset);
}

// The four marker types from here on describe a name and no fields.
void EscalatorCurve::Describe(TypeBuilder<EscalatorCurve>& aType) {
    aType.Name("EscalatorCurve");
}
void RoundedSpline::Describe(TypeBuilder<RoundedSpline>& aType) {
    aType.Name("RoundedSpline");
}
void Tube::Describe(TypeBuilder<Tube>& aType) {
    aType.Name("Tube");
}
void HalfTube::Describe(TypeBuilder<HalfTube>& aType) {
    aType.Name("HalfTube");
}

// CrossSection and the input-mesh Entry are left out because they are values held in generator
// fields, not components. SplineMeshGenerator is left out too: its Build and PieceName are pure
// virtual, so no object of it can be created.
void RegisterSplineTypes(ComponentRegistry& aRegistry) {
    aRegistry.AddComponent<Spline>()
        .AddComponent<TubeGenerator>()
        .AddComponent<HalfTubeGenerator>()
        .AddComponent<RailGenerator>()
        .AddComponent<InputMeshGenerator>()
        .AddComponent<EscalatorCurve>()
        .AddComponent<RoundedSpline>()
        .AddComponent<Tube>()
        .AddComponent<HalfTube>();
}

}  // namespace Platform
