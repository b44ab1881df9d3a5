/*
 * Plays effects and the rolling loop through the public audio calls, then pulls mixed samples by
 * hand and measures their peak or loudness, so most tests need no sound device. Two clocks are
 * involved: stepping the world moves game time, which drives the gate and the hold of the rolling
 * loop, while pulling moves only the audio. The last tests deal with a device that cannot open,
 * with clips made in the background and with a dummy device that mixes on its own thread.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/AudioState.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"
#include "platform/base/Diagnostics.h"
#include "support/AudioSamples.h"
#include "support/TestWorld.h"

using namespace Platform;
using AudioTesting::Peak;
using AudioTesting::PeakDbfs;
using AudioTesting::Pull;
using AudioTesting::Rms;

namespace {

/// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The name is kept as a pointer and used again in the destructor, so it must outlive this
    // object; string literals do.
    ScopedEnv(const char* aName, const char* aValue) : _name(aName) {
        if (const char* old = std::getenv(aName)) {
            // The old value is copied, since the text getenv points to may change or vanish once
            // setenv runs. An unset variable stays empty here and is unset again at the end, which
            // differs from setting it to "".
            _old = old;
        }
        setenv(aName, aValue, 1);
    }
    ~ScopedEnv() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    // A copy would put the old value back a second time, possibly over a newer one.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

class AudioTest : public TestSupport::WorldTest {
protected:
    void SetUp() override {
        Diagnostics::SetSink(
            [this](Diagnostics::Level, std::string_view aText) { reports.emplace_back(aText); });
    }
    // The sink holds a pointer to this fixture, so it has to be gone before the fixture is
    // destroyed.
    void TearDown() override { Diagnostics::SetSink({}); }

    bool soundOn = true;
    std::vector<std::string> reports;
};

struct BurstCase {
    const char* name;
    bool sameEffect;  // 32 copies of one effect, in phase: the worst sum
};

class AudioBurstTest : public AudioTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(AudioBurstTest, ThirtyTwoEffectsAtOnceMixWithoutClipping) {
    for (int i = 0; i < 32; ++i) {
        // The varied burst leaves out entry 0 of the list and wraps round after the last one, with
        // pitches from 0.8 up to 1.42 at i = 31.
        const Sound sound = GetParam().sameEffect
                                ? Sound::EnemyHammer
                                : ALL_SOUNDS[1 + static_cast<std::size_t>(i) % (SOUND_COUNT - 1)];
        Audio::Play(sound, 1.0f, GetParam().sameEffect ? 1.0f : 0.8f + 0.02f * i);
    }
    Audio::Rolling(Audio::ROLLING_FULL_SPEED);

    const std::vector<float> mixed = Pull(2.0f);

    EXPECT_LE(PeakDbfs(mixed), 0.0f);
    EXPECT_LE(Peak(mixed), Limiter::CEILING);
    // Limited, not muted: the burst is loud.
    EXPECT_GT(Peak(mixed), 0.5f);
    for (float sample : mixed) {
        ASSERT_TRUE(std::isfinite(sample));
    }
}

INSTANTIATE_TEST_SUITE_P(Bursts, AudioBurstTest,
                         ::testing::Values(BurstCase{"EveryEffect", false},
                                           BurstCase{"OneEffectInPhase", true}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(AudioTest, WhileTheGateSaysNoNothingPlaysNorCounts) {
    Audio::SetGate([this] { return soundOn; });
    soundOn = false;
    // The gate's answer takes effect with a frame, so the step has to come between changing the
    // flag and playing.
    world.Step();
    for (Sound sound : ALL_SOUNDS) {
        Audio::Play(sound);
    }
    Audio::Rolling(Audio::ROLLING_FULL_SPEED);

    const std::vector<float> mixed = Pull(1.0f);

    EXPECT_EQ(Peak(mixed), 0.0f);
    EXPECT_EQ(Audio::Started(Sound::Finish), 0u);
    EXPECT_EQ(Audio::RollingLevel(), 0.0f);
}

TEST_F(AudioTest, TurningSoundOffCutsWhatPlaysWithTheNextFrame) {
    Audio::SetGate([this] { return soundOn; });
    Audio::Play(Sound::Finish);
    Audio::Rolling(Audio::ROLLING_FULL_SPEED);
    ASSERT_GT(Peak(Pull(0.1f)), 0.1f);

    soundOn = false;
    world.Step();

    EXPECT_EQ(Peak(Pull(0.5f)), 0.0f);
    // And on again: the next effect is heard.
    soundOn = true;
    world.Step();
    Audio::Play(Sound::Coin);
    EXPECT_GT(Peak(Pull(0.1f)), 0.1f);
}

TEST_F(AudioTest, TheRollingLoopFollowsTheSpeedAndFadesWhenNoLongerSet) {
    auto rollingAt = [this](float aSpeed) {
        Audio::Rolling(aSpeed);
        world.Step();
        // The level glides to its new value, so the first 0.3 s are thrown away and only the
        // settled sound is measured.
        Pull(0.3f);  // past the glide
        return Rms(Pull(0.5f));
    };
    const float slow = rollingAt(3.0f);
    const float fast = rollingAt(Audio::ROLLING_FULL_SPEED);
    EXPECT_GT(slow, 0.005f);
    EXPECT_GT(fast, 1.5f * slow);
    EXPECT_LT(rollingAt(0.0f), 0.01f * fast);

    // Set, then left alone (the level went away): silent after the hold.
    Audio::Rolling(Audio::ROLLING_FULL_SPEED);
    // Game time runs past the hold with no new speed set, which drops the level to 0; the pull
    // after it gives the mixer time to fade out what was still sounding.
    world.StepSeconds(2.0f * static_cast<float>(Audio::ROLLING_HOLD));
    EXPECT_EQ(Audio::RollingLevel(), 0.0f);
    Pull(0.5f);
    EXPECT_LT(Peak(Pull(0.2f)), 1e-4f);
}

TEST_F(AudioTest, BadLevelsAndSpeedsPlayNothingAndBreakNothing) {
    Audio::Play(Sound::Coin, 0.0f);
    Audio::Play(Sound::Coin, -1.0f);
    // NaN fails every ordered comparison, so a check such as "level <= 0" alone would let it
    // through.
    Audio::Play(Sound::Coin, std::nanf(""));
    Audio::Play(Sound::Coin, 1.0f, 0.0f);
    Audio::Rolling(std::nanf(""));
    Audio::Rolling(-5.0f);
    EXPECT_EQ(Peak(Pull(0.5f)), 0.0f);
    Audio::Rolling(1e30f);
    EXPECT_LE(Peak(Pull(0.5f)), Limiter::CEILING);
}

TEST_F(AudioTest, WithoutADeviceTheGamePlaysOnInSilenceWithoutAnError) {
    // SDL reads the driver's name from the environment, so this has to be set before the device is
    // opened.
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    const unsigned errors = Diagnostics::ErrorCount();

    const Result<void> opened = Audio::Open();

    EXPECT_FALSE(opened);
    EXPECT_FALSE(Audio::IsOpen());
    EXPECT_EQ(Diagnostics::ErrorCount(), errors);
    EXPECT_TRUE(reports.empty());
    Audio::Play(Sound::ButtonTap);
    // Closing a device that never opened must do no harm, and the tap played before it must still
    // be waiting in the mixer for the pull below.
    Audio::Close();
    world.Step();
    EXPECT_GT(Peak(Pull(0.05f)), 0.0f);  // the mixer still runs for whoever pulls
}

TEST_F(AudioTest, ClipsSynthesisedInTheBackgroundAreTheOnesMadeInPlace) {
    AudioState& state = Current<AudioState>::Get();
    // This is a copy, so the last check can tell whether the background work altered a clip that
    // was already made.
    const std::vector<float> madeBefore = state.Clip(Sound::ButtonTap);

    state.SynthesiseInBackground();

    for (Sound sound : ALL_SOUNDS) {
        SCOPED_TRACE(static_cast<int>(sound));
        // Nothing here waits for the background work, so a clip asked for early must still come
        // back complete.
        EXPECT_EQ(state.Clip(sound), Synthesise(sound, Audio::SAMPLE_RATE));
    }
    EXPECT_EQ(state.Clip(Sound::ButtonTap), madeBefore);
}

TEST_F(AudioTest, AnOpenDeviceDrainsTheVoicesOnItsOwnThread) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    if (!Audio::Open()) {
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    AudioState& state = Current<AudioState>::Get();
    Audio::Play(Sound::ButtonTap);
    auto voices = [&state] {
        // The device's thread mixes at the same time, so the count is read under the mixing lock.
        // The lock is released on return, which lets that thread go on while the loop below
        // sleeps.
        const std::lock_guard lock(state.mixing);
        return state.mixer.VoiceCount();
    };
    EXPECT_EQ(voices(), 1u);
    // The deadline turns a device that never drains its voices into a failed check instead of an
    // endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (voices() != 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(voices(), 0u);
    Audio::Close();
    EXPECT_FALSE(Audio::IsOpen());
}

}  // namespace
