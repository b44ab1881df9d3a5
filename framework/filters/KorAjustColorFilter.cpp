/*
 * Feeds two colour shaders from fields kept in percent. On a drawn frame KorFilter advances its
 * clock and calls SetParameters, which divides the fields by 100 and writes them to the material
 * before the base class draws. Neither class overrides the per-frame check, so both draw whenever
 * they are initialised, even at their default values.
 */
#include "framework/filters/KorAjustColorFilter.h"

#include "platform/resources/TypeBuilder.h"

namespace Korvel::Filters {

namespace {
constexpr float PERCENT = 100.0f;
}

// Default fields send the weights (1, 0, 0), (0, 1, 0) and (0, 0, 1). Nothing is clamped, so -50
// is sent as -0.5 and 200 as 2.
void KorAjustColorFilter::SetParameters(Platform::Material& aMaterial,
                                        const Platform::RenderTexture& /*aSource*/) {
    aMaterial.SetFloat("_TimeX", Time());
    aMaterial.SetFloat("_Red_R", redR / PERCENT);
    aMaterial.SetFloat("_Red_G", redG / PERCENT);
    aMaterial.SetFloat("_Red_B", redB / PERCENT);
    aMaterial.SetFloat("_Green_R", greenR / PERCENT);
    aMaterial.SetFloat("_Green_G", greenG / PERCENT);
    aMaterial.SetFloat("_Green_B", greenB / PERCENT);
    aMaterial.SetFloat("_Blue_R", blueR / PERCENT);
    aMaterial.SetFloat("_Blue_G", blueG / PERCENT);
    aMaterial.SetFloat("_Blue_B", blueB / PERCENT);
    // The contrast fields carry the constants added to the weighted sums: 10 is sent as 0.1.
    aMaterial.SetFloat("_Red_C", redContrast / PERCENT);
    aMaterial.SetFloat("_Green_C", greenContrast / PERCENT);
    aMaterial.SetFloat("_Blue_C", blueContrast / PERCENT);
}

void KorAjustColorFilter::Describe(Platform::TypeBuilder<KorAjustColorFilter>& aType) {
    // Keep each string paired with its own member: they are all floats, so the compiler accepts a
    // mix-up.
    aType.Name("KorAjustColorFilter")
        .Field("redR", &KorAjustColorFilter::redR)
        .Field("redG", &KorAjustColorFilter::redG)
        .Field("redB", &KorAjustColorFilter::redB)
        .Field("redContrast", &KorAjustColorFilter::redContrast)
        .Field("greenR", &KorAjustColorFilter::greenR)
        .Field("greenG", &KorAjustColorFilter::greenG)
        .Field("greenB", &KorAjustColorFilter::greenB)
        .Field("greenContrast", &KorAjustColorFilter::greenContrast)
        .Field("blueR", &KorAjustColorFilter::blueR)
        .Field("blueG", &KorAjustColorFilter::blueG)
        .Field("blueB", &KorAjustColorFilter::blueB)
        .Field("blueContrast", &KorAjustColorFilter::blueContrast);
}

void KorAjustColorRGBFilter::SetParameters(Platform::Material& aMaterial,
                                           const Platform::RenderTexture& /*aSource*/) {
    aMaterial.SetFloat("_TimeX", Time());
    // These are shifts, so they rest at 0 and not at 100; red = 25 is sent as 0.25.
    aMaterial.SetFloat("_Red", red / PERCENT);
    aMaterial.SetFloat("_Green", green / PERCENT);
    aMaterial.SetFloat("_Blue", blue / PERCENT);
    aMaterial.SetFloat("_Bright", brightness / PERCENT);
}

void KorAjustColorRGBFilter::Describe(Platform::TypeBuilder<KorAjustColorRGBFilter>& aType) {
    aType.Name("KorAjustColorRGBFilter")
        .Field("red", &KorAjustColorRGBFilter::red)
        .Field("green", &KorAjustColorRGBFilter::green)
        .Field("blue", &KorAjustColorRGBFilter::blue)
        .Field("brightness", &KorAjustColorRGBFilter::brightness);
}

}  // namespace Korvel::Filters
