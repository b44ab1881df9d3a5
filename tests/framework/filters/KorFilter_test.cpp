/*
 * Runs picture filters on the scene's camera and checks what reaches their shaders, how their
 * clocks run and what they do when content is missing. Tables drive much of it: a row holds a
 * function that adds one filter, and the test steps the world, compares, then destroys the filter
 * and steps again so that the next row starts on a camera without it. Parameters are read from the
 * filter's material after a step, since the fields have been turned into shader values by then.
 * The missing-content tests point the global assets root at a temporary folder before adding a
 * filter.
 */
#include "framework/filters/KorFilter.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <map>

#include "FilterScene.h"
#include "framework/filters/KorAjustColorFilter.h"
#include "framework/filters/KorBloodFilter.h"
#include "framework/filters/KorFilmFilters.h"
#include "framework/filters/KorLutFilter.h"
#include "framework/filters/KorVignettingFilter.h"
#include "platform/render/Surface.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "support/TempFolder.h"

namespace {

using namespace Korvel::Filters;
using FilterTest::FilterScene;
using TestSupport::TestWorld;

using Floats = std::map<std::string, float>;
/// Stands for the picture's size (width, height, 0, 0) in the expected vectors.
const glm::vec4 SOURCE_SIZE{-1, -1, 0, 0};
using Vectors = std::map<std::string, glm::vec4>;

// One row of the parameter test. add puts the filter on the camera and sets its fields before the
// first step; floats and vectors name just the parameters to compare, so a parameter left out of
// both goes unchecked.
struct ParameterCase {
    const char* name;
    std::function<KorFilter&(FilterScene&)> add;
    Floats floats;
    Vectors vectors;
};

using KorFilterTest = FilterScene;

const ParameterCase PARAMETER_CASES[] = {
    {"channel mixer, percent to weights",
     [](FilterScene& aScene) -> KorFilter& {
         // Fields are in percent and the shader gets hundredths: redG 50 gives 0.5, blueR 200
         // gives 2, redContrast -20 gives -0.2. The weights left alone show the neutral mix, each
         // channel with 1 for itself and 0 for the others.
         auto& filter = aScene.AddFilter<KorAjustColorFilter>();
         filter.redG = 50;
         filter.redContrast = -20;
         filter.greenB = 25;
         filter.greenContrast = 10;
         filter.blueR = 200;
         filter.blueContrast = 5;
         return filter;
     },
     {{"_Red_R", 1.0f},
      {"_Red_G", 0.5f},
      {"_Red_B", 0.0f},
      {"_Red_C", -0.2f},
      {"_Green_R", 0.0f},
      {"_Green_G", 1.0f},
      {"_Green_B", 0.25f},
      {"_Green_C", 0.1f},
      {"_Blue_R", 2.0f},
      {"_Blue_G", 0.0f},
      {"_Blue_B", 1.0f},
      {"_Blue_C", 0.05f}},
     {}},
    {"channel shifts, percent",
     [](FilterScene& aScene) -> KorFilter& {
         auto& filter = aScene.AddFilter<KorAjustColorRGBFilter>();
         filter.red = 30;
         filter.green = -40;
         filter.blue = 5;
         filter.brightness = 12;
         return filter;
     },
     {{"_Red", 0.3f}, {"_Green", -0.4f}, {"_Blue", 0.05f}, {"_Bright", 0.12f}},
     {}},
    {"arcade, as set, with the source size",
     [](FilterScene& aScene) -> KorFilter& {
         // Two fields are set here; _Value 1.1 and _Contrast 1 come from the filter's defaults.
         auto& filter = aScene.AddFilter<KorArcadeFilter>();
         filter.interferanceSize = 2;
         filter.interferanceSpeed = 0.75f;
         return filter;
     },
     {{"_Size", 2.0f}, {"_Speed", 0.75f}, {"_Value", 1.1f}, {"_Contrast", 1.0f}},
     {{"_ScreenResolution", SOURCE_SIZE}}},
    {"blur, radius over the divider, source size",
     [](FilterScene& aScene) -> KorFilter& { return aScene.AddFilter<KorBlurMovieFilter>(); },
     {{"_Radius", 75.0f}, {"_Factor", 200.0f}},
     {{"_ScreenResolution", SOURCE_SIZE}}},
    {"blur, fixed resolution, a divider below 1 counts as 1",
     [](FilterScene& aScene) -> KorFilter& {
         auto& filter = aScene.AddFilter<KorBlurMovieFilter>();
         filter.fixedResolution = true;
         // A divider of 0 is raised to 1, so the radius arrives whole: 90 / 1 = 90.
         filter.fastFilter = 0;
         filter.radius = 90;
         return filter;
     },
     {{"_Radius", 90.0f}},
     {{"_ScreenResolution", {1024, 768, 0, 0}}}},
    {"grain",
     [](FilterScene& aScene) -> KorFilter& {
         auto& filter = aScene.AddFilter<KorGrainFilter>();
         filter.value = 0.3f;
         return filter;
     },
     {{"_Value", 0.3f}},
     {}},
    {"vignetting, no time",
     [](FilterScene& aScene) -> KorFilter& {
         auto& filter = aScene.AddFilter<KorVignettingFilter>();
         filter.vignettingFull = 0.2f;
         filter.vignettingDirt = 0.4f;
         filter.vignettingColor = {0.5f, 0, 0, 1};
         return filter;
     },
     {{"_Vignetting", 1.0f}, {"_Vignetting2", 0.2f}, {"_VignettingDirt", 0.4f}},
     {{"_VignettingColor", {0.5f, 0, 0, 1}}}},
    {"wide screen",
     [](FilterScene& aScene) -> KorFilter& {
         auto& filter = aScene.AddFilter<KorWideScreenFilter>();
         filter.color = {0, 0, 0, 1};
         return filter;
     },
     {{"_Size", 0.55f}, {"_Smooth", 0.01f}},
     {{"_Color", {0, 0, 0, 1}}}},
    {"blood, the hits in order after the reflection",
     [](FilterScene& aScene) -> KorFilter& {
         auto& filter = aScene.AddFilter<KorBloodFilter>();
         float value = 0.0f;
         // Each hit gets its own value, 0.05 more than the one before, so two swapped parameters
         // would show. The order of this list is the order of _Value2 to _Value13: hitLeft is 0.05
         // in _Value2, hitFull, the ninth, 0.45 in _Value10, and bloodHitFull3 0.6 in _Value13.
         for (float* hit : {&filter.hitLeft, &filter.hitUp, &filter.hitRight, &filter.hitDown,
                            &filter.bloodHitLeft, &filter.bloodHitUp, &filter.bloodHitRight,
                            &filter.bloodHitDown, &filter.hitFull, &filter.bloodHitFull1,
                            &filter.bloodHitFull2, &filter.bloodHitFull3}) {
             *hit = (value += 0.05f);
         }
         filter.lightReflect = 0.7f;
         return filter;
     },
     {{"_Value", 0.7f},
      {"_Value2", 0.05f},
      {"_Value3", 0.1f},
      {"_Value4", 0.15f},
      {"_Value5", 0.2f},
      {"_Value6", 0.25f},
      {"_Value7", 0.3f},
      {"_Value8", 0.35f},
      {"_Value9", 0.4f},
      {"_Value10", 0.45f},
      {"_Value11", 0.5f},
      {"_Value12", 0.55f},
      {"_Value13", 0.6f}},
     {}},
    {"lookup table",
     [](FilterScene& aScene) -> KorFilter& {
         auto& filter = aScene.AddFilter<KorLutFilter>();
         filter.blend = 0.6f;
         filter.resultIntensity = 0.2f;
         filter.finalIntensity = 0.1f;
         return filter;
     },
     {{"_Blend", 0.6f}, {"_Intensity", 1.0f}, {"_Extra", 0.2f}, {"_Extra2", 0.1f}},
     {}},
};

TEST_F(KorFilterTest, EachFilterSetsItsShaderParametersFromItsFields) {
    for (const ParameterCase& each : PARAMETER_CASES) {
        SCOPED_TRACE(each.name);
        KorFilter& filter = each.add(*this);
        world.Step(1);
        ASSERT_TRUE(filter.IsInitialized());
        const Platform::Material& material = *filter.Material();
        for (const auto& [name, value] : each.floats) {
            // Asked first so that a parameter that was not set fails by name and not as a wrong
            // value.
            ASSERT_TRUE(material.HasProperty(name)) << name;
            EXPECT_NEAR(material.GetFloat(name), value, 1e-6f) << name;
        }
        for (const auto& [name, value] : each.vectors) {
            ASSERT_TRUE(material.HasProperty(name)) << name;
            // The marker is replaced by the surface size read now, so the table needs no size
            // known at start-up.
            const glm::vec4 expected =
                value == SOURCE_SIZE
                    ? glm::vec4(Platform::Surface::Width(), Platform::Surface::Height(), 0, 0)
                    : value;
            EXPECT_EQ(material.GetVector(name), expected) << name;
        }
        Platform::World::Destroy(filter);
        world.Step(1);
    }
}

TEST_F(KorFilterTest, TimeStartsAtOneAndWrapsToZeroOncePastAHundred) {
    auto& grain = AddFilter<KorGrainFilter>();
    auto& vignetting = AddFilter<KorVignettingFilter>();
    constexpr float FRAME = 0.25f;  // exact in binary, so the sums are too
    // The count starts at 1, so one frame gives 1.25; 395 more add 98.75 and make exactly 100. The
    // next sum, 100.25, is past the limit and becomes 0, not the 0.25 left over.
    world.Step(1, FRAME);
    EXPECT_EQ(grain.Material()->GetFloat("_TimeX"), 1.25f);
    EXPECT_FALSE(vignetting.Material()->HasProperty("_TimeX"));
    world.Step(395, FRAME);
    EXPECT_EQ(grain.Material()->GetFloat("_TimeX"), 100.0f);  // not above 100 yet
    world.Step(1, FRAME);
    EXPECT_EQ(grain.Material()->GetFloat("_TimeX"), 0.0f);
    world.Step(1, FRAME);
    EXPECT_EQ(grain.Material()->GetFloat("_TimeX"), 0.25f);
}

TEST_F(KorFilterTest, WideScreenCountsUnscaledTimeOnlyWhenAsked) {
    auto& scaled = AddFilter<KorWideScreenFilter>();
    auto& unscaled = AddFilter<KorWideScreenFilter>();
    unscaled.SetUpdate(true);
    world.Step(1);
    // The first step ran before this and gave both filters one normal frame. From here scaled time
    // stands still, while the unscaled count gains 6 × 0.25 = 1.5 on top of 1 + FRAME.
    Platform::Time::TimeScale(0.0f);
    world.Step(6, 0.25f);
    EXPECT_FLOAT_EQ(scaled.Material()->GetFloat("_TimeX"), 1.0f + TestWorld::FRAME);
    EXPECT_FLOAT_EQ(unscaled.Material()->GetFloat("_TimeX"), 2.5f + TestWorld::FRAME);
}

TEST_F(KorFilterTest, BloodDrawsOnlyWhileAHitIsActiveAndTheWarningLevelFeedsTheSides) {
    auto& blood = AddFilter<KorBloodFilter>();
    EXPECT_TRUE(blood.IsActive());  // hitLeft starts at 1
    blood.hitLeft = 0;
    EXPECT_FALSE(blood.IsActive());
    blood.bloodHitFull3 = 0.01f;
    EXPECT_TRUE(blood.IsActive());
    blood.bloodHitFull3 = 0;

    world.Step(1);
    EXPECT_FALSE(blood.Material()->HasProperty("_Value2"));  // nothing drawn, nothing set
    EXPECT_FALSE(blood.ChangesPicture());  // so the camera spends no pass on it
    blood.hitUp = 0.5f;
    EXPECT_TRUE(blood.ChangesPicture());
    blood.hitUp = 0;
    // The level is limited to 1 and each side gets a quarter of it: 0.8 gives 0.2, 3 is cut to 1
    // and gives 0.25. The row with 0 comes last to show that a call also clears the earlier
    // values.
    const struct {
        float level;
        float full;
        float side;
    } levels[] = {{0.8f, 0.8f, 0.2f}, {3.0f, 1.0f, 0.25f}, {0.0f, 0.0f, 0.0f}};
    for (const auto& each : levels) {
        blood.WarningLevel(each.level);
        EXPECT_FLOAT_EQ(blood.WarningLevel(), each.full);
        for (float side : {blood.hitLeft, blood.hitUp, blood.hitRight, blood.hitDown}) {
            EXPECT_FLOAT_EQ(side, each.side);
        }
    }
    blood.WarningLevel(0.4f);
    world.Step(1);
    // _Value10 belongs to hitFull in the parameter table, so the warning level is drawn as the
    // full hit, and the sides get 0.4 / 4 = 0.1.
    EXPECT_FLOAT_EQ(blood.Material()->GetFloat("_Value10"), 0.4f);
    EXPECT_FLOAT_EQ(blood.Material()->GetFloat("_Value2"), 0.1f);
}

// Missing content ------------------------------------------------------------------------

struct MissingCase {
    const char* name;
    std::function<KorFilter&(FilterScene&)> add;
    const char* warning;
    bool switchesOff;  // a missing shader switches the filter off; a missing texture does not
};

// Wraps AddFilter for one filter type in a common function type, so rows for different filters fit
// in one table.
template <class T>
std::function<KorFilter&(FilterScene&)> Adder() {
    return [](FilterScene& aScene) -> KorFilter& { return aScene.AddFilter<T>(); };
}

class KorFilterMissingTest : public KorFilterTest {
protected:
    /// An assets folder holding only what `aKeepShaders` says of the shipped one.
    void UseAssetsWithout(bool aKeepShaders) {
        // The shipped root has to be read before SetAssetsRoot replaces it below.
        const std::filesystem::path shipped = Platform::Resources::AssetsRoot();
        if (aKeepShaders) {
            std::filesystem::copy(shipped / "shaders", folder.Path() / "shaders",
                                  std::filesystem::copy_options::recursive);
        }
        // The resources folder is created empty, so a texture looked up there is not found even
        // when the shaders are kept.
        std::filesystem::create_directories(folder.Path() / "resources");
        Platform::Resources::SetAssetsRoot(folder.Path());
    }
    TestSupport::TempFolder folder;
};

TEST_F(KorFilterMissingTest, AMissingShaderWarnsOnceAndSwitchesTheFilterOff) {
    UseAssetsWithout(false);
    const MissingCase cases[] = {
        {"mixer", Adder<KorAjustColorFilter>(),
         "KorAjustColorFilter can't find the `Korvel/AjustColorFull` shader!", true},
        {"shifts", Adder<KorAjustColorRGBFilter>(),
         "KorAjustColorRGBFilter can't find the `Korvel/AdjustColorRGB` Shader!", true},
        {"arcade", Adder<KorArcadeFilter>(),
         "KorArcadeFilter can't find the `Korvel/Arcade` shader!", true},
        {"blur", Adder<KorBlurMovieFilter>(),
         "KorBlurMovieFilter can't find Korvel/BlurMovie shader!", true},
        {"grain", Adder<KorGrainFilter>(), "KorGrainFilter can't find `Korvel/Grain` shader!",
         true},
        {"vignetting", Adder<KorVignettingFilter>(),
         "KorVignettingFilter can't `Korvel/Vignetting` not found!", true},
        {"wide screen", Adder<KorWideScreenFilter>(),
         "KorWideScreenFilter can't find `Korvel/WideScreenHorizontal` shader!", true},
        {"blood", Adder<KorBloodFilter>(), "KorBloodFilter can't find `Korvel/BloodFade` shader!",
         true},
        {"lookup table", Adder<KorLutFilter>(),
         "KorLutFilter can't find `Korvel/LutFilter` shader!", true},
    };
    for (const MissingCase& each : cases) {
        SCOPED_TRACE(each.name);
        // Earlier rows' warnings go, so the total of 1 below counts this filter alone. Three
        // frames follow to show that the warning is not repeated in each.
        warnings.clear();
        KorFilter& filter = each.add(*this);
        world.Step(3);
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_EQ(WarningsWith(each.warning), 1);
        EXPECT_FALSE(filter.Enabled());
        EXPECT_FALSE(filter.IsInitialized());
        EXPECT_EQ(filter.Material(), nullptr);
        Platform::World::Destroy(filter);
        world.Step(1);
    }
}

TEST_F(KorFilterMissingTest, AMissingTextureWarnsOnceAndThePicturePassesThrough) {
    UseAssetsWithout(true);
    // Drawn with no filter on the camera, after the assets root has changed, so the filter is the
    // one difference from the later picture. Without offscreen GL it stays empty and just the
    // pixel check is left out.
    std::optional<Platform::Image> plain = Render();
    const MissingCase cases[] = {
        {"vignetting", Adder<KorVignettingFilter>(),
         "KorVignettingFilter can't `VignettingTexture` not found!", false},
        {"blood", Adder<KorBloodFilter>(), "KorBloodFilter can't find BloodFadeTexture texture!",
         false},
    };
    for (const MissingCase& each : cases) {
        SCOPED_TRACE(each.name);
        warnings.clear();
        KorFilter& filter = each.add(*this);
        world.Step(3);
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_EQ(WarningsWith(each.warning), 1);
        // The filter stays enabled yet uninitialized, which is the state that must let the picture
        // through.
        EXPECT_TRUE(filter.Enabled());
        EXPECT_FALSE(filter.IsInitialized());
        if (plain) {
            const std::optional<Platform::Image> filtered = Render();
            ASSERT_TRUE(filtered);
            // Compared byte for byte and without a tolerance, as both pictures come from the same
            // GL in the same run.
            EXPECT_EQ(filtered->pixels, plain->pixels);
        }
        Platform::World::Destroy(filter);
        world.Step(1);
    }
}

}  // namespace
