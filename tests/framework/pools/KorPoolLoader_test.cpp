/*
 * Runs a KorPoolLoaderSystem and a KorPoolLoader over the same twelve items and checks how they
 * are spread over steps. The system moves on when the test calls Execute, the component when the
 * world steps. Event handlers on the fixture write to one shared log, and comparing its joined
 * text checks the order of events as well as their content.
 */
#include "framework/pools/KorPoolLoader.h"

#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "support/Recorder.h"

namespace {

using Korvel::Pools::KorPool;
using Korvel::Pools::KorPoolLoader;
using Korvel::Pools::KorPoolLoaderSystem;
using Korvel::Pools::KorPoolPreset;

class KorPoolLoaderTest : public PoolTest::PoolFixture {
public:
    void Started(KorPoolLoaderSystem&) { log.Add("start"); }
    void Progress(KorPoolLoaderSystem&, float aProgress) {
        // Turns the fraction back into a count of items; adding one half before the cut keeps a
        // float just below 5 from becoming 4.
        log.Add(std::to_string(static_cast<int>(aProgress * 12 + 0.5f)) + "/12");
    }
    void Completed(KorPoolLoaderSystem&) { log.Add("complete"); }
    void ComponentProgress(KorPoolLoader&, float aProgress) {
        log.Add("frame" + std::to_string(frame) + ":" +
                std::to_string(static_cast<int>(aProgress * 12 + 0.5f)));
    }

protected:
    // Twelve items over two presets (7 + 5).
    void MakePresets() {
        // The split at 7 makes the second batch of five cross from one preset to the other: T5 and
        // T6, then T7 to T9.
        for (int i = 0; i < 12; ++i) {
            auto& preset = i < 7 ? first : second;
            preset.items.push_back(Item(MakeTemplate("T" + std::to_string(i)), 1));
        }
    }

    KorPoolPreset first;
    KorPoolPreset second;
    TestSupport::Recorder log;
    int frame = 0;
};

TEST_F(KorPoolLoaderTest, SystemLoadsFivePerStep) {
    MakePresets();
    KorPoolLoaderSystem loader;
    loader.pools = {&first, &second};
    loader.EventStart.Subscribe<&KorPoolLoaderTest::Started>(*this);
    loader.EventProcess.Subscribe<&KorPoolLoaderTest::Progress>(*this);
    loader.EventComplete.Subscribe<&KorPoolLoaderTest::Completed>(*this);
    int completions = 0;
    loader.OnComplete([&](KorPoolLoaderSystem&) { ++completions; }).StartLoading();
    EXPECT_EQ(log.Joined(), "start");
    // Twelve items need three batches, 5, 5 and 2; the calls beyond that must not report progress
    // or completion again.
    for (int i = 0; i < 5; ++i) {
        loader.Execute();
    }
    EXPECT_EQ(log.Joined(), "start 5/12 10/12 12/12 complete");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(loader.IsStarted());
    EXPECT_EQ(KorPool::GetPoolNames().size(), 12u);
    EXPECT_EQ(KorPool::GetPoolNames().back(), "T11");
    ASSERT_NE(Platform::World::Find("Pools"), nullptr);
    EXPECT_NE(Platform::World::Find("Pools/T0"), nullptr);
}

TEST_F(KorPoolLoaderTest, SystemWarnsWhenStartedTwiceAndAssertsWithoutPresets) {
    KorPoolLoaderSystem loader;
    // Starting with no presets logs the message but still counts as started, so the second call is
    // refused until one Execute ends the run.
    loader.StartLoading();
    EXPECT_TRUE(Logged("Nothig for loading!"));
    loader.StartLoading();
    EXPECT_TRUE(Logged("Already started!"));
    loader.Execute();
    EXPECT_FALSE(loader.IsStarted());
    loader.AddPreset("Missing/Pools");
    EXPECT_TRUE(Logged("Can't load `Missing/Pools` pool asset!"));
    EXPECT_TRUE(loader.pools.empty());
}

TEST_F(KorPoolLoaderTest, ComponentStartsAFrameLaterAndStepsOncePerFrame) {
    MakePresets();
    auto& loader = world.Create("Loader").AddComponent<KorPoolLoader>();
    loader.pools = {&first, &second};
    loader.EventProcess.Subscribe<&KorPoolLoaderTest::ComponentProgress>(*this);
    bool started = false;
    bool completed = false;
    loader.OnStart([&](KorPoolLoader&) { started = true; })
        .OnComplete([&](KorPoolLoader&) { completed = true; })
        .StartLoading();
    EXPECT_FALSE(started);
    // The counter is the fixture's own field, so ComponentProgress can note the frame in which
    // each batch arrived. The first step already brings both the start and five items.
    for (frame = 1; frame <= 5; ++frame) {
        world.Step();
    }
    EXPECT_TRUE(started);
    EXPECT_TRUE(completed);
    EXPECT_EQ(log.Joined(), "frame1:5 frame2:10 frame3:12");
    EXPECT_FALSE(loader.IsStarted());
}

}  // namespace
