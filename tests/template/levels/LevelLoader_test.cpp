/*
 * Drives the scene loader through loads, unloads and a chained swap, and compares the exact order
 * of its events, callbacks, log lines and history. Events and one-shot callbacks write into one
 * shared recorder, so a single joined string shows how they interleave. The operations run over
 * several frames: a test starts one, then steps the world until the loader reports the state it
 * waits for.
 */
#include "template/levels/LevelLoader.h"

#include <gtest/gtest.h>
#include <regex>

#include "platform/time/Time.h"
#include "support/LevelTest.h"

using Tovrik::LevelLoader;

namespace {

/// Writes every loader event as "<Event>:<scene>:<progress>".
struct EventLog {
    TestSupport::Recorder* out;
    void Note(const char* aName, const std::string& aScene, float aProgress) {
        char progress[16];
        // The %g format drops trailing zeros, so 0, 0.9 and 1 appear in the expected strings just
        // like that.
        std::snprintf(progress, sizeof progress, "%g", aProgress);
        out->Add(std::string(aName) + ":" + aScene + ":" + progress);
    }
    void BeginLoading(const std::string& s, float p) { Note("BeginLoading", s, p); }
    void ProcessLoading(const std::string& s, float p) { Note("ProcessLoading", s, p); }
    void FinishLoading(const std::string& s, float p) { Note("FinishLoading", s, p); }
    void BeginUnloading(const std::string& s, float p) { Note("BeginUnloading", s, p); }
    void ProcessUnloading(const std::string& s, float p) { Note("ProcessUnloading", s, p); }
    void FinishUnloading(const std::string& s, float p) { Note("FinishUnloading", s, p); }

