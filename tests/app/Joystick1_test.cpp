// Joystick1 through the real driver, headless, opened alone as `--scene Joystick1` does:
// the level starts before the main scene brings the menu in. Watched frame by frame: the
// character's health bar, the stick, the end screens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "app/Driver.h"
#include "platform/input/InputScript.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Sprite.h"
#include "support/TempFolder.h"
#include "template/levels/PlayerMovement.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/debriefing/DebriefingController.h"
#include "template/ui/debriefing/GameOverController.h"
#include "template/ui/hud/HealthBarController.h"
#include "template/ui/hud/HealthBarItem.h"
#include "template/ui/hud/TouchStickController.h"

namespace fs = std::filesystem;

namespace {

/// What the run showed, seen at the start of each frame.
struct Seen {
    /// Each distinct health of the character, in order (a reloaded level starts again).
    std::vector<float> healths;
    // Stays false only if the health bars are down in each watched frame before the first touch.
    bool barsUpBeforeTouch = false;
    bool barShownWithHealth = false;  // the view up, the character's bar showing its health
    // Needs a single frame in which the stick is touched and its knob has reached its full alpha.
    bool stickVisibleWhileTouched = false;
    // Like the other flags, once set it stays set, so a screen that has closed again by the end of
    // the run still counts.
    bool debriefing = false;
    bool gameOver = false;
};

// A missing view counts as not up, which lets callers pass on null for a menu that is not there
// yet.
[[nodiscard]] bool Up(const Tovrik::UIElement* aView) {
    return aView != nullptr && aView->Object().ActiveInHierarchy();
}

/// Plays `aScript` (if any) and watches.
class Probe final : public Platform::InputSource {
public:
    // `aSeen` is kept by reference and must outlive the probe. Without a script the probe gives no
    // input and only watches, as a replayed run needs.
    Probe(Seen& aSeen, std::optional<Platform::InputScript> aScript) : _seen(aSeen) {
        if (aScript) {
            _script.emplace(std::move(*aScript));
        }
    }

    // The script is polled before anything can return early, so its presses keep their times even
    // while the level or the menu is still absent.
    void Poll(double aSeconds) override {
        if (_script) {
            _script->Poll(aSeconds);
        }
        using namespace Tovrik;
        // Looked up anew each frame and not kept, since a restart replaces the level's objects.
        const auto* hero = Platform::World::FindFirst<PlayerMovement>();
        const auto* bars = MenuController<HealthBarController>();
        const auto* stick = MenuController<TouchStickController>();
        // Until the character and both controllers exist nothing is noted, not even an end screen.
        if (hero == nullptr || bars == nullptr || stick == nullptr || stick->View() == nullptr) {
            return;
        }
        // Only a change is added: 100, 100, 75, 75 over four frames becomes 100, 75. A restart
        // after 0 therefore adds 100 again.
        if (_seen.healths.empty() || _seen.healths.back() != hero->Health()) {
            _seen.healths.push_back(hero->Health());
        }
        const bool barsUp = Up(bars->View());
        // Noted before the bars are judged, so bars that come up in the very frame of the first
        // touch do not count as early.
        if (!_touched && stick->IsTouched()) {
            _touched = true;
        }
        _seen.barsUpBeforeTouch |= !_touched && barsUp;
        // The character holds the index of its own bar, so another bar showing the same value
        // cannot pass for it.
        if (const HealthBarItem* bar = bars->View()->Bar(hero->HealthBarIndex())) {
            // The bar holds a fraction: 75 of 100 health must read 0.75. One matching frame is
            // enough, so a bar that lags behind a hit does no harm.
            _seen.barShownWithHealth |= barsUp && bar->Active() &&
                                        bar->Value() == hero->Health() / PlayerMovement::FULL_HEALTH;
        }
        const Platform::Sprite* knob = stick->View()->sprStick.Get();
        _seen.stickVisibleWhileTouched |= stick->IsTouched() && knob != nullptr &&
                                          knob->Alpha() == stick->View()->maxAlpha;
        _seen.debriefing |= Up(MenuController<DebriefingController>() != nullptr
                                   ? MenuController<DebriefingController>()->View()
                                   : nullptr);
        _seen.gameOver |= Up(MenuController<GameOverController>() != nullptr
                                 ? MenuController<GameOverController>()->View()
                                 : nullptr);
    }

private:
    // Belongs to the test, which declares it before the options that hold the probe, so it is
    // destroyed after them.
    Seen& _seen;
    std::optional<Platform::ScriptedInput> _script;
    bool _touched = false;
};

// The data directory lies inside `aFolder`, so the caller must keep the folder until the run is
// over.
App::Options Joystick1Run(const TestSupport::TempFolder& aFolder) {
    App::Options options = TestSupport::HeadlessRun(aFolder.Path() / "data");
    options.scene = "Joystick1";
    return options;
}

TEST(Joystick1, TheRecordingWalksRoundTheSpikesToTheGateAndTheDebriefing) {
    TestSupport::TempFolder folder;
    Seen seen;
    App::Options options = Joystick1Run(folder);
    options.replayFile =
        TestSupport::ShippedFile("scenes/Joystick1.replay");
    // The input comes from the replay file, so this probe has no script.
    options.inputSource = std::make_shared<Probe>(seen, std::nullopt);

    const App::RunSummary summary = App::Run(options);

    ASSERT_EQ(summary.error, "");
    EXPECT_FALSE(seen.barsUpBeforeTouch);
    EXPECT_TRUE(seen.barShownWithHealth);
    EXPECT_TRUE(seen.stickVisibleWhileTouched);
    // A single entry means the health never changed, so no spike hurt the character on the way.
    EXPECT_EQ(seen.healths, std::vector<float>{Tovrik::PlayerMovement::FULL_HEALTH});
    EXPECT_TRUE(seen.debriefing);
    EXPECT_FALSE(seen.gameOver);
}

TEST(Joystick1, StraightIntoTheSpikesTheFourthStripEndsInTheGameOverAndItsRestart) {
    TestSupport::TempFolder folder;
    Seen seen;
    App::Options options = Joystick1Run(folder);
    // 2400 frames have to cover four hits, the end screen and the restart, because the last 100
    // expected below comes from the level loaded again.
    options.frames = 60 * 40;
    const fs::path input = fs::path(KORVEL_APP_TESTS) / "Joystick1-into-the-spikes.input";
    Platform::Result<Platform::InputScript> script = Platform::InputScript::Load(input);
    // Stops here if the file cannot be loaded, since the script is dereferenced and moved from
    // next.
    ASSERT_TRUE(script) << script.Error();
    options.inputSource = std::make_shared<Probe>(seen, std::move(*script));

    const App::RunSummary summary = App::Run(options);

    ASSERT_EQ(summary.error, "");
    EXPECT_TRUE(seen.barShownWithHealth);
    // 0 counts as failed; the restarted level's character is whole again.
    EXPECT_EQ(seen.healths, (std::vector<float>{100.0f, 75.0f, 50.0f, 25.0f, 0.0f, 100.0f}));
    EXPECT_TRUE(seen.gameOver);
    EXPECT_FALSE(seen.debriefing);
}

}  // namespace
