/*
 * Overlays hit and blood effects whose strengths are twelve separate floats. HITS and HIT_NAMES
 * pair those fields with shader parameters by index, and HITS also decides whether there is
 * something to draw. The base class calls LoadResources at start for the mask texture, asks
 * IsActive through PrepareFrame, and then has SetParameters fill the material.
 */
#include "framework/filters/KorBloodFilter.h"

#include <algorithm>
#include <array>

#include "core/logger/A.h"
#include "platform/resources/TypeBuilder.h"

namespace Korvel::Filters {

namespace {

/// The hit fields in the order the shader takes them ("_Value2" to "_Value13").
constexpr std::array<float KorBloodFilter::*, 12> HITS = {
    &KorBloodFilter::hitLeft,       &KorBloodFilter::hitUp,         &KorBloodFilter::hitRight,
    &KorBloodFilter::hitDown,       &KorBloodFilter::bloodHitLeft,  &KorBloodFilter::bloodHitUp,
    &KorBloodFilter::bloodHitRight, &KorBloodFilter::bloodHitDown,  &KorBloodFilter::hitFull,
    &KorBloodFilter::bloodHitFull1, &KorBloodFilter::bloodHitFull2, &KorBloodFilter::bloodHitFull3,
};

// Entry i belongs to HITS[i]: index 0 sends hitLeft as "_Value2" and index 8 sends hitFull as
// "_Value10". Change both tables together and in the same order.
constexpr std::array<const char*, 12> HIT_NAMES = {
    "_Value2", "_Value3", "_Value4",  "_Value5",  "_Value6",  "_Value7",
    "_Value8", "_Value9", "_Value10", "_Value11", "_Value12", "_Value13",
};

}  // namespace

// lightReflect isn't in HITS, so it can't make the filter draw by itself. A new instance is
// active, because hitLeft starts at 1.
bool KorBloodFilter::IsActive() const {
    return std::any_of(HITS.begin(), HITS.end(), [this](auto aField) { return this->*aField > 0; });
}

// Capped above but not below: 3 stores 1 with sides of 0.25, 0.8 stores 0.8 with sides of 0.2, and
// -1 stores -1 with sides of -0.25. Earlier side values are overwritten; the bloodHit fields are
// left alone.
void KorBloodFilter::WarningLevel(float aValue) {
    hitFull = std::min(aValue, 1.0f);
    const float quarter = hitFull * 0.25f;
    hitLeft = hitUp = hitRight = hitDown = quarter;
}

bool KorBloodFilter::LoadResources() {
    _texture = LoadTexture(TEXTURE_NAME);
    if (!_texture) {
        Core::A::Warning("KorBloodFilter can't find BloodFadeTexture texture!");
        // This leaves the filter uninitialised, so SetParameters isn't reached without the
        // texture.
        return false;
    }
    return true;
}

void KorBloodFilter::SetParameters(Platform::Material& aMaterial,
                                   const Platform::RenderTexture& /*aSource*/) {
    aMaterial.SetFloat("_TimeX", Time());
    aMaterial.SetFloat("_Value", lightReflect);
    for (std::size_t i = 0; i < HITS.size(); ++i) {
        aMaterial.SetFloat(HIT_NAMES[i], this->*HITS[i]);
    }
    aMaterial.SetTexture("_MainTex2", _texture);
}

void KorBloodFilter::Describe(Platform::TypeBuilder<KorBloodFilter>& aType) {
    aType.Name("KorBloodFilter")
        .Field("hitLeft", &KorBloodFilter::hitLeft)
        .Field("hitUp", &KorBloodFilter::hitUp)
        .Field("hitRight", &KorBloodFilter::hitRight)
        .Field("hitDown", &KorBloodFilter::hitDown)
        .Field("bloodHitLeft", &KorBloodFilter::bloodHitLeft)
        .Field("bloodHitUp", &KorBloodFilter::bloodHitUp)
        .Field("bloodHitRight", &KorBloodFilter::bloodHitRight)
        .Field("bloodHitDown", &KorBloodFilter::bloodHitDown)
        .Field("hitFull", &KorBloodFilter::hitFull)
        .Field("bloodHitFull1", &KorBloodFilter::bloodHitFull1)
        .Field("bloodHitFull2", &KorBloodFilter::bloodHitFull2)
        .Field("bloodHitFull3", &KorBloodFilter::bloodHitFull3)
        .Field("lightReflect", &KorBloodFilter::lightReflect);
}

}  // namespace Korvel::Filters
