/*
 * Supplies the vignette's own part of a filter: it loads the mask texture and passes it to the
 * material together with the strength, dirt and colour settings.
 */
#include "framework/filters/KorVignettingFilter.h"

#include "core/logger/A.h"
#include "platform/resources/TypeBuilder.h"

namespace Korvel::Filters {

// A missing mask is reported and returned as false, leaving _texture null.
bool KorVignettingFilter::LoadResources() {
    _texture = LoadTexture(TEXTURE_NAME);
    if (!_texture) {
        Core::A::Warning("KorVignettingFilter can't `VignettingTexture` not found!");
        return false;
    }
    return true;
}

void KorVignettingFilter::SetParameters(Platform::Material& aMaterial,
                                        const Platform::RenderTexture& /*aSource*/) {
    // These names address shader properties as spelled; the texture's is the one without a leading
    // underscore.
    aMaterial.SetTexture("Vignette", _texture);
    aMaterial.SetFloat("_Vignetting", vignetting);
    aMaterial.SetFloat("_Vignetting2", vignettingFull);
    aMaterial.SetColor("_VignettingColor", vignettingColor);
    aMaterial.SetFloat("_VignettingDirt", vignettingDirt);
}

void KorVignettingFilter::Describe(Platform::TypeBuilder<KorVignettingFilter>& aType) {
    // The colour is registered through Colour, unlike the plain float fields.
    aType.Name("KorVignettingFilter")
        .Field("vignetting", &KorVignettingFilter::vignetting)
        .Field("vignettingFull", &KorVignettingFilter::vignettingFull)
        .Field("vignettingDirt", &KorVignettingFilter::vignettingDirt)
        .Colour("vignettingColor", &KorVignettingFilter::vignettingColor);
}

}  // namespace Korvel::Filters