    // Only what happens after this call is recorded, so a test can load a scene first and listen
    // just to its unload.
    void Listen(LevelLoader& aLoader) {
        aLoader.EventBeginLoading.Subscribe<&EventLog::BeginLoading>(*this);
        aLoader.EventProcessLoading.Subscribe<&EventLog::ProcessLoading>(*this);
        aLoader.EventFinishLoading.Subscribe<&EventLog::FinishLoading>(*this);
        aLoader.EventBeginUnloading.Subscribe<&EventLog::BeginUnloading>(*this);
        aLoader.EventProcessUnloading.Subscribe<&EventLog::ProcessUnloading>(*this);
        aLoader.EventFinishUnloading.Subscribe<&EventLog::FinishUnloading>(*this);
    }
};

class LevelLoaderTest : public TestSupport::LevelTest {
protected:
    // Base classes are built before members, so the world already exists when this initializer
    // uses it.
    LevelLoader& loader = world.Create("Levels").AddComponent<LevelLoader>();
    TestSupport::Recorder events;
    EventLog listener{&events};
};

TEST_F(LevelLoaderTest, LoadReportsBeginProgressAndFinishThenWaitsBeforeFinishing) {
    listener.Listen(loader);
    loader.OnBeginLoading([this] { events.Add("begin-callback"); });
    loader.OnFinishLoading([this] { events.Add("finish-callback"); });

    loader.LoadScene("Level1");
    EXPECT_EQ(events.Joined(), "begin-callback BeginLoading:Level1:0");  // first step at once

    // The scene exists in the scene manager before the loader counts it as loaded. The time
    // between the two is the delay measured below.
    ASSERT_TRUE(StepUntil([&] { return Platform::SceneManager::GetSceneByName("Level1"); }));
    const double loadedAt = Platform::Time::TimeSinceStart();
    ASSERT_TRUE(StepUntil([&] { return loader.HasScene(); }));
    EXPECT_GE(Platform::Time::TimeSinceStart() - loadedAt, loader.delayAfterSceneLoading);

    // The order is mirrored at the two ends: the begin callback comes before its event, the finish
    // callback after its event. Progress 1 is reported twice before the finish.
    EXPECT_EQ(events.Joined(),
              "begin-callback BeginLoading:Level1:0 ProcessLoading:Level1:0.9 "
              "ProcessLoading:Level1:1 ProcessLoading:Level1:1 FinishLoading:Level1:1 "
              "finish-callback");
    EXPECT_EQ(loader.CurrentScene(), "Level1");
    EXPECT_EQ(loader.scenesHistory, (std::vector<std::string>{"Level1"}));

    // One line for the start and one for the end; progress steps write nothing to the log.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_NE(log.Entries()[0].find("[LevelLoader]"), std::string::npos);
    EXPECT_NE(log.Entries()[0].find("Start loading `Level1` scene."), std::string::npos);
    EXPECT_TRUE(
        std::regex_search(log.Entries()[1], std::regex("Scene `Level1` loaded in \\d+ ms\\.")))
        << log.Entries()[1];

    // The one-shot callbacks are gone: a second load calls none.
    events.Clear();
    loader.LoadScene("Level2");
    ASSERT_TRUE(StepUntil([&] { return loader.CurrentScene() == "Level2"; }));
    EXPECT_EQ(events.Entries().front(), "BeginLoading:Level2:0");
    EXPECT_EQ(events.Entries().back(), "FinishLoading:Level2:1");
}

TEST_F(LevelLoaderTest, HistoryKeepsTheTenMostRecentLoads) {
    for (int i = 0; i < 11; ++i) {
        // Ten loads of Level1 are followed by one of Level2. Eleven entries would exceed the
        // limit, so a size of 10 with Level2 at the back shows that the oldest entry was dropped
        // and the newest kept.
        loader.LoadScene(i == 10 ? "Level2" : "Level1");
        ASSERT_TRUE(StepUntil([&] { return loader.HasScene(); }));
        // Each scene is unloaded fully before the next round, so each load starts with no current
        // scene.
        loader.UnloadScene(loader.CurrentScene());
        ASSERT_TRUE(StepUntil([&] { return !loader.HasScene(); }));
    }
    EXPECT_EQ(loader.scenesHistory.size(), 10u);
    EXPECT_EQ(loader.scenesHistory.back(), "Level2");
}

TEST_F(LevelLoaderTest, UnloadWaitsBrieflyThenDestroysTheSceneAndLogsWithoutABlank) {
    loader.LoadScene("Level1");
    ASSERT_TRUE(StepUntil([&] { return loader.HasScene(); }));
    listener.Listen(loader);
    // Drops the two lines of the load, so that the entries counted below belong to the unload
    // alone.
    log.Clear();
    loader.OnBeginUnloading([this] { events.Add("begin-callback"); });
    loader.OnFinishUnloading([this] { events.Add("finish-callback"); });

    loader.UnloadScene("Level1");
    EXPECT_TRUE(events.Empty());  // the 0.1 s wait comes first
    // Half of the wait has passed, so still neither the callback nor the event may have come.
    world.StepSeconds(0.05f);
    EXPECT_TRUE(events.Empty());
    ASSERT_TRUE(StepUntil([&] { return !loader.HasScene(); }));

    EXPECT_EQ(Platform::SceneManager::GetSceneByName("Level1"), nullptr);
    EXPECT_EQ(events.Joined(),
              "begin-callback BeginUnloading:Level1:0 ProcessUnloading:Level1:1 "
              "ProcessUnloading:Level1:1 FinishUnloading:Level1:1 finish-callback");
    EXPECT_EQ(loader.CurrentScene(), "");
    ASSERT_EQ(log.Entries().size(), 2u);
    // The unload message has no blank between the number and the unit, while the load message has
    // one. The pattern pins that difference.
    EXPECT_TRUE(
        std::regex_search(log.Entries()[1], std::regex("Scene `Level1` unloaded in \\d+ms\\.")))
        << log.Entries()[1];
}

TEST_F(LevelLoaderTest, UnloadCurrentAndLoadChainsTheTwoOperations) {
    loader.LoadScene("Level1");
    ASSERT_TRUE(StepUntil([&] { return loader.HasScene(); }));

    // Both callbacks are set before the combined call, because the second operation starts from
    // within the first one and leaves the test no moment to add them in between.
    loader.OnFinishUnloading([this] { events.Add("old-finish-callback"); });
    loader.OnBeginLoading([this] { events.Add("new-begin-callback"); });
    loader.UnloadCurrentAndLoad("Level2");

    ASSERT_TRUE(StepUntil([&] { return !Platform::SceneManager::GetSceneByName("Level1"); }));
    ASSERT_TRUE(StepUntil([&] { return !events.Empty(); }));
    // The new load begins inside the old unload's finish, before its callback.
    EXPECT_EQ(events.Joined(), "new-begin-callback old-finish-callback");
    // The new load has begun but not finished, so at this moment the loader has neither the old
    // scene nor the new one.
    EXPECT_FALSE(loader.HasScene());
    EXPECT_EQ(loader.CurrentScene(), "");

    ASSERT_TRUE(StepUntil([&] { return loader.HasScene(); }));
    EXPECT_EQ(loader.CurrentScene(), "Level2");
    // The unload in between adds no entry; the history records loads only.
    EXPECT_EQ(loader.scenesHistory, (std::vector<std::string>{"Level1", "Level2"}));
    EXPECT_NE(Platform::SceneManager::GetSceneByName("Level2"), nullptr);
}

TEST_F(LevelLoaderTest, UnknownSceneIsReportedAndNothingWaitsForEver) {
    loader.LoadScene("Nowhere");
    // A fixed number of frames is used here, since there is no success to wait for.
    world.Step(30);
    EXPECT_FALSE(loader.HasScene());
    bool reported = false;
    for (const std::string& entry : log.Entries()) {
        // The message may stand in any entry, so the results are gathered over the whole log.
        reported |= entry.find("Scene `Nowhere` cannot be loaded.") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

}  // namespace
