/*
 * Ties the names used in content files to the members of the test types, so that the reader can
 * fill them from JSON and name them in its messages. RegisterContentTestTypes enters the
 * components and settings assets in the registry; Step and Mode are reached through the fields
 * that use them.
 */
#include "ContentTypes.h"

namespace ContentTest {

void DescribeEnum(Platform::EnumNames<Mode>& aNames) {
    // Messages about a wrong value list these names in this order: (Idle, Spin, Wobble).
    aNames.Type("Mode")
        .Value("Idle", Mode::Idle)
        .Value("Spin", Mode::Spin)
        .Value("Wobble", Mode::Wobble);
}

void Step::Describe(Platform::TypeBuilder<Step>& aType) {
    aType.Name("Step").Field("mode", &Step::mode).Field("priority", &Step::priority);
}

void Palette::Describe(Platform::TypeBuilder<Palette>& aType) {
    aType.Name("Palette")
        .Colour("fluidColor", &Palette::fluidColor)
        .Field("gemSpriteName", &Palette::gemSpriteName);
}

void Tuning::Describe(Platform::TypeBuilder<Tuning>& aType) {
    aType.Name("Tuning")
        .Field("isHideUI", &Tuning::isHideUI)
        .Field("_steps", &Tuning::_steps)
        .Field("palette", &Tuning::palette)
        .Field("palettes", &Tuning::palettes);
}

namespace {
/// A rule over two fields and a reference, checked on the whole object.
std::string SpinnerProblem(const Spinner& aSpinner) {
    // An empty string means that the object is in order; other text becomes the end of the report.
    return aSpinner.mode == Mode::Wobble && !aSpinner.target ? "a wobbling Spinner needs a target"
                                                             : std::string();
}
}  // namespace

// The order counts: Resources_test looks fields up by index, with tint at 8 and prefab at 15.
void Spinner::Describe(Platform::TypeBuilder<Spinner>& aType) {
    aType.Name("Spinner")
        .Field("flag", &Spinner::flag)
        .Field("count", &Spinner::count)
        .Field("speed", &Spinner::speed)
        .Field("label", &Spinner::label)
        .Field("size", &Spinner::size)
        .Field("axis", &Spinner::axis)
        .Field("weights", &Spinner::weights)
        .Field("tilt", &Spinner::tilt)
        .Colour("tint", &Spinner::tint)
        .Field("mode", &Spinner::mode)
        .Field("notches", &Spinner::notches)
        .Field("steps", &Spinner::steps)
        .Field("target", &Spinner::target)
        .Field("partner", &Spinner::partner)
        .Field("tuning", &Spinner::tuning)
        .Field("prefab", &Spinner::prefab)
        .Field("greeting", &Spinner::greeting)
        .Check(&SpinnerProblem);
}

void FastSpinner::Describe(Platform::TypeBuilder<FastSpinner>& aType) {
    // Inherit comes before Field, so the 17 fields of Spinner stand first and boost is the last of
    // 18.
    aType.Name("FastSpinner").Inherit<Spinner>().Field("boost", &FastSpinner::boost);
}

void RegisterContentTestTypes(Platform::ComponentRegistry& aRegistry) {
    aRegistry.AddComponent<Spinner>()
        .AddComponent<FastSpinner>()
        .AddAsset<Palette>()
        .AddAsset<Tuning>();
}

}  // namespace ContentTest
