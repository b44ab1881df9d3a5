// Each filter's picture of a small scene against a kept PNG, so that a shader that stops
// compiling, or starts drawing something else, fails.

#include <gtest/gtest.h>
#include <functional>
#include <string>

#include "FilterScene.h"
#include "GoldenImage.h"
#include "framework/filters/KorAjustColorFilter.h"
#include "framework/filters/KorBloodFilter.h"
#include "framework/filters/KorFilmFilters.h"
#include "framework/filters/KorLutFilter.h"
#include "framework/filters/KorShockWaveFilter.h"
#include "framework/filters/KorVignettingFilter.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {

using namespace Korvel::Filters;
using FilterTest::DifferingShare;
using FilterTest::FilterScene;

// The name labels failures and also selects the kept picture, so renaming a case means renaming
// its picture. The function adds the filter to the scene and sets it up.
struct GoldenCase {
    const char* name;
    std::function<void(FilterScene&)> add;
};

// Cases run in this order in one world. Fields that a case does not set keep the filter's
// defaults, so changing a default can change a picture too.
const GoldenCase CASES[] = {
    {"AjustColorFull",
     [](FilterScene& aScene) {
         auto& filter = aScene.AddFilter<KorAjustColorFilter>();
         filter.redR = 0;  // red takes the blue channel, blue the red one
         filter.redB = 100;
         filter.blueB = 0;
         filter.blueR = 100;
         filter.greenContrast = 10;
     }},
    {"AdjustColorRGB",
     [](FilterScene& aScene) {
         auto& filter = aScene.AddFilter<KorAjustColorRGBFilter>();
         filter.red = 25;
         filter.blue = -30;
         filter.brightness = -10;
     }},
    {"Arcade", [](FilterScene& aScene) { aScene.AddFilter<KorArcadeFilter>().contrast = 1.4f; }},
    {"BlurMovie",
     [](FilterScene& aScene) {
         auto& filter = aScene.AddFilter<KorBlurMovieFilter>();
         filter.radius = 600;
         filter.fastFilter = 1;
     }},
    {"BlurMovieFast", [](FilterScene& aScene) { aScene.AddFilter<KorBlurMovieFilter>(); }},
    {"Grain", [](FilterScene& aScene) { aScene.AddFilter<KorGrainFilter>().value = 0.4f; }},
    {"Vignetting",
     [](FilterScene& aScene) {
         auto& filter = aScene.AddFilter<KorVignettingFilter>();
         filter.vignetting = 1.5f;
         filter.vignettingDirt = 0.5f;
         filter.vignettingColor = {0.1f, 0.0f, 0.2f, 1.0f};
     }},
    {"WideScreenHorizontal",
     [](FilterScene& aScene) {
         auto& filter = aScene.AddFilter<KorWideScreenFilter>();
         filter.color = {0, 0, 0, 1};
         filter.smooth = 0.05f;
     }},
    {"BloodFade",
     [](FilterScene& aScene) {
         auto& filter = aScene.AddFilter<KorBloodFilter>();
         filter.hitLeft = 0.8f;
         filter.bloodHitDown = 0.9f;
         filter.bloodHitFull2 = 0.6f;
     }},
    {"LutFilter",
     [](FilterScene& aScene) {
         // A warm look: N = 4, red lifted, blue lowered.
         constexpr int N = 4;
         // RGBA bytes for N tiles side by side, each N by N. Red runs along a tile, blue goes from
         // tile to tile, and green changes by row.
         std::vector<std::uint8_t> strip;
         for (int row = 0; row < N; ++row) {
             // The first row holds the highest green, so g runs 3, 2, 1, 0 for N = 4.
             const int g = N - 1 - row;
             for (int b = 0; b < N; ++b) {
                 for (int r = 0; r < N; ++r) {
                     // Red runs 80, 138, 196, 255 and never reaches black, while blue runs 0, 50,
                     // 100, 150. The integer division drops fractions.
                     strip.insert(strip.end(), {static_cast<std::uint8_t>(80 + r * 175 / (N - 1)),
                                                static_cast<std::uint8_t>(g * 255 / (N - 1)),
                                                static_cast<std::uint8_t>(b * 150 / (N - 1)), 255});
                 }
             }
         }
         auto& filter = aScene.AddFilter<KorLutFilter>();
         // The size must match the strip: 16 by 4 pixels of four bytes are 256 bytes.
         filter.lutTexture = std::make_shared<Platform::Texture>(N * N, N, strip);
     }},
    {"ShockWave",
     [](FilterScene& aScene) {
         static KorShockwavePreset preset;  // settings assets outlive the scenes
         preset.endRadius = 0.6f;
         preset.startDepth = 6.0f;
         preset.endDepth = 2.0f;
         auto& filter = aScene.AddFilter<KorShockWaveFilter>();
         aScene.StepFrames(1);
         filter.Animate(preset, {0.3f, 0.2f, 0.0f});
     }},
};

class FilterGoldenTest : public FilterScene {};

TEST_F(FilterGoldenTest, EachFilterDrawsItsKeptPicture) {
    // The plain picture is taken before any filter is added and is the baseline for all cases.
    FILTER_RENDER_OR_SKIP(plain);
    for (const GoldenCase& each : CASES) {
        SCOPED_TRACE(each.name);
        each.add(*this);
        // The world is not reset between cases, so adding or moving a case shifts the time at
        // which later ones are drawn. That can change the pictures of animated filters.
        world.Step(10);
        const std::optional<Platform::Image> filtered = Render();
        // An ASSERT, because the picture is dereferenced below.
        ASSERT_TRUE(filtered);
        // More than a twentieth must differ from the plain scene. Without this check, a kept
        // picture of a filter that does nothing would go on passing.
        EXPECT_GT(DifferingShare(*filtered, plain), 0.05) << "the filter changed little or nothing";
        FilterTest::ExpectKeptPicture(*filtered, each.name);
        // The loop does not empty this list, so a warning from one case can also be reported under
        // the names after it.
        EXPECT_TRUE(warnings.empty());
        // Going through the base class takes off whatever filter the case added. A filter left on
        // the camera would be drawn into the next case's picture.
        for (Platform::ImageEffect* effect : camera->Object().GetAll<Platform::ImageEffect>()) {
            Platform::World::Destroy(*effect);
        }
        // Gives the destruction a step to take effect before the next filter is added.
        world.Step(1);
    }
}

}  // namespace
