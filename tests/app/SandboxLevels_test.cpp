// The sandbox levels that show the enemies, hazards, boosters, magnet, jump capsules,
// prisms and the finish in play, each through its kept recording
// (assets/scenes/LEVEL.replay), headless and through the real driver: the recording
// finishes the level, and on the way each piece does what it is there to show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "gameplay/level/BallGrilling.h"
#include "gameplay/level/Booster.h"
#include "gameplay/level/Enemy.h"
#include "gameplay/level/EnemyTriggers.h"
#include "gameplay/level/Finish.h"
#include "gameplay/level/JumpCapsule.h"
#include "gameplay/level/Magnet.h"
#include "gameplay/level/MainBall.h"
#include "gameplay/level/Prisma.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

/// What was seen of the level's pieces during its first try.
struct Seen {
    bool swung = false;       // an enemy swung its hammer
    bool batted = false;      // a hammer batted the ball
    bool knockedOut = false;  // an enemy was knocked out
    bool boosted = false;     // a booster kicked
    bool floated = false;     // the ball had no gravity for a while (gravity trigger)
    bool pulled = false;      // a magnet pulled the ball
    bool pushed = false;      // a magnet pushed the ball
    bool prismsForward = false;
    bool grilled = false;
    bool finished = false;
    int capsules = 0;
};

/// Watches the level frame by frame without giving any input.
class Watcher final : public Platform::InputSource {
public:
    explicit Watcher(Seen& aSeen) : _seen(aSeen) {}

    void Poll(double /*aSeconds*/) override {
        MainBall* ball = Platform::World::FindFirst<MainBall>();
        if (ball == nullptr || _seen.finished) {
            return;
        }
        for (const Enemy* enemy : Platform::World::FindAll<Enemy>()) {
            _seen.swung |= enemy->timer > 0.0f;
            _seen.knockedOut |= enemy->IsDead();
        }
        for (const EnemyHammerTrigger* hammer : Platform::World::FindAll<EnemyHammerTrigger>()) {
            _seen.batted |= hammer->PendingVelocity() != glm::vec3(0.0f);
        }
        for (Booster* booster : Platform::World::FindAll<Booster>()) {
            const auto* animator = booster->Get<Platform::Animator>();
            _seen.boosted |= animator != nullptr && animator->IsInState("Boost");
        }
        const auto* body = ball->Get<Platform::Rigidbody>();
        _seen.floated |= body != nullptr && !body->UseGravity() && _started;
        _started |= body != nullptr && body->UseGravity();
        for (const Magnet* magnet : Platform::World::FindAll<Magnet>()) {
            _seen.pulled |= magnet->IsActive();
            _seen.pushed |= magnet->IsPushing();
        }
        if (!_seen.prismsForward) {
            for (const Prisma* prism : Platform::World::FindAll<Prisma>()) {
                _seen.prismsForward |= prism->IsMovingToFront();
            }
        }
        _seen.grilled |= ball->Get<BallGrilling>()->isGrilling;
        _seen.capsules = static_cast<int>(Platform::World::FindAll<JumpCapsule>().size());
        for (const Finish* finish : Platform::World::FindAll<Finish>()) {
            _seen.finished |= finish->IsFinished();
        }
    }

private:
    Seen& _seen;
    bool _started = false;
};

App::RunSummary Replay(const std::string& aLevel, Seen& aSeen) {
    TestSupport::TempFolder folder;
    App::Options options;
    options.headless = true;
    options.dataDir = (folder.Path() / "data").string();
    options.replayFile =
        (fs::path(std::getenv("KORVEL_ASSETS")) / "scenes" / (aLevel + ".replay")).string();
    options.verbosity = Korvel::Core::Verbosity::Errors;
    options.inputSource = std::make_shared<Watcher>(aSeen);
    return App::Run(options);
}

void ExpectCompletedOnce(const App::RunSummary& aRun) {
    ASSERT_EQ(aRun.error, "");
    EXPECT_EQ(aRun.flowCounts.completed, 1u);
    EXPECT_EQ(aRun.flowCounts.failed, 0u);
}

TEST(SandboxLevels, Level5HasOneEnemyBatTheBallBackAndTheBallKnockAnotherOut) {
    Seen seen;
    const App::RunSummary run = Replay("Level5", seen);
    ExpectCompletedOnce(run);
    EXPECT_TRUE(seen.swung);
    EXPECT_TRUE(seen.batted);
    EXPECT_TRUE(seen.knockedOut);
    EXPECT_TRUE(seen.finished);
}

}  // namespace

namespace {

TEST(SandboxLevels, Level7BoostsTheBallOverTheGrillSpringsItAndFloatsItToTheFinish) {
    Seen seen;
    const App::RunSummary run = Replay("Level7", seen);
    ExpectCompletedOnce(run);
    EXPECT_TRUE(seen.boosted);
    EXPECT_FALSE(seen.grilled);
    EXPECT_TRUE(seen.floated);
    EXPECT_TRUE(seen.prismsForward);
    EXPECT_TRUE(seen.finished);
}

}  // namespace

namespace {

TEST(SandboxLevels, Level6IsCrossedByTheMagnetsPullAndPushPastTheJumpCapsules) {
    Seen seen;
    const App::RunSummary run = Replay("Level6", seen);
    ExpectCompletedOnce(run);
    EXPECT_TRUE(seen.pulled);
    EXPECT_TRUE(seen.pushed);
    EXPECT_EQ(seen.capsules, 2);
    EXPECT_TRUE(seen.finished);
}

}  // namespace
