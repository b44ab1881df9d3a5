// Level8 through the real driver, headless: its recorded input replays every skill once,
// shatters every crystal and reaches the end of the track. A pilot that watches the ball
// wrote that recording; it is kept here so the recording can be made again after the
// level changes:
//
//     KORVEL_ASSETS=$PWD/assets build/release/tests/app/korvel_app_tests
//         --gtest_also_run_disabled_tests --gtest_filter='Level8Replay.DISABLED_*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "gameplay/level/CrystalGem.h"
#include "gameplay/level/MainBall.h"
#include "gameplay/level/Markers.h"
#include "gameplay/level/TrackEnd.h"
#include "gameplay/skills/CatapultSkill.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/skills/RopeSkill.h"
#include "platform/fx/BreakableBody.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using Platform::DeviceEvent;

namespace {

/// What the level's objects show at the start of a frame; null members between levels.
struct LevelView {
    Platform::Rigidbody* ball = nullptr;
    ClamberSkill* clamber = nullptr;
    RopeSkill* rope = nullptr;
    CatapultSkill* catapult = nullptr;
    Platform::BreakableBody* glass = nullptr;
    TrackEnd* end = nullptr;

    static LevelView Now() {
        LevelView view;
        if (MainBall* ball = Platform::World::FindFirst<MainBall>()) {
            view.ball = ball->Get<Platform::Rigidbody>();
            view.clamber = ball->Get<ClamberSkill>();
            view.rope = ball->Get<RopeSkill>();
            view.catapult = ball->Get<CatapultSkill>();
        }
        if (Glass* pane = Platform::World::FindFirst<Glass>(true)) {
            view.glass = pane->Get<Platform::BreakableBody>();
        }
        view.end = Platform::World::FindFirst<TrackEnd>();
        return view;
    }
    [[nodiscard]] bool IsPlaying() const {
        return ball && clamber && rope && catapult && glass && end;
    }
};

/// Each milestone of the run, seen at the start of a frame while the first try of the
/// level lasts (the sandbox loads the level again after its end).
struct Milestones {
    bool glassBroken = false;
    bool escalatorClimbed = false;
    bool ropeConnected = false;
    bool ropeReleased = false;
    bool catapultLaunched = false;
    bool crystalsShattered = false;
    bool endReached = false;
};

/// Watches the level frame by frame without giving any input.
class MilestoneProbe final : public Platform::InputSource {
public:
    explicit MilestoneProbe(Milestones& aSeen) : _seen(aSeen) {}

    void Poll(double /*aSeconds*/) override {
        const LevelView view = LevelView::Now();
        if (!view.IsPlaying() || _seen.endReached) {
            return;
        }
        _seen.glassBroken |= view.glass->IsDemolished();
        // Climbing carried the ball to the escalator's top.
        _seen.escalatorClimbed |= view.clamber->IsActive() && view.clamber->mTF > 0.95f;
        const bool hanging = static_cast<bool>(view.rope->connectedRopePoint);
        _seen.ropeConnected |= hanging;
        _seen.ropeReleased |= _seen.ropeConnected && !hanging;
        _seen.catapultLaunched |= view.catapult->IsUsed();
        const std::vector<CrystalGem*> crystals = Platform::World::FindAll<CrystalGem>(true);
        bool allShattered = !crystals.empty();
        for (const CrystalGem* gem : crystals) {
            const auto* body = gem->Get<Platform::BreakableBody>();
            allShattered &= body != nullptr && body->IsDemolished();
        }
        _seen.crystalsShattered = allShattered;
        if (view.end != _watchedEnd) {
            // The end may be reached in the run's last frame, with no frame after it to
            // look at, so the probe hears of it as it happens.
            _watchedEnd = view.end;
            _watchedEnd->EventReached.Subscribe<&MilestoneProbe::EndReachedHandler>(*this);
        }
    }

private:
    void EndReachedHandler() { _seen.endReached = true; }

    Milestones& _seen;
    TrackEnd* _watchedEnd = nullptr;
};

}  // namespace

TEST(Level8Replay, TheRecordingPlaysEverySkillShattersTheCrystalsAndReachesTheEnd) {
    TestSupport::TempFolder folder;
    Milestones seen;
    App::Options options;
    options.headless = true;
    options.dataDir = (folder.Path() / "data").string();
    options.replayFile =
        (fs::path(std::getenv("KORVEL_ASSETS")) / "scenes" / "Level8.replay").string();
    options.verbosity = Korvel::Core::Verbosity::Errors;
    options.inputSource = std::make_shared<MilestoneProbe>(seen);

    const App::RunSummary summary = App::Run(options);

    ASSERT_EQ(summary.error, "");
    EXPECT_TRUE(seen.escalatorClimbed);
    EXPECT_TRUE(seen.glassBroken);
    EXPECT_TRUE(seen.ropeConnected);
    EXPECT_TRUE(seen.ropeReleased);
    EXPECT_TRUE(seen.catapultLaunched);
    EXPECT_TRUE(seen.crystalsShattered);
    EXPECT_TRUE(seen.endReached);
    EXPECT_EQ(summary.flowCounts.completed, 1u);
    EXPECT_EQ(summary.flowCounts.failed, 0u);
}

