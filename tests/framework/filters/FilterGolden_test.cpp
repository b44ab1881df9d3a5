// Each filter's picture of a small scene against a kept PNG, so that a shader that stops
// compiling, or starts drawing something else, fails. KORVEL_UPDATE_GOLDEN=1 rewrites the
// kept pictures (look at them before committing).

#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>
#include <string>

#include "FilterScene.h"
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
using FilterTest::FilterScene;

/// A channel may differ by this much (GL implementations round differently)...
constexpr int CHANNEL_TOLERANCE = 6;
/// ...and this share of the pixels by more.
constexpr double OUTLIER_SHARE = 0.01;

/// The share of pixels with a channel further apart than the tolerance.
double DifferingShare(const Platform::Image& aA, const Platform::Image& aB) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < aA.pixels.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(aA.pixels[i + c] - aB.pixels[i + c]) > CHANNEL_TOLERANCE) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(aA.pixels.size() / 4);
}

struct GoldenCase {
    const char* name;
    std::function<void(FilterScene&)> add;
};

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
         std::vector<std::uint8_t> strip;
         for (int row = 0; row < N; ++row) {
             const int g = N - 1 - row;
             for (int b = 0; b < N; ++b) {
                 for (int r = 0; r < N; ++r) {
                     strip.insert(strip.end(), {static_cast<std::uint8_t>(80 + r * 175 / (N - 1)),
                                                static_cast<std::uint8_t>(g * 255 / (N - 1)),
                                                static_cast<std::uint8_t>(b * 150 / (N - 1)), 255});
                 }
             }
         }
         auto& filter = aScene.AddFilter<KorLutFilter>();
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
    FILTER_RENDER_OR_SKIP(plain);
    const bool update = std::getenv("KORVEL_UPDATE_GOLDEN") != nullptr;
    for (const GoldenCase& each : CASES) {
        SCOPED_TRACE(each.name);
        each.add(*this);
        world.Step(10);
        const std::optional<Platform::Image> filtered = Render();
        ASSERT_TRUE(filtered);
        EXPECT_GT(DifferingShare(*filtered, plain), 0.05) << "the filter changed little or nothing";
        const std::string path = std::string(KORVEL_FILTER_GOLDEN) + "/" + each.name + ".png";
        if (update) {
            ASSERT_TRUE(filtered->WritePng(path).Ok()) << path;
        }
        const Platform::Result<Platform::Image> kept = Platform::Image::ReadPng(path);
        ASSERT_TRUE(kept) << kept.Error() << " (KORVEL_UPDATE_GOLDEN=1 writes it)";
        ASSERT_EQ(kept->width, filtered->width);
        ASSERT_EQ(kept->height, filtered->height);
        EXPECT_LE(DifferingShare(*filtered, *kept), OUTLIER_SHARE) << path;
        EXPECT_TRUE(warnings.empty());
        for (Platform::ImageEffect* effect : camera->Object().GetAll<Platform::ImageEffect>()) {
            Platform::World::Destroy(*effect);
        }
        world.Step(1);
    }
}

}  // namespace
