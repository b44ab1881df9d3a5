/*
 * Hands the filter types to the registry in one chained call, so that content can name them
 * afterwards.
 */
#include "framework/filters/FilterTypes.h"

#include "framework/filters/KorAjustColorFilter.h"
#include "framework/filters/KorBloodFilter.h"
#include "framework/filters/KorDesintegrationFX.h"
#include "framework/filters/KorFilmFilters.h"
#include "framework/filters/KorLutFilter.h"
#include "framework/filters/KorShockWaveFilter.h"
#include "framework/filters/KorVignettingFilter.h"
#include "platform/render/RenderTypes.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/CurveCodec.h"

namespace Korvel::Filters {

void RegisterFilterTypes(Platform::ComponentRegistry& aRegistry) {
    // KorShockwavePreset is the one entry that goes in through AddAsset; the other eleven are
    // components. A new filter needs its own entry in this chain as well as its own Describe.
    aRegistry.AddComponent<KorAjustColorFilter>()
        .AddComponent<KorAjustColorRGBFilter>()
        .AddComponent<KorArcadeFilter>()
        .AddComponent<KorBlurMovieFilter>()
        .AddComponent<KorGrainFilter>()
        .AddComponent<KorVignettingFilter>()
        .AddComponent<KorWideScreenFilter>()
        .AddComponent<KorBloodFilter>()
        .AddComponent<KorLutFilter>()
        .AddAsset<KorShockwavePreset>()
        .AddComponent<KorShockWaveFilter>()
        .AddComponent<KorDesintegrationFX>();
}

}  // namespace Korvel::Filters