TEST(Level8Replay, WithoutHoldingTheBallCannotClimbTheEscalator) {
    TestSupport::TempFolder folder;
    App::Options options;
    options.headless = true;
    options.dataDir = (folder.Path() / "data").string();
    options.sandbox = "Level8";
    options.frames = 60 * 20;
    options.verbosity = Korvel::Core::Verbosity::Errors;
    // A tap releases the ball; nothing is held after it.
    options.inputSource = std::make_shared<Platform::ScriptedInput>(
        *Platform::InputScript::Parse("0.5 press 207 448\n0.6 release\n"));

    const App::RunSummary summary = App::Run(options);

    ASSERT_EQ(summary.error, "");
    EXPECT_EQ(summary.flowCounts.started, 1u);
    EXPECT_EQ(summary.flowCounts.failed, 0u);
    ASSERT_TRUE(summary.ballPosition.has_value());
    // It rolls to and fro between the tube and the escalator's lower half.
    EXPECT_LT(summary.ballPosition->x, 44.0f);
    EXPECT_LT(summary.ballPosition->y, 9.0f);
}

namespace {

/// Plays Level8 as a player would, deciding each press from where the ball is: a tap to
/// start, hold up the escalator until the climb ends, hold at the glass until it breaks,
/// hold on the rope point and let go on the way up, hold into the catapult, drag it
/// back and let go. Stops the run once the ball reaches the end.
class Level8Pilot final : public Platform::InputSource {
public:
    void Poll(double /*aSeconds*/) override;

private:
    enum class Step {
        Start,
        StartTap,
        ToEscalator,
        Climbing,
        ToGlass,
        Breaking,
        ToRope,
        Hanging,
        ToCatapult,
        Pulling,
        ToEnd
    };
    void Press() { Feed(DeviceEvent::Type::PointerDown); }
    void Release() { Feed(DeviceEvent::Type::PointerUp); }
    void Feed(DeviceEvent::Type aType) {
        Platform::Input::Feed(DeviceEvent::Pointer(aType, _pointer));
    }

    Step _step = Step::Start;
    int _frames = 0;  // in the current step
    bool _wasClimbing = false;
    glm::vec2 _pointer{207.0f, 448.0f};
};

void Level8Pilot::Poll(double /*aSeconds*/) {
    const LevelView view = LevelView::Now();
    if (!view.IsPlaying()) {
        return;
    }
    ++_frames;
    const glm::vec3 at = view.ball->Position();
    const glm::vec3 velocity = view.ball->Velocity();
    auto next = [this](Step aStep) {
        _step = aStep;
        _frames = 0;
    };
    switch (_step) {
        case Step::Start:
            // After the lobby would show, were the level played with its screens (the
            // cover's fade and 0.25 s after the load): the recording then plays alike
            // with and without them.
            if (_frames > 80) {
                Press();
                next(Step::StartTap);
            }
            break;
        case Step::StartTap:
            if (_frames > 5) {
                Release();
                next(Step::ToEscalator);
            }
            break;
        case Step::ToEscalator:
            if (at.x > 35.0f) {
                Press();
                next(Step::Climbing);
            }
            break;
        case Step::Climbing:
            _wasClimbing |= view.clamber->IsActive();
            if (_wasClimbing && !view.clamber->IsActive()) {
                Release();
                next(Step::ToGlass);
            }
            break;
        case Step::ToGlass:
            if (at.x > 56.5f) {
                Press();
                next(Step::Breaking);
            }
            break;
        case Step::Breaking:
            if (view.glass->IsDemolished()) {
                Release();
                next(Step::ToRope);
            }
            break;
        case Step::ToRope:
            // Pressed once the point is in reach: before that the glass's shards, rolling
            // along, would have the shell chosen for this press.
            if (at.x > 60.0f && !view.rope->availablePoints.empty()) {
                Press();
                next(Step::Hanging);
            }
            break;
        case Step::Hanging:
            // Let go past the point on the way up, flying on over the gap.
            if (view.rope->connectedRopePoint && velocity.y > 0.0f &&
                velocity.y > velocity.x * 0.6f) {
                Release();
                next(Step::ToCatapult);
            }
            break;
        case Step::ToCatapult:
            if (at.x > 92.0f) {
                Press();
                next(Step::Pulling);
            }
            break;
        case Step::Pulling:
            if (view.catapult->IsActive() && _frames < 40) {
                _pointer += glm::vec2(-2.0f, -2.0f);
                Feed(DeviceEvent::Type::PointerMove);
            } else if (_frames >= 40) {
                Release();
                next(Step::ToEnd);
            }
            break;
        case Step::ToEnd:
            if (view.end->Reached()) {
                App::RequestStop();
            }
            break;
    }
}

}  // namespace

TEST(Level8Replay, DISABLED_WriteTheRecording) {
    TestSupport::TempFolder folder;
    App::Options options;
    options.headless = true;
    options.dataDir = (folder.Path() / "data").string();
    options.sandbox = "Level8";
    options.frames = 60 * 90;
    options.recordFile =
        (fs::path(std::getenv("KORVEL_ASSETS")) / "scenes" / "Level8.replay").string();
    options.inputSource = std::make_shared<Level8Pilot>();
    const App::RunSummary summary = App::Run(options);
    ASSERT_EQ(summary.error, "");
    EXPECT_EQ(summary.flowCounts.completed, 1u);
}
