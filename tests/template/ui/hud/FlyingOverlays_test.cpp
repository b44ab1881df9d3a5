/*
 * Tests the coins that fly to a target and the labels that rise from pick-ups, both drawn from
 * pools and moved by the engine as frames are stepped. Coin events go into a shared recorder, so a
 * test can check their order and wait for a number of them. Two kinds of count are compared: the
 * nodes registered in the engine, which tell what is in use, and the controllers' own pools and
 * batch count. Labels are judged by what they show, how they merge and what happens when the pool
 * runs dry.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenFixture.h"
#include "core/engine/KorEngine.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "support/EngineDriver.h"
#include "template/ui/hud/FlyingCoinsController.h"
#include "template/ui/hud/FlyingLabelsController.h"

using namespace Tovrik;

namespace {

/// The game's flying coins and labels over a camera 10 units in front of the world's
/// origin, with the engine's phases run by the frame loop as the game runs them.
class FlyingOverlaysTest : public ScreenTest::ScreenFixture {
protected:
    // Members are initialised in the order they are declared, so the camera exists before the
    // controllers are created. The recorder comes last but is ready by the time the body
    // subscribes the handlers that write to it.
    FlyingOverlaysTest()
        : camera(MakeCamera()),
          coins(menu.Create<FlyingCoinsController>()),
          labels(menu.Create<FlyingLabelsController>()) {
        world.Create("Engine").AddComponent<TestSupport::EngineDriver>();
        coins.EventCoinSpawn.Subscribe<&FlyingOverlaysTest::CoinSpawned>(*this);
        coins.EventCoinCollect.Subscribe<&FlyingOverlaysTest::CoinCollected>(*this);
        world.Step();
    }
    Platform::Camera& MakeCamera() {
        Platform::SceneObject& object = world.Create("Camera");
        // The tag marks this as the main camera, the one world points are projected through.
        object.Tag(Platform::Camera::MAIN_CAMERA_TAG);
        object.Transform().Position({0, 0, -10});
        return object.AddComponent<Platform::Camera>();
    }
    void CoinSpawned() { events.Add("spawn"); }
    void CoinCollected() { events.Add("collect"); }

    /// Steps until the recorder holds `aCount` entries or `aSeconds` have passed.
    void StepUntilEvents(std::size_t aCount, float aSeconds = 10.0f) {
        // Time is counted in simulated frames, not by the clock. Running out of time is not
        // reported here; the checks after the call show it.
        for (float t = 0; t < aSeconds && events.Entries().size() < aCount;
             t += TestSupport::TestWorld::FRAME) {
            world.Step();
        }
    }
    [[nodiscard]] int InFlight() const {
        // Counts the coins of all batches still flying, which can be more than SpawnCount, as that
        // follows the latest batch only.
        return Korvel::Core::KorEngine::GetNodes<FlyingCoinNode>()->Count();
    }
    [[nodiscard]] int LabelsInUse() const {
        return Korvel::Core::KorEngine::GetNodes<FlyingLabelNode>()->Count();
    }
    /// The labels showing, as their captions.
    [[nodiscard]] std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // A label that is fading out is still visible and so is listed, although it is already
        // free and no longer counted by LabelsInUse.
        for (const auto& label : labels.Pool()) {
            if (label->IsVisible()) {
                shown.push_back(label->Caption());
            }
        }
        return shown;
    }

    Platform::Camera& camera;
    FlyingCoinsController& coins;
    FlyingLabelsController& labels;
    TestSupport::Recorder events;
};

// Five coins make eleven entries in the recorder: five spawns, five collects and one completion.
TEST_F(FlyingOverlaysTest, ABatchBurstsOutAndArrivesCoinByCoinThenCallsBackOnce) {
    const glm::vec3 target{300, 800, 0};
    coins.SpawnCoins(5, {0, 0, 0}, target).OnComplete([this] { events.Add("complete"); });
    // Both counts are right as soon as the call returns, before any frame has run.
    EXPECT_EQ(coins.SpawnCount(), 5);
    EXPECT_EQ(InFlight(), 5);
    StepUntilEvents(5);
    EXPECT_EQ(events.Joined(), "spawn spawn spawn spawn spawn");
    // Each coin leaves the engine as it lands, and the count follows; they land apart.
    int firstLanding = -1;
    // -1 stands for no landing yet. The first frame in which the number drops is kept, while the
    // last is overwritten each time: landings in frames 40, 43 and 47 give 40 and 47.
    int lastLanding = -1;
    for (int frame = 0; frame < 600 && InFlight() > 0; ++frame) {
        const int before = InFlight();
        world.Step();
        EXPECT_EQ(coins.SpawnCount(), InFlight());
        if (InFlight() < before) {
            firstLanding = firstLanding < 0 ? frame : firstLanding;
            lastLanding = frame;
        }
    }
    EXPECT_GT(lastLanding, firstLanding);
    EXPECT_EQ(events.Joined(),
              "spawn spawn spawn spawn spawn collect collect collect collect collect complete");
    for (const auto& coin : coins.Pool()) {
        EXPECT_TRUE(coin->IsFree());
        EXPECT_FALSE(coin->Object().ActiveSelf());
        // The pool may hold coins this batch never used; those are not in the Finish state and
        // have no landing place to check.
        if (coin->CurrentState() == FlyingCoin::State::Finish) {  // one of this batch
            EXPECT_NEAR(glm::distance(coin->Transform().LocalPosition(), target), 0.0f, 1e-3f);
        }
    }
    // Further frames must not bring a second completion or a late collect, so the number of
    // entries stays at eleven.
    world.StepSeconds(3.0f);
    EXPECT_EQ(events.Entries().size(), 11u);
}

TEST_F(FlyingOverlaysTest, ANewBatchReplacesTheCountOfAnUnfinishedOne) {
    coins.SpawnCoins(4, {0, 0, 0}, {300, 800, 0});
    // Three frames are too few for any of the first four coins to land, so with the second batch
    // six are in flight.
    world.Step(3);
    int completed = 0;
    coins.SpawnCoins(2, {0, 0, 0}, {300, 800, 0}).OnComplete([&] { ++completed; });
    // The new batch sets the count to 2 instead of adding to the 4 still open.
    EXPECT_EQ(coins.SpawnCount(), 2);
    EXPECT_EQ(InFlight(), 6);
    // Any two arrivals finish the count; the later ones call nothing more.
    StepUntilEvents(6 + 1);
    // Seven entries are six spawns and one arrival, so one of the two counted arrivals is still to
    // come.
    EXPECT_EQ(completed, 0);
    StepUntilEvents(6 + 2);
    // The eighth entry is the second arrival, whichever batch the coin belongs to, and it brings
    // the count to zero.
    EXPECT_EQ(completed, 1);
    // Twelve entries are six spawns and six arrivals; the completion goes to the local counter and
    // not to the recorder.
    StepUntilEvents(12);
    EXPECT_EQ(InFlight(), 0);
    EXPECT_EQ(completed, 1);
}

// Completion is tied to a coin arriving, so an empty batch never calls back, not even at once.
TEST_F(FlyingOverlaysTest, NoCoinsSetTheCountToZeroAndNeverComplete) {
    int completed = 0;
    coins.SpawnCoins(0, {0, 0, 0}, {300, 800, 0}).OnComplete([&] { ++completed; });
    EXPECT_EQ(coins.SpawnCount(), 0);
    EXPECT_EQ(InFlight(), 0);
    world.StepSeconds(3.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(events.Empty());
}

TEST_F(FlyingOverlaysTest, TheCoinPoolGrowsWhenEveryCoinIsFlying) {
    // The size is read rather than assumed, so the test holds for whatever number of coins the
    // pool starts with. Asking for two more must add exactly two.
    const std::size_t made = coins.Pool().size();
    coins.SpawnCoins(static_cast<int>(made) + 2, {0, 0, 0}, {300, 800, 0});
    EXPECT_EQ(coins.Pool().size(), made + 2);
    EXPECT_EQ(InFlight(), static_cast<int>(made) + 2);
}

TEST_F(FlyingOverlaysTest, RemovedControllersTakeTheirWidgetsOutOfTheEngine) {
    coins.SpawnCoins(3, {0, 0, 0}, {300, 800, 0});
    labels.SpawnLabel(1, {0, 0, 0}, LabelKind::Coin, FlyingLabelsController::ValueMode::Add);
    // Few enough frames that the coins and the label are still in use when their controllers are
    // destroyed.
    world.Step(5);
    ASSERT_EQ(InFlight(), 3);
    ASSERT_EQ(LabelsInUse(), 1);
    menu.DestroyController<FlyingCoinsController>();
    menu.DestroyController<FlyingLabelsController>();
    // Checked without a step in between: the nodes must be gone as soon as the controllers are.
    EXPECT_EQ(InFlight(), 0);
    EXPECT_EQ(LabelsInUse(), 0);
    world.StepSeconds(1.0f);
    EXPECT_EQ(Korvel::Core::KorEngine::EntityCount(), 0);
}

TEST_F(FlyingOverlaysTest, PickUpsCloseTogetherMergeIntoOneLabelThatAddsUp) {
    struct Case {
        float apart;  // world units between the pick-ups, in x
        std::vector<std::string> shown;
    };
    // With a gap of 0.5 the pick-ups are at 0, 0.5 and 1.0, and the third still joins the label
    // although it is 1.0 from the first. With a gap of 1.0 no neighbour is close enough, so three
    // labels appear.
    const Case cases[] = {{0.0f, {"+3"}}, {0.5f, {"+3"}}, {1.0f, {"+1", "+1", "+1"}}};
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            labels.SpawnLabel(1, {c.apart * static_cast<float>(i), 0, 0}, LabelKind::Coin,
                              FlyingLabelsController::ValueMode::Add);
            world.Step(5);
        }
        EXPECT_EQ(Shown(), c.shown) << c.apart;
        EXPECT_EQ(LabelsInUse(), static_cast<int>(c.shown.size()));
        // Each case has to start with no label showing, or its first pick-up could merge into one
        // left from the case before.
        world.StepSeconds(2.5f);  // risen, faded and put away
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(LabelsInUse(), 0);
    }
    // Replace sets the number instead; the text form sets the text.
    labels.SpawnLabel(4, {0, 0, 0}, LabelKind::Coin, FlyingLabelsController::ValueMode::Add);
    // The label showing +4 is at the same place, so it is reused: Add would make it +11, Replace
    // makes it +7.
    labels.SpawnLabel(7, {0, 0, 0}, LabelKind::Coin, FlyingLabelsController::ValueMode::Replace);
    EXPECT_EQ(Shown(), std::vector<std::string>{"+7"});
    labels.SpawnLabel(std::string("Wow"), {0, 0, 0}, LabelKind::Coin);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Wow"});
    EXPECT_TRUE(log.Empty()) << log.Joined();
}

TEST_F(FlyingOverlaysTest, ALabelRisesFromItsPickUpsScreenPointAndMergesEvenWhileFading) {
    const glm::vec3 pickUp{2, 1, 0};
    labels.SpawnLabel(1, pickUp, LabelKind::Coin, FlyingLabelsController::ValueMode::Add);
    FlyingLabel* label = nullptr;
    // Only one label has been spawned, so the single visible entry in the pool is the one to
    // follow.
    for (const auto& pooled : labels.Pool()) {
        label = pooled->IsVisible() ? pooled.Get() : label;
    }
    ASSERT_NE(label, nullptr);
    const glm::vec3 start = label->Transform().LocalPosition();
    EXPECT_EQ(start, labels.ConvertToUICoordinates(pickUp));
    // The pick-up is at x = 2, to the right of the camera's axis, so its point on the overlay must
    // be right of the centre.
    EXPECT_GT(start.x, 0.0f);
    world.StepSeconds(0.5f);
    // The label climbs flyingSpeed units a second, so half of that in half a second, give or take
    // two frames of movement.
    EXPECT_NEAR(label->Transform().LocalPosition().y - start.y, 0.5f * label->flyingSpeed,
                label->flyingSpeed * 2 * TestSupport::TestWorld::FRAME);

    world.StepSeconds(0.7f);  // its life is over: free, fading, still visible
    ASSERT_TRUE(label->IsFree());
    ASSERT_TRUE(label->IsVisible());
    // The second pick-up is 5 units deeper but only 0.3 away in x and y. It still merges, so a
    // difference in depth does not keep labels apart.
    labels.SpawnLabel(1, pickUp + glm::vec3(0.3f, 0.3f, 5), LabelKind::Coin,
                      FlyingLabelsController::ValueMode::Add);
    // The old number is carried on, 1 + 1, even though the label had already been freed.
    EXPECT_EQ(Shown(), std::vector<std::string>{"+2"});
    EXPECT_FALSE(label->IsFree());
    // Merging gives the label its whole life again, not just what was left of it.
    EXPECT_EQ(label->LifeTime(), label->initialLifeTime);
    // The fade that was running would have ended here; the label lives on.
    world.StepSeconds(0.9f);
    EXPECT_TRUE(label->IsVisible());
    EXPECT_TRUE(label->Object().ActiveSelf());
    EXPECT_EQ(LabelsInUse(), 1);
}

TEST_F(FlyingOverlaysTest, TheLabelPoolNeverGrowsAndADryPoolWarnsOncePerRun) {
    // The pool is shared by labels of different kinds, so the supply for coins is counted by kind
    // and not by the pool's size.
    const auto coinLabels = [this] {
        int count = 0;
        for (const auto& label : labels.Pool()) {
            count += label->kind == "Coin" ? 1 : 0;
        }
        return count;
    };
    const int pooled = coinLabels();
    const std::size_t total = labels.Pool().size();
    // The pick-ups are 2 units apart, at -10, -8, -6 and so on, too far to merge, so each one
    // needs a label of its own.
    const auto burst = [&](int aCount) {
        for (int i = 0; i < aCount; ++i) {
            labels.SpawnLabel(1, {2.0f * static_cast<float>(i) - 10.0f, 0, 0}, LabelKind::Coin,
                              FlyingLabelsController::ValueMode::Add);
        }
    };
    // Three requests more than there are labels: all three are refused, yet a single warning is
    // logged.
    burst(pooled + 3);
    EXPECT_EQ(Shown().size(), static_cast<std::size_t>(pooled));
    EXPECT_EQ(labels.Pool().size(), total);
    EXPECT_EQ(log.Joined(), "Can't spawn label `Coin`");
    burst(pooled + 3);  // still dry: nothing more said
    EXPECT_EQ(log.Entries().size(), 1u);

    // Long enough for every label to fade and return to the pool, so the next burst can be served
    // in full.
    world.StepSeconds(2.5f);
    burst(pooled);  // served again: the next dry run is reported anew
    EXPECT_EQ(Shown().size(), static_cast<std::size_t>(pooled));
    EXPECT_EQ(log.Entries().size(), 1u);
    // At x = 100 it is far from every label showing, so it cannot merge and has to ask the empty
    // pool, which logs the second warning.
    labels.SpawnLabel(1, {100, 0, 0}, LabelKind::Coin, FlyingLabelsController::ValueMode::Add);
    EXPECT_EQ(log.Entries().size(), 2u);
    // The dry spell for coins has been reported already, but another kind without a free label
    // still gets a warning with its own name.
    labels.SpawnLabel(1, {0, 0, 0}, "Gem", FlyingLabelsController::ValueMode::Add);
    EXPECT_EQ(log.Entries().back(), "Can't spawn label `Gem`");
}

}  // namespace
