/*
 * Supplies the parameters for four film-look filters, two of which also replace a base-class step.
 * Arcade and grain rely on KorFilter for timing and drawing; blur overrides Draw to work at a
 * reduced size, and wide screen overrides FrameTime to choose its clock. On a drawn frame
 * KorFilter calls FrameTime, SetParameters and Draw in that order, so the material is filled
 * before a blit uses it.
 */
#include "framework/filters/KorFilmFilters.h"

#include <algorithm>

#include "platform/render/Graphics.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/time/Time.h"

namespace Korvel::Filters {

namespace {

// Packs the size into x and y for a vector parameter: 1920 by 1080 gives (1920, 1080, 0, 0).
glm::vec4 SizeOf(const Platform::RenderTexture& aTexture) {
    return {static_cast<float>(aTexture.width), static_cast<float>(aTexture.height), 0.0f, 0.0f};
}

}  // namespace

// Arcade -------------------------------------------------------------------------------

void KorArcadeFilter::SetParameters(Platform::Material& aMaterial,
                                    const Platform::RenderTexture& aSource) {
    aMaterial.SetFloat("_TimeX", Time());
    aMaterial.SetFloat("_Size", interferanceSize);
    aMaterial.SetFloat("_Speed", interferanceSpeed);
    aMaterial.SetFloat("_Value", value);
    aMaterial.SetFloat("_Contrast", contrast);
    // Read from the source on each drawn frame, so a change of picture size is picked up.
    aMaterial.SetVector("_ScreenResolution", SizeOf(aSource));
}

void KorArcadeFilter::Describe(Platform::TypeBuilder<KorArcadeFilter>& aType) {
    aType.Name("KorArcadeFilter")
        .Field("interferanceSize", &KorArcadeFilter::interferanceSize)
        .Field("interferanceSpeed", &KorArcadeFilter::interferanceSpeed)
        .Field("contrast", &KorArcadeFilter::contrast)
        .Field("value", &KorArcadeFilter::value);
}

// Blur ---------------------------------------------------------------------------------

int KorBlurMovieFilter::Divider() const {
    // SetParameters and Draw both use this, so the radius and the work size shrink by the same
    // divider. 0 and -3 become 1, and 40 becomes 16; the lower bound also rules out dividing by
    // zero.
    return std::clamp(fastFilter, 1, MAX_FAST_FILTER);
}

void KorBlurMovieFilter::SetParameters(Platform::Material& aMaterial,
                                       const Platform::RenderTexture& aSource) {
    aMaterial.SetFloat("_TimeX", Time());
    // The radius shrinks along with the work picture: 150 with the default divider of 2 is sent as
    // 75.
    aMaterial.SetFloat("_Radius", radius / static_cast<float>(Divider()));
    aMaterial.SetFloat("_Factor", factor);
    // This is the full source size, not the reduced work size; fixedResolution sends the
    // resolution field instead, (1024, 768) by default.
    aMaterial.SetVector("_ScreenResolution",
                        fixedResolution ? glm::vec4(resolution, 0.0f, 0.0f) : SizeOf(aSource));
}

void KorBlurMovieFilter::Draw(Platform::RenderTexture& aSource,
                              Platform::RenderTexture& aDestination) {
    const int divider = Divider();
    // At full size the base class's single blit is enough, so no temporary picture is taken.
    if (divider <= 1) {
        KorFilter::Draw(aSource, aDestination);
        return;
    }
    // Integer division drops the remainder: 1921 by 1080 with divider 2 gives 960 by 540.
    const Platform::RenderTexture work =
        Platform::Graphics::GetTemporary(aSource.width / divider, aSource.height / divider);
    // The blur runs on the way down; the second blit has no material and just scales the result
    // up. The work picture must be held until that blit has read it, and an early return added in
    // between would skip the release.
    Platform::Graphics::Blit(aSource, work, Material().get());
    Platform::Graphics::Blit(work, aDestination);
    Platform::Graphics::ReleaseTemporary(work);
}

void KorBlurMovieFilter::Describe(Platform::TypeBuilder<KorBlurMovieFilter>& aType) {
    // The range given for fastFilter doesn't bind code that sets the public field directly, so
    // Divider still has to clamp.
    aType.Name("KorBlurMovieFilter")
        .Field("fixedResolution", &KorBlurMovieFilter::fixedResolution)
        .Field("resolution", &KorBlurMovieFilter::resolution)
        .Field("radius", &KorBlurMovieFilter::radius)
        .Field("factor", &KorBlurMovieFilter::factor)
        .Field("fastFilter", &KorBlurMovieFilter::fastFilter, 1, MAX_FAST_FILTER);
}

// Grain --------------------------------------------------------------------------------

void KorGrainFilter::SetParameters(Platform::Material& aMaterial,
                                   const Platform::RenderTexture& /*aSource*/) {
    aMaterial.SetFloat("_TimeX", Time());
    aMaterial.SetFloat("_Value", value);
}

void KorGrainFilter::Describe(Platform::TypeBuilder<KorGrainFilter>& aType) {
    aType.Name("KorGrainFilter").Field("value", &KorGrainFilter::value);
}

// Wide screen --------------------------------------------------------------------------

float KorWideScreenFilter::FrameTime() const {
    // OnRenderImage adds this to the clock sent as "_TimeX", so the flag affects that clock and
    // none of the other parameters.
    return _unscaledTime ? Platform::Time::UnscaledDeltaTime() : Platform::Time::DeltaTime();
}

void KorWideScreenFilter::SetParameters(Platform::Material& aMaterial,
                                        const Platform::RenderTexture& /*aSource*/) {
    aMaterial.SetFloat("_TimeX", Time());
    aMaterial.SetFloat("_Size", size);
    aMaterial.SetFloat("_Smooth", smooth);
    aMaterial.SetVector("_Color", color);
}

void KorWideScreenFilter::Describe(Platform::TypeBuilder<KorWideScreenFilter>& aType) {
    aType.Name("KorWideScreenFilter")
        .Field("size", &KorWideScreenFilter::size)
        .Field("smooth", &KorWideScreenFilter::smooth)
        .Colour("color", &KorWideScreenFilter::color)
        .Field("_unscaledTime", &KorWideScreenFilter::_unscaledTime);
}

}  // namespace Korvel::Filters
