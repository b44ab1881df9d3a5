/*
 * Checks the order of events, callbacks and log lines while scenes load and unload over several
 * frames. A call on the loader only starts the work; the tests then step the world until the
 * loader's state shows the result. EventLog turns each event into a short text in a shared
 * Recorder, so a whole sequence can be compared as one string.
 */
#include "framework/scene/SceneLoader.h"

#include <gtest/gtest.h>
#include <regex>

#include "support/LevelTest.h"

using Korvel::Scene::SceneLoader;

namespace {

struct EventLog {
    TestSupport::Recorder* out;
    void BeginLoading(const std::string& s) { out->Add("BeginLoading:" + s); }
    void ProcessLoading(const std::string& s, float p) {
        // std::to_string writes six decimals, so 0.9 gives 0.900000, and the first three
        // characters keep 0.9.
        out->Add("ProcessLoading:" + s + ":" + std::to_string(p).substr(0, 3));
    }
    void FinishLoading(const std::string& s) { out->Add("FinishLoading:" + s); }
    void BeginUnloading(const std::string& s) { out->Add("BeginUnloading:" + s); }
    void FinishUnloading(const std::string& s) { out->Add("FinishUnloading:" + s); }
    // Kept apart from construction so that a test can start listening midway. The unload test does
    // so after loading, which keeps the loading events out of its record.
    void Listen(SceneLoader& aLoader) {
        aLoader.EventBeginLoading.Subscribe<&EventLog::BeginLoading>(*this);
        aLoader.EventProcessLoading.Subscribe<&EventLog::ProcessLoading>(*this);
        aLoader.EventFinishLoading.Subscribe<&EventLog::FinishLoading>(*this);
        aLoader.EventBeginUnloading.Subscribe<&EventLog::BeginUnloading>(*this);
        aLoader.EventFinishUnloading.Subscribe<&EventLog::FinishUnloading>(*this);
    }
};

class SceneLoaderTest : public TestSupport::LevelTest {
protected:
    SceneLoader& loader = world.Create("Loader").AddComponent<SceneLoader>();
    TestSupport::Recorder events;
    EventLog listener{&events};
};

TEST_F(SceneLoaderTest, LoadBeginsOnTheNextFrameAndFinishesWithoutAFinalProgressEvent) {
    listener.Listen(loader);
    loader.OnFinishLoading([this](const std::string& aScene) { events.Add("callback:" + aScene); });
    loader.LoadScene("Level1");
    EXPECT_TRUE(events.Empty());  // the first step only logs and waits a frame
    world.Step();
    EXPECT_EQ(events.Joined(), "BeginLoading:Level1");

    // The number of frames a load takes is not fixed, so the test waits for the state instead of
    // counting steps.
    ASSERT_TRUE(StepUntil([&] { return loader.HasScene(); }));
    EXPECT_EQ(events.Joined(),
              "BeginLoading:Level1 ProcessLoading:Level1:0.9 ProcessLoading:Level1:1.0 "
              "FinishLoading:Level1 callback:Level1");
    EXPECT_EQ(loader.CurrentScene(), "Level1");
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_NE(log.Entries()[0].find("SceneLoader"), std::string::npos);
    // The elapsed time differs from run to run, so the pattern accepts any whole number of
    // milliseconds.
    EXPECT_TRUE(
        std::regex_search(log.Entries()[1], std::regex("Scene `Level1` loaded in \\d+ ms\\.")));
}

TEST_F(SceneLoaderTest, UnloadReportsTheUnloadedSceneAndLogsWithABlank) {
    loader.LoadScene("Level1");
    ASSERT_TRUE(StepUntil([&] { return loader.HasScene(); }));
    listener.Listen(loader);
    // Drops the lines written while loading, so that the two entries counted below belong to the
    // unload.
    log.Clear();
    loader.UnloadScene("Level1");
    ASSERT_TRUE(StepUntil([&] { return !loader.HasScene(); }));
    EXPECT_EQ(events.Joined(), "BeginUnloading:Level1 FinishUnloading:Level1");
    EXPECT_EQ(Platform::SceneManager::GetSceneByName("Level1"), nullptr);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(
        std::regex_search(log.Entries()[1], std::regex("Scene `Level1` unloaded in \\d+ ms\\.")));
}

TEST_F(SceneLoaderTest, UnloadCurrentAndLoadLoadsAtOnceWithoutACurrentScene) {
    // With no scene loaded there is nothing to unload, and the call goes on to load Level1.
    loader.UnloadCurrentAndLoad("Level1");
    ASSERT_TRUE(StepUntil([&] { return loader.HasScene(); }));
    loader.UnloadCurrentAndLoad("Level2");
    // HasScene could still be true because of Level1, so the wait is for the new name.
    ASSERT_TRUE(StepUntil([&] { return loader.CurrentScene() == "Level2"; }));
    EXPECT_EQ(Platform::SceneManager::GetSceneByName("Level1"), nullptr);
    // The history keeps Level1 after it was unloaded, in the order of loading.
    EXPECT_EQ(loader.scenesHistory, (std::vector<std::string>{"Level1", "Level2"}));
}

}  // namespace
