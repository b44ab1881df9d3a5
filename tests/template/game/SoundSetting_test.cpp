/*
 * Checks that the stored sound flag decides what can be heard, by pulling samples from the mixer
 * and measuring their peak. The flag is written to the store, a world step follows so that the
 * audio side takes it up, and only then are samples judged.
 */
#include "template/game/SoundSetting.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/audio/Audio.h"
#include "platform/store/Store.h"
#include "support/AudioSamples.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"
#include "template/game/SaveBox.h"

using AudioTesting::Peak;
using AudioTesting::Pull;
using Platform::Audio;
using Platform::Sound;
using Platform::Store;

namespace {

class SoundSettingTest : public TestSupport::GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(Store::Open(folder.Path())); }
    TestSupport::TempFolder folder;
};

struct StoredCase {
    const char* name;
    std::optional<int> stored;  // none: the key was never written
    // Expected both from the setting's own query and from the samples.
    bool heard;
};

TEST_F(SoundSettingTest, EffectsPlayOnlyWhileTheStoredSettingIsOn) {
    const StoredCase cases[] = {
        {"never set", std::nullopt, true},
        {"on", 1, true},
        {"off", 0, false},
        {"negative", -3, false},
    };
    for (const StoredCase& c : cases) {
        if (c.stored) {
            Store::SetInt("enableSounds", *c.stored);
        } else {
            // Removes what an earlier case may have left, so that this one truly runs without a
            // value.
            Store::DeleteKey("enableSounds");
        }
        world.Step();
        Audio::Play(Sound::Coin);
        // A one-off effect and the continuous rolling sound start together, so a silent result
        // covers both kinds.
        Audio::Rolling(Audio::ROLLING_FULL_SPEED);

        // The case with -3 shows that a value other than zero is not enough to count as on.
        EXPECT_EQ(Tovrik::IsSoundOn(), c.heard) << c.name;
        EXPECT_EQ(Peak(Pull(0.2f)) > 0.0f, c.heard) << c.name;
        Audio::Rolling(0.0f);
        Pull(1.0f);  // what plays ends before the next case
    }
}

TEST_F(SoundSettingTest, TheToggleTurnedOffSilencesWhatPlaysByTheNextFrame) {
    Audio::Play(Sound::Finish);
    // The sound must be audible first, or the silence measured later would prove nothing.
    ASSERT_GT(Peak(Pull(0.1f)), 0.0f);
    auto box = Tovrik::SaveBoxLoader::Load();

    // As the settings panel's sound toggle writes it.
    Tovrik::SaveBoxLoader::Change(*box, &Tovrik::SaveBox::enableSounds,
                                  [](bool& aOn) { aOn = false; });
    world.Step();

    EXPECT_EQ(Peak(Pull(0.5f)), 0.0f);
    // A sound started after the toggle must stay silent too, not just the one that was cut off.
    Audio::Play(Sound::ButtonTap);
    EXPECT_EQ(Peak(Pull(0.1f)), 0.0f);
}

}  // namespace
