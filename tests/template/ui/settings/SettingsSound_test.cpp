// The settings panel's sound toggle drives what is heard: tapped off, the game falls
// silent (the tap that turned it off included); tapped on, the tap itself is heard.
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "settings/PanelFixture.h"
#include "support/AudioSamples.h"
#include "template/ui/settings/SettingsToggle.h"

using AudioTesting::Peak;
using AudioTesting::Pull;
using Platform::Audio;
using Platform::Sound;

namespace {

class SettingsSoundTest : public ScreenTest::PanelFixture {
protected:
    void TapToggle(const Platform::Ref<Tovrik::SettingsToggle>& aToggle) {
        Tap(*aToggle->Object().Get<Tovrik::UIButtonTrigger>());
        world.Step();
    }
    void Open() {
        settings.Show();
        world.StepSeconds(SETTLE);
        Pull(1.0f);  // whatever opening the panel sounded is over
    }
};

TEST_F(SettingsSoundTest, TheSoundToggleSilencesTheGameAndBringsItBack) {
    Open();
    const unsigned tapsBefore = Audio::Started(Sound::ButtonTap);

    TapToggle(settings.View()->toggleSounds);

    EXPECT_EQ(Audio::Started(Sound::ButtonTap), tapsBefore);
    EXPECT_EQ(Peak(Pull(0.2f)), 0.0f);
    Audio::Play(Sound::Coin);
    Audio::Rolling(Audio::ROLLING_FULL_SPEED);
    EXPECT_EQ(Peak(Pull(0.2f)), 0.0f);

    TapToggle(settings.View()->toggleSounds);

    EXPECT_EQ(Audio::Started(Sound::ButtonTap), tapsBefore + 1);
    EXPECT_GT(Peak(Pull(0.1f)), 0.0f);
}

TEST_F(SettingsSoundTest, EveryOtherButtonTapIsHeard) {
    Open();
    const unsigned tapsBefore = Audio::Started(Sound::ButtonTap);

    TapToggle(settings.View()->toggleVibro);

    EXPECT_EQ(Audio::Started(Sound::ButtonTap), tapsBefore + 1);
    EXPECT_GT(Peak(Pull(0.1f)), 0.0f);
}

}  // namespace
