#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/Audio.h"
#include "support/AudioSamples.h"

using namespace Platform;

namespace {

class SynthTest : public ::testing::TestWithParam<Sound> {};

TEST_P(SynthTest, TheClipIsCleanAtItsPeakAndTheSameEveryRun) {
    const Sound sound = GetParam();
    const std::vector<float> clip = Synthesise(sound, Audio::SAMPLE_RATE);

    const float seconds = static_cast<float>(clip.size()) / Audio::SAMPLE_RATE;
    EXPECT_GE(seconds, 0.05f);
    EXPECT_LE(seconds, 2.5f);
    for (float sample : clip) {
        ASSERT_TRUE(std::isfinite(sample));
    }
    EXPECT_NEAR(AudioTesting::Peak(clip), CLIP_PEAK, 1e-5f);
    // More than a blip: the effect carries energy through its body.
    EXPECT_GT(AudioTesting::Rms(clip), 0.02f);

    float largestStep = 0.0f;
    for (std::size_t i = 1; i < clip.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(clip[i] - clip[i - 1]));
    }
    if (sound == Sound::Rolling) {
        // A loop: its end runs into its start no more sharply than it moves anywhere else.
        EXPECT_LE(std::abs(clip.front() - clip.back()), largestStep);
    } else {
        // A one-shot starts and ends at silence: no click on either side.
        EXPECT_LT(std::abs(clip.front()), 1e-4f);
        EXPECT_LT(std::abs(clip.back()), 1e-4f);
    }
    // Seeded, not random: replays and runs hear the same.
    EXPECT_EQ(clip, Synthesise(sound, Audio::SAMPLE_RATE));
}

INSTANTIATE_TEST_SUITE_P(EveryEffect, SynthTest, ::testing::ValuesIn(ALL_SOUNDS),
                         [](const auto& aInfo) { return std::string(SoundName(aInfo.param)); });

}  // namespace
