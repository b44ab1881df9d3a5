/*
 * Writes through EventLog and EventAnalytics into a temporary folder, then reads the file back as
 * one JSON value per line. The cases cover what a line holds, how the device id outlives a run,
 * how the file is rotated at its size limit, and what happens when it cannot be opened or was
 * never opened. Tests flush before reading, so that what was written is in the file. Warnings go
 * to a list in the fixture, which lets a test demand none or exactly one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/sdk/EventAnalytics.h"
#include "platform/sdk/EventLog.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using nlohmann::json;
using Platform::EventLog;

// A line that is not valid JSON throws from the parser and fails the test. A missing file gives an
// empty list, since the first read already fails.
std::vector<json> ReadLines(const std::filesystem::path& aFile) {
    std::vector<json> lines;
    std::ifstream in(aFile);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(json::parse(line));
    }
    return lines;
}

class EventLogTest : public TestSupport::WorldTest {
protected:
    // Diagnostics are copied into strings, because a string view does not own the text it refers
    // to.
    EventLogTest() {
        Platform::Diagnostics::SetSink(
            [this](Platform::Diagnostics::Level, std::string_view aText) {
                warnings.emplace_back(aText);
            });
    }
    [[nodiscard]] std::filesystem::path File() const { return folder.Path() / EventLog::FILE_NAME; }

    TestSupport::TempFolder folder;
    std::vector<std::string> warnings;
};

TEST_F(EventLogTest, EachCallIsOneParsableLineWithItsIdsInOrder) {
    EventLog::Open(folder.Path());
    ASSERT_TRUE(Platform::EventAnalytics::Initialize("project-key"));
    Platform::EventAnalytics::LogEvent("LevelStart", {{"level", "3"}});
    Platform::EventAnalytics::LogEvent("GameStarted");
    Platform::Publisher::GameFinished(true, 2, "3");
    EventLog::Flush();

    const std::vector<json> lines = ReadLines(File());
    // Initialising writes a line of its own, so the three calls after it make four in total.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["kind"], "init");
    EXPECT_EQ(lines[1]["kind"], "event");
    EXPECT_EQ(lines[1]["name"], "LevelStart");
    EXPECT_EQ(lines[1]["properties"], json({{"level", "3"}}));
    // An event without properties still carries an empty object, so a reader finds the field in
    // either case.
    EXPECT_EQ(lines[2]["properties"], json::object());
    EXPECT_EQ(lines[3]["kind"], "game_finished");
    // Properties are stored as text: true becomes "true" and the score 2 becomes "2".
    EXPECT_EQ(lines[3]["properties"], json({{"success", "true"}, {"score", "2"}, {"level", "3"}}));
    for (const json& line : lines) {
        EXPECT_EQ(line["session"], EventLog::SessionId());
        EXPECT_EQ(line["device"], EventLog::DeviceId());
        EXPECT_TRUE(line["time"].get<std::string>().ends_with("Z"));
    }
    // The project key is handed over, never written.
    std::ifstream in(File());
    // Searches the raw text, not chosen fields, so the key would be found wherever it was written.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("project-key"), std::string::npos);
}

// Not based on the fixture, because the world must be made and torn down twice while the folder
// outlives both.
TEST(EventLogRunsTest, TheDeviceIdIsKeptInTheFolderAcrossRuns) {
    TestSupport::TempFolder folder;
    std::string ids[2];
    std::int64_t sessions[2] = {};
    for (int run = 0; run < 2; ++run) {
        TestSupport::TestWorld world;  // a fresh platform each run
        EventLog::Open(folder.Path());
        ids[run] = EventLog::DeviceId();
        sessions[run] = EventLog::SessionId();
    }
    EXPECT_EQ(ids[0].size(), 32u);
    EXPECT_EQ(ids[0], ids[1]);
    // Unlike the device id, the session id must differ between runs.
    EXPECT_NE(sessions[0], sessions[1]);
}

TEST_F(EventLogTest, AFullFileIsRotatedKeepingOneOldFile) {
    const std::filesystem::path old = File().string() + ".1";
    std::ofstream(old) << "older\n";
    std::ofstream(File()) << "kept\n";
    // Grows the file to ten bytes short of the limit. A JSON line is longer than that, so the next
    // write cannot fit.
    std::filesystem::resize_file(File(), EventLog::MAX_BYTES - 10);

    EventLog::Open(folder.Path());
    EventLog::Write("event", "LevelStart");
    EventLog::Flush();

    // The size shows that the full file took the old one's place: "older" is gone, and the new
    // line was not added before the rotation.
    EXPECT_EQ(std::filesystem::file_size(old), EventLog::MAX_BYTES - 10);
    const std::vector<json> lines = ReadLines(File());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "LevelStart");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(EventLogTest, AFileGrowingPastTheLimitIsRotatedWhileOpen) {
    EventLog::Open(folder.Path());
    const std::string big(100 * 1024, 'x');
    // The division gives how many payloads fit whole, and five more push the total past the limit.
    // The count below relies on a single rotation, since a second would replace the first old file
    // and its lines.
    const int lines = static_cast<int>(EventLog::MAX_BYTES / big.size()) + 5;
    for (int i = 0; i < lines; ++i) {
        EventLog::Write("event", "Big" + std::to_string(i), {{"payload", big}});
    }
    EventLog::Flush();
    const std::filesystem::path old = File().string() + ".1";
    ASSERT_TRUE(std::filesystem::exists(old));
    // Neither file may exceed the limit, so the rotation has to come before the line that would
    // cross it.
    EXPECT_LE(std::filesystem::file_size(old), EventLog::MAX_BYTES);
    EXPECT_LE(std::filesystem::file_size(File()), EventLog::MAX_BYTES);
    const std::vector<json> recent = ReadLines(File());
    const std::vector<json> older = ReadLines(old);
    EXPECT_EQ(recent.size() + older.size(), static_cast<std::size_t>(lines));  // nothing lost
    EXPECT_EQ(recent.back()["name"], "Big" + std::to_string(lines - 1));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(EventLogTest, AnUnwritableFileIsWarnedAboutOnceAndPlayGoesOn) {
    // A directory under that name makes opening the file for writing fail.
    std::filesystem::create_directory(File());  // a folder where the file should be
    EventLog::Open(folder.Path());
    for (int i = 0; i < 3; ++i) {
        EventLog::Write("event", "LevelStart");
        EventLog::Flush();
        world.Step();
    }
    // Three rounds of write, flush and step give one warning, which names the path and the reason.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(File().string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("cannot be opened"), std::string::npos) << warnings[0];
}

TEST_F(EventLogTest, WithoutAnOpenLogNothingIsWrittenAndTheAnalyticsNeedAKey) {
    // Writing and flushing before Open do nothing and do not create the file.
    EventLog::Write("event", "LevelStart");
    EventLog::Flush();
    EXPECT_FALSE(EventLog::IsOpen());
    EXPECT_FALSE(std::filesystem::exists(File()));

    EXPECT_FALSE(Platform::EventAnalytics::Initialize(""));
    EXPECT_FALSE(Platform::EventAnalytics::IsInitialized());
}

TEST_F(EventLogTest, AUserPropertyIsKeptFromItsFirstSetting) {
    EventLog::Open(folder.Path());
    ASSERT_TRUE(Platform::EventAnalytics::Initialize("key"));
    Platform::EventAnalytics::SetOnceUserProperty("cohort", "a");
    Platform::EventAnalytics::SetOnceUserProperty("cohort", "b");
    EventLog::Flush();
    const std::vector<json> lines = ReadLines(File());
    // One line for the initialisation and one for the first setting; the second setting writes
    // nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["kind"], "user_property");
    EXPECT_EQ(lines[1]["properties"], json({{"value", "a"}}));
}

}  // namespace
