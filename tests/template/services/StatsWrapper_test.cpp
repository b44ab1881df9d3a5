/*
 * Follows analytics events from StatsWrapper's static calls to two outputs: the log, counted with
 * Logged, and the event file, read back with Lines. Most tests create the shipped services object
 * first, because the static calls need its settings to switch the SDK on; one test points the
 * resources at a folder without settings to pin the switched-off behaviour. The log depends on the
 * verbosity level but the event file doesn't, so the two are checked separately.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "core/logger/A.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/EventLog.h"
#include "template/services/StatsSettings.h"
#include "template/services/StatsWrapper.h"

namespace {

using Korvel::Core::A;
using Korvel::Core::Verbosity;
using nlohmann::json;
using Tovrik::StatsWrapper;
using Tovrik::TrackId;

class StatsWrapperTest : public ServicesTest::ServicesFixture {};

TEST_F(StatsWrapperTest, EveryGameEventIsWrittenWithItsPropertiesAndIds) {
    MakeServices();
    ASSERT_TRUE(StatsWrapper::IsReadyEventAnalytics());
    struct Case {
        TrackId id;
        const char* name;
        std::vector<StatsWrapper::Property> properties;
    };
    const std::vector<Case> cases = {
        {TrackId::GameStarted, "GameStarted", {}},
        {TrackId::LevelLoaded, "LevelLoaded", {{"level", "3"}}},
        {TrackId::LevelStart, "LevelStart", {{"level", "3"}}},
        {TrackId::LevelCompleted, "LevelCompleted", {{"level", "3"}, {"crystal", "2"}}},
        {TrackId::LevelFailed, "LevelFailed", {{"level", "3"}}},
        {TrackId::LevelNext, "LevelNext", {{"level", "3"}, {"crystal", "0"}}},
        {TrackId::RestartDuring, "RestartDuring", {{"level", "3"}}},
        {TrackId::RestartInEnd, "RestartInEnd", {{"level", "4"}, {"crystal", "11"}}},
    };
    for (const Case& c : cases) {
        // An event without properties goes through the overload that takes only the id, so both
        // overloads are covered.
        if (c.properties.empty()) {
            StatsWrapper::Track(c.id);
        } else {
            StatsWrapper::Track(c.id, c.properties);
        }
    }
    const std::vector<json> lines = Lines("event");
    // This has to stop the test on a mismatch, since the loop below indexes lines by the case
    // number. It also relies on events being written in the order they were tracked.
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // JSON objects compare by key, so the order of the properties doesn't matter, but their
        // type does: the level is expected as the text "3", not as a number.
        json properties = json::object();
        for (const auto& [key, value] : cases[i].properties) {
            properties[key] = value;
        }
        EXPECT_EQ(lines[i]["name"], cases[i].name);
        EXPECT_EQ(lines[i]["properties"], properties) << cases[i].name;
        EXPECT_EQ(lines[i]["session"], StatsWrapper::SessionID());
        EXPECT_EQ(lines[i]["device"], StatsWrapper::DeviceID());
    }
    // Rules out that the device comparisons above passed merely because both sides held the
    // placeholder.
    EXPECT_NE(StatsWrapper::DeviceID(), StatsWrapper::NO_DEVICE_ID);
}

TEST_F(StatsWrapperTest, TheShorthandWritesOnePropertyInItsTextForm) {
    MakeServices();
    // The value's type decides its text: 7 becomes "7", true becomes "True" with a capital, and
    // 0.5f becomes "0.5". All three reach the file as strings.
    StatsWrapper::Track(TrackId::LevelStart, "level", 7);
    StatsWrapper::Track(TrackId::LevelFailed, "fast", true);
    StatsWrapper::Track(TrackId::LevelNext, "ratio", 0.5f);
    const std::vector<json> lines = Lines("event");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["properties"], json({{"level", "7"}}));
    EXPECT_EQ(lines[1]["properties"], json({{"fast", "True"}}));
    EXPECT_EQ(lines[2]["properties"], json({{"ratio", "0.5"}}));
    // In the shorthand's log line the full stop follows the event name directly, even though the
    // fixture logs at the verbose level.
    EXPECT_EQ(Logged("Sent LevelStart."), 1);
}

TEST_F(StatsWrapperTest, PropertiesShowInTheSentLineOnlyAtTheVerboseLevel) {
    MakeServices();
    const std::vector<StatsWrapper::Property> pairs{{"level", "3"}, {"crystal", "2"}};
    StatsWrapper::Track(TrackId::LevelCompleted, pairs);
    EXPECT_EQ(Logged("Sent LevelCompleted (level=3,crystal=2)"), 1);
    // At this level the whole sent line disappears, not just its properties. The setting is shared
    // by all tests, and the fixture's constructor puts it back to verbose for the next one.
    A::verbosity = Verbosity::Normal;
    log.Clear();
    StatsWrapper::Track(TrackId::LevelCompleted, pairs);
    StatsWrapper::Track(TrackId::GameStarted);
    EXPECT_TRUE(log.Empty()) << log.Joined();
    EXPECT_EQ(Lines("event").size(), 3u);  // the SDK hears them whatever the log shows
}

TEST_F(StatsWrapperTest, TheKeysAreNeverLoggedNorWritten) {
    MakeServices();
    StatsWrapper::Track(TrackId::GameStarted);
    const std::string key = StatsWrapper::Settings()->apiKey;
    // An empty key would be found in every entry and in any file text, so the searches below need
    // a real one.
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(Logged(key), 0);
    // The raw file is searched instead of the parsed lines, so the key would be found in whatever
    // field it appeared.
    std::ifstream in(folder.Path() / Platform::EventLog::FILE_NAME);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find(key), std::string::npos);
}

TEST_F(StatsWrapperTest, WithoutSettingsTheSdkStaysOffAndEventsAreOnlyLogged) {
    // An assets folder without "Tovrik/StatsSettings".
    TestSupport::TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "resources");
    // The root is moved before the component is added, because the settings are looked up during
    // AddComponent: the messages are expected straight after it, without a frame in between.
    Platform::Resources::SetAssetsRoot(assets.Path());
    Platform::SceneObject& object = world.Create("Stats");
    object.AddComponent<StatsWrapper>();
    EXPECT_EQ(Logged("Can't load StatsSettings!"), 1);
    EXPECT_EQ(Logged("StatsSettings"), 2);  // the resource's own report and the assertion
    EXPECT_FALSE(StatsWrapper::IsReadyEventAnalytics());
    // Missing settings don't stop the wrapper from becoming the current instance; only the SDK
    // behind it stays off.
    EXPECT_EQ(StatsWrapper::Current(), object.Get<StatsWrapper>());

    StatsWrapper::Track(TrackId::LevelStart, "level", 7);
    world.Step(3);
    EXPECT_EQ(Logged("Sent LevelStart."), 1);
    EXPECT_TRUE(Lines("event").empty());
    EXPECT_EQ(StatsWrapper::DeviceID(), "<Undifined>");
    // Without the SDK the session id is a four-digit number from 1000 to 9998. It is read
    // repeatedly because a single value in range would say little if it differs from call to call.
    for (int i = 0; i < 20; ++i) {
        const std::int64_t session = StatsWrapper::SessionID();
        EXPECT_GE(session, 1000);
        EXPECT_LE(session, 9998);
    }
}

TEST_F(StatsWrapperTest, TheWrapperGoesWithItsObjectAndTheReadinessStays) {
    Platform::SceneObject& services = MakeServices();
    ASSERT_NE(StatsWrapper::Current(), nullptr);
    Platform::World::Destroy(services);
    // The destruction is given a frame to take effect before the instance is checked.
    world.Step();
    EXPECT_EQ(StatsWrapper::Current(), nullptr);
    // Readiness is kept apart from the component, so it can't be used to tell whether a wrapper
    // still exists.
    EXPECT_TRUE(StatsWrapper::IsReadyEventAnalytics());
}

TEST_F(StatsWrapperTest, TheOtherOperationsOnlyLog) {
    MakeServices();
    StatsWrapper::SetCustomDimension("blue", 2);
    StatsWrapper::TrackVirtualCurrency("coins", 1.0f, "gold");
    EXPECT_EQ(Logged("Set value `blue` to `2` dimension."), 1);
    EXPECT_EQ(Logged("not implemented"), 1);
    StatsWrapper::SetOnceUserProperty("cohort", "a");
    // The first value wins: the second call for the same name writes no line, so one line with "a"
    // remains.
    StatsWrapper::SetOnceUserProperty("cohort", "b");
    const std::vector<json> properties = Lines("user_property");
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0]["properties"]["value"], "a");
    EXPECT_EQ(StatsWrapper::Version(), "1.1");
}

}  // namespace
