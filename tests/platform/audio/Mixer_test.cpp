/*
 * Feeds sine waves and constant clips into the limiter and the mixer, with no device or world, and
 * checks the samples that come out. The limiter is driven one sample at a time and carries its
 * gain from one to the next, so what it returns depends on what it heard before. The mixer tests
 * cover pitch, the voice limit and the gliding loop.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/AudioSamples.h"

using namespace Platform;
using AudioTesting::Peak;

namespace {

constexpr int RATE = 48000;

std::vector<float> Sine(float aAmplitude, float aSeconds, float aHz = 440.0f) {
    std::vector<float> out(static_cast<std::size_t>(aSeconds * RATE));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = aAmplitude * std::sin(6.2831853f * aHz * static_cast<float>(i) / RATE);
    }
    return out;
}

struct LimiterCase {
    float amplitude;
    bool passesUntouched;
};

TEST(Limiter, KeepsEveryLevelWithinTheCeilingAndLeavesQuietOnesAlone) {
    const LimiterCase cases[] = {{0.2f, true},  {0.88f, true},  {0.95f, false},
                                 {1.5f, false}, {12.0f, false}, {1e6f, false}};
    for (const LimiterCase& c : cases) {
        // A gain lowered by one case would spoil the next, so each amplitude starts with a new
        // limiter.
        Limiter limiter(RATE);
        const std::vector<float> in = Sine(c.amplitude, 0.5f);
        float peak = 0.0f;
        bool untouched = true;
        for (float sample : in) {
            const float out = limiter.Process(sample);
            peak = std::max(peak, std::abs(out));
            // The comparison is exact: below the threshold a sample must come back bit for bit,
            // not merely close.
            untouched &= out == sample;
        }
        EXPECT_LE(peak, Limiter::CEILING) << c.amplitude;
        EXPECT_EQ(untouched, c.passesUntouched) << c.amplitude;
        if (!c.passesUntouched) {
            EXPECT_GT(peak, 0.8f * Limiter::CEILING) << c.amplitude;  // limited, not ducked
        }
    }
}

TEST(Limiter, RecoversItsGainAfterALoudBurst) {
    Limiter limiter(RATE);
    for (float sample : Sine(20.0f, 0.05f)) {
        limiter.Process(sample);
    }
    // To hold a peak of 20 under the ceiling the gain has to fall to about 0.05, so this confirms
    // that the burst was limited before recovery is measured.
    ASSERT_LT(limiter.Gain(), 0.1f);
    for (float sample : Sine(0.1f, 1.0f)) {
        limiter.Process(sample);
    }
    EXPECT_GT(limiter.Gain(), 0.99f);
}

TEST(Mixer, AVoicePlaysItsClipOnceAtItsPitchAndLevelThenEnds) {
    // A constant clip gives the same value at any read position, so the expected level does not
    // depend on how the pitch is resampled.
    const std::vector<float> clip(1000, 0.5f);
    Mixer mixer(RATE);
    mixer.Play(clip, 0.5f, 2.0f);
    std::vector<float> out(1000);

    mixer.Mix(out);

    // Twice the rate: the clip is over after half the samples.
    EXPECT_NEAR(out[10], 0.5f * 0.5f * Mixer::MASTER, 1e-6f);
    EXPECT_NEAR(out[498], 0.5f * 0.5f * Mixer::MASTER, 1e-6f);
    EXPECT_EQ(out[600], 0.0f);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(Mixer, ABurstBeyondTheVoiceLimitReplacesTheOldest) {
    const std::vector<float> clip(RATE, 0.1f);
    Mixer mixer(RATE);
    // Nothing is mixed while the voices are added, so none can end by itself and only the limit
    // can hold the count down.
    for (std::size_t i = 0; i < Mixer::MAX_VOICES + 20; ++i) {
        mixer.Play(clip, 1.0f, 1.0f);
    }
    EXPECT_EQ(mixer.VoiceCount(), Mixer::MAX_VOICES);
    std::vector<float> out(512);
    mixer.Mix(out);
    EXPECT_LE(Peak(out), Limiter::CEILING);
}

TEST(Mixer, TheLoopGlidesInAndOutWithoutAJump) {
    const std::vector<float> loop = Sine(0.7f, 0.5f, 100.0f);  // a whole number of periods
    Mixer mixer(RATE);
    mixer.SetLoop(&loop, 1.0f, 1.0f);
    // One second of output plays the half-second loop twice, so the step check covers the seam as
    // well as the glide in.
    std::vector<float> out(RATE);
    mixer.Mix(out);
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < out.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(out[i] - out[i - 1]));
    }
    // A 100 Hz sine at this level moves at most ~0.006 a sample; a click would be far more.
    EXPECT_LT(largestStep, 0.01f);
    EXPECT_NEAR(Peak(std::span(out).subspan(RATE / 2)), 0.7f * Mixer::MASTER, 0.01f);

    mixer.SetLoop(&loop, 0.0f, 1.0f);
    mixer.Mix(out);
    // The first 480 samples are 10 ms, one full period of the 100 Hz sine, so a crest is sure to
    // fall inside the window.
    EXPECT_GT(Peak(std::span(out).first(RATE / 100)), 0.2f);  // faded, not cut
    EXPECT_LT(Peak(std::span(out).subspan(RATE / 2)), 1e-4f);
}

}  // namespace
