// The game's sound through the real driver, headless (no device: the mix is not heard,
// but what starts is counted): Level8's recording sounds the events it plays, and with
// the stored sound setting off the same kind of run starts nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "HeadlessRun.h"
#include "app/Driver.h"
#include "platform/app/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/store/Store.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using Platform::Audio;
using Platform::Sound;

namespace {

/// What the run has sounded so far, read at the start of every frame.
struct Heard {
    std::array<unsigned, Platform::SOUND_COUNT> started{};
    float loudestRolling = 0.0f;

    [[nodiscard]] unsigned Of(Sound aSound) const {
        return started[static_cast<std::size_t>(aSound)];
    }
};

/// Listens to the audio module frame by frame, passing another source's input on.
class SoundProbe final : public Platform::InputSource {
public:
    SoundProbe(Heard& aHeard, std::shared_ptr<Platform::InputSource> aInput)
        : _heard(aHeard), _input(std::move(aInput)) {}

    void Poll(double aSeconds) override {
        if (_input) {
            _input->Poll(aSeconds);
        }
        for (Sound sound : Platform::ALL_SOUNDS) {
            _heard.started[static_cast<std::size_t>(sound)] = Audio::Started(sound);
        }
        _heard.loudestRolling = std::max(_heard.loudestRolling, Audio::RollingLevel());
    }

private:
    Heard& _heard;
    std::shared_ptr<Platform::InputSource> _input;
};

App::Options HeadlessIn(const TestSupport::TempFolder& aFolder) {
    App::Options options = TestSupport::HeadlessRun(aFolder.Path() / "data");
    return options;
}

TEST(Sound, Level8sRecordingSoundsEverySkillItPlays) {
    TestSupport::TempFolder folder;
    Heard heard;
    App::Options options = HeadlessIn(folder);
    options.replayFile =
        TestSupport::ShippedFile("scenes/Level8.replay");
    options.inputSource = std::make_shared<SoundProbe>(heard, nullptr);

    const App::RunSummary summary = App::Run(options);

    ASSERT_EQ(summary.error, "");
    ASSERT_EQ(summary.flowCounts.completed, 1u);
    EXPECT_GT(heard.loudestRolling, 0.1f);
    EXPECT_EQ(heard.Of(Sound::GlassBreak), 1u);
    EXPECT_GE(heard.Of(Sound::CrystalShatter), 3u);
    EXPECT_GE(heard.Of(Sound::RopeThrow), 1u);
    EXPECT_GE(heard.Of(Sound::RopeCatch), 1u);
    EXPECT_EQ(heard.Of(Sound::CatapultStretch), 1u);
    EXPECT_EQ(heard.Of(Sound::CatapultLaunch), 1u);
}

TEST(Sound, WithTheStoredSettingOffARunStartsNothing) {
    TestSupport::TempFolder folder;
    App::Options options = HeadlessIn(folder);
    {
        // The settings panel's choice from an earlier session.
        Platform::Runtime earlier;
        fs::create_directories(options.dataDir);
        ASSERT_TRUE(Platform::Store::Open(options.dataDir));
        Platform::Store::SetInt("enableSounds", 0);
        ASSERT_TRUE(Platform::Store::Save());
        Platform::Store::Close();
    }
    Heard heard;
    options.sandbox = "Level1";
    options.frames = 60 * 12;
    // A tap releases the ball, which rolls down its tube and back.
    options.inputSource = std::make_shared<SoundProbe>(
        heard, std::make_shared<Platform::ScriptedInput>(
                   *Platform::InputScript::Parse("0.5 press 207 448\n0.6 release\n")));

    const App::RunSummary summary = App::Run(options);

    ASSERT_EQ(summary.error, "");
    EXPECT_EQ(summary.flowCounts.started, 1u);
    EXPECT_EQ(heard.loudestRolling, 0.0f);
    for (Sound sound : Platform::ALL_SOUNDS) {
        EXPECT_EQ(heard.Of(sound), 0u) << Platform::SoundName(sound);
    }
}

}  // namespace
