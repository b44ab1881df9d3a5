// The hand hints of the teaching levels, seen over their recordings played with the
// screens: the hint of the level's new skill is up when the player presses for it and
// goes away with the press; the other hint never shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/Replay.h"
#include "gameplay/level/MainBall.h"
#include "platform/input/InputScript.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/ingame/InGameController.h"

namespace fs = std::filesystem;
using Tovrik::HintKind;

namespace {

/// Per frame (from 1), whether each hint was up and where the ball was, looked at at
/// the start of the frame; input of its own, when given, is played after the look.
class HintsProbe final : public Platform::InputSource {
public:
    struct Frame {
        bool tap = false;
        bool drag = false;
        float ballX = 0.0f;
    };

    explicit HintsProbe(std::unique_ptr<Platform::ScriptedInput> aInput = nullptr)
        : _input(std::move(aInput)) {}

    void Poll(double aSeconds) override {
        Frame frame;
        if (const auto* inGame = Tovrik::MenuController<Tovrik::InGameController>()) {
            frame.tap = inGame->IsHintShown(HintKind::Tap);
            frame.drag = inGame->IsHintShown(HintKind::Drag);
        }
        if (const MainBall* ball = Platform::World::FindFirst<MainBall>()) {
            frame.ballX = ball->Object().Transform().Position().x;
        }
        frames.push_back(frame);
        if (_input) {
            _input->Poll(aSeconds);
        }
    }

    /// Frame n (from 1) as seen at its start.
    [[nodiscard]] const Frame& At(std::uint64_t aFrame) const { return frames.at(aFrame - 1); }

    std::vector<Frame> frames;

private:
    std::unique_ptr<Platform::ScriptedInput> _input;
};

App::Options HeadlessLevel(const TestSupport::TempFolder& aFolder, int aLevel) {
    App::Options options;
    options.headless = true;
    options.level = aLevel;
    options.dataDir = (aFolder.Path() / "data").string();
    options.verbosity = Korvel::Core::Verbosity::Errors;
    options.printFlow = false;
    return options;
}

fs::path RecordingOf(int aLevel) {
    return fs::path(std::getenv("KORVEL_ASSETS")) / "scenes" /
           ("Level" + std::to_string(aLevel) + ".replay");
}

TEST(LevelHints, EachTeachingLevelShowsItsHintUntilThePressForItsNewSkill) {
    struct Case {
        int level;
        HintKind kind;
        int press;  // which press of the recording uses the new skill (0: the start)
    };
    const Case cases[] = {
        {1, HintKind::Tap, 1},   // clamber up the first escalator
        {2, HintKind::Tap, 1},   // demolish the first pane
        {3, HintKind::Tap, 1},   // rope over the first gap
        {4, HintKind::Drag, 2},  // the catapult (the escalator before it was taught in 1)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Level" + std::to_string(c.level));
        TestSupport::TempFolder folder;
        App::Options options = HeadlessLevel(folder, c.level);
        options.replayFile = RecordingOf(c.level).string();
        auto probe = std::make_shared<HintsProbe>();
        options.inputSource = probe;
        const Platform::Result<App::Replay> replay = App::Replay::Load(options.replayFile);
        ASSERT_TRUE(replay);
        std::vector<std::uint64_t> presses;
        for (const App::Replay::Event& event : replay->events) {
            if (event.event.type == Platform::DeviceEvent::Type::PointerDown) {
                presses.push_back(event.frame);
            }
        }
        ASSERT_GT(presses.size(), static_cast<std::size_t>(c.press));
        const std::uint64_t press = presses[static_cast<std::size_t>(c.press)];

        const App::RunSummary summary = App::Run(options);

        ASSERT_EQ(summary.error, "");
        ASSERT_GE(probe->frames.size(), press + 60);
        const auto shown = [&](const HintsProbe::Frame& aFrame) {
            return c.kind == HintKind::Tap ? aFrame.tap : aFrame.drag;
        };
        // Up for at least half a second before the press: time to see it.
        for (std::uint64_t frame = press - 30; frame <= press; ++frame) {
            EXPECT_TRUE(shown(probe->At(frame)))
                << "frame " << frame << ", the ball at x = " << probe->At(frame).ballX;
        }
        // Gone once pressed; never up before the press that came before it (the lobby's
        // start, or an earlier skill); the other hand never shows.
        const std::uint64_t before = presses[static_cast<std::size_t>(c.press) - 1];
        for (std::uint64_t frame = 1; frame <= probe->frames.size(); ++frame) {
            const HintsProbe::Frame& seen = probe->At(frame);
            EXPECT_FALSE(c.kind == HintKind::Tap ? seen.drag : seen.tap) << "frame " << frame;
            if (frame <= before || frame > press + 1) {
                EXPECT_FALSE(shown(seen)) << "frame " << frame;
            }
        }
        const std::vector<std::string> flow{"Level" + std::to_string(c.level) + ": loaded",
                                            "Level" + std::to_string(c.level) + ": started",
                                            "Level" + std::to_string(c.level) + ": completed"};
        EXPECT_EQ(summary.flow, flow);
    }
}

TEST(LevelHints, APressHeldBeforeTheBallReachesTheHintKeepsItAway) {
    // Level1 held from the start: the ball is released and climbs the escalator with
    // the press never let go, so there is nothing to tell.
    TestSupport::TempFolder folder;
    App::Options options = HeadlessLevel(folder, 1);
    options.frames = 900;
    auto probe = std::make_shared<HintsProbe>(std::make_unique<Platform::ScriptedInput>(
        *Platform::InputScript::Parse("1.5 press 207 448\n")));
    options.inputSource = probe;

    const App::RunSummary summary = App::Run(options);

    ASSERT_EQ(summary.error, "");
    float farthest = 0.0f;
    for (const HintsProbe::Frame& frame : probe->frames) {
        EXPECT_FALSE(frame.tap || frame.drag);
        farthest = std::max(farthest, frame.ballX);
    }
    // Past the first escalator's foot, where the hint would have shown.
    EXPECT_GT(farthest, 45.0f);
}

}  // namespace
