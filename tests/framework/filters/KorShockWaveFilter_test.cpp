/*
 * Checks the waves that the filter starts from a preset: how they move over time, what they write
 * into their materials, and when they are reused. The fixture fills a small assets folder and
 * loads the preset from it; AddWaves then adds the filter, hands it the preset and steps once,
 * after which Animate is called by name or with the preset itself. Later steps move the waves on,
 * and the tests read them through Waves().
 */
#include "framework/filters/KorShockWaveFilter.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "FilterScene.h"
#include "platform/resources/Resources.h"
#include "support/TempFolder.h"

namespace {

using FilterTest::FilterScene;
using Korvel::Filters::KorShockWaveFilter;
using Korvel::Filters::KorShockwavePreset;

/// The shipped shaders and one preset "Waves/Big" in an assets folder of the test's own.
class KorShockWaveFilterTest : public FilterScene {
protected:
    void SetUp() override {
        FilterScene::SetUp();
        // Read before SetAssetsRoot below moves the root away from the shipped files.
        const std::filesystem::path shipped = Platform::Resources::AssetsRoot();
        std::filesystem::copy(shipped / "shaders", folder.Path() / "shaders",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(folder.Path() / "resources/Waves");
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete when Load reads it.
        std::ofstream(folder.Path() / "resources/Waves/Big.json")
            << R"({"type": "KorShockwavePreset", "fields": {"startRadius": 0.1,
                  "endRadius": 0.9, "startDepth": 3, "endDepth": 0.5, "duration": 0.5}})";
        Platform::Resources::SetAssetsRoot(folder.Path());
        big = Platform::Resources::Load<KorShockwavePreset>("Waves/Big");
        ASSERT_NE(big, nullptr);
    }

    KorShockWaveFilter& AddWaves() {
        auto& filter = AddFilter<KorShockWaveFilter>();
        filter.presets.push_back(big);
        world.Step(1);
        return filter;
    }

    TestSupport::TempFolder folder;
    KorShockwavePreset* big = nullptr;
};

TEST_F(KorShockWaveFilterTest, AWaveRunsFromItsStartToItsTargetsOverTheDuration) {
    KorShockWaveFilter& filter = AddWaves();
    EXPECT_EQ(KorShockWaveFilter::Current(), &filter);
    filter.Animate("Big", {0.5f, -0.25f, 3.0f});
    ASSERT_EQ(filter.Waves().size(), 1u);
    const KorShockWaveFilter::Wave& wave = filter.Waves().front();
    // The z of the given point is dropped from the position. The value starts at startRadius 0.1
    // and ends at endRadius 0.9, while the size goes from 3 down to endDepth 0.5.
    EXPECT_EQ(wave.position, glm::vec3(0.5f, -0.25f, 0.0f));
    EXPECT_FLOAT_EQ(wave.size, 3.0f);
    EXPECT_FLOAT_EQ(wave.value, 0.1f);

    int frames = 0;
    float lastValue = wave.value;
    // The limit of 60 frames ends the loop even if the wave does not finish.
    while (filter.IsAnimating() && frames < 60) {
        world.Step(1);
        ++frames;
        EXPECT_GE(wave.value, lastValue);
        lastValue = wave.value;
    }
    EXPECT_GE(frames, 30);  // 0.5 s at 60 frames a second
    // One frame more is allowed, as summed frame times may fall just short of 0.5.
    EXPECT_LE(frames, 31);
    EXPECT_FLOAT_EQ(wave.value, 0.9f);
    EXPECT_FLOAT_EQ(wave.size, 0.5f);
}

TEST_F(KorShockWaveFilterTest, ParametersPlaceTheWaveOnTheViewportAndScaleByTheAspect) {
    KorShockWaveFilter& filter = AddWaves();
    filter.unitsSize = 2.0f;
    filter.Animate(*big, {0.0f, 0.0f, 0.0f});
    world.Step(1);
    const Platform::Material& material = *filter.Waves().front().material;
    EXPECT_NEAR(material.GetFloat("_PosX"), 0.5f, 1e-5f);  // the camera looks at the origin
    EXPECT_NEAR(material.GetFloat("_PosY"), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Scale"), 2.0f * 0.5f / camera->Aspect());
    EXPECT_FLOAT_EQ(material.GetFloat("_Value"), filter.Waves().front().value);
    EXPECT_FLOAT_EQ(material.GetFloat("_Size"), filter.Waves().front().size);
}

TEST_F(KorShockWaveFilterTest, FinishedWavesAreReusedAndRunningOnesAddUp) {
    KorShockWaveFilter& filter = AddWaves();
    filter.Animate("Waves/Big", {0, 0, 0});
    filter.Animate("Big", {1, 0, 0});
    EXPECT_EQ(filter.Waves().size(), 2u);
    EXPECT_TRUE(filter.ChangesPicture());
    // 0.6 s is past the preset's 0.5 s, so both waves are done; the next Animate takes the first
    // one over and the count stays at 2.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(filter.IsAnimating());
    EXPECT_FALSE(filter.ChangesPicture());  // the picture passes without a pass
    filter.Animate("Big", {0, 1, 0});
    EXPECT_EQ(filter.Waves().size(), 2u);
    EXPECT_EQ(filter.Waves().front().position, glm::vec3(0, 1, 0));
}

TEST_F(KorShockWaveFilterTest, AnUnknownPresetIsAWarning) {
    KorShockWaveFilter& filter = AddWaves();
    filter.Animate("Small", {0, 0, 0});
    EXPECT_EQ(WarningsWith("Can't find `Small` preset!"), 1);
    EXPECT_TRUE(filter.Waves().empty());
}

TEST_F(KorShockWaveFilterTest, AMissingShaderWarnsOnceAndSwitchesTheFilterOff) {
    // Has to happen before AddWaves, which adds the filter and runs its first frame.
    std::filesystem::remove_all(folder.Path() / "shaders");
    KorShockWaveFilter& filter = AddWaves();
    world.Step(2);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(WarningsWith("KorShockWaveFilter can't find `Korvel/ShockWave` shader!"), 1);
    EXPECT_FALSE(filter.Enabled());
}

}  // namespace
