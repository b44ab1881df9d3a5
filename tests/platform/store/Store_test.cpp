/*
 * Exercises the key-value store from outside, through its static calls, against a real database
 * file in a temporary folder. The fixture opens the store before each test and collects
 * diagnostics in a vector, so a test can check both what was read and what was reported. Written
 * values can be read at once but reach the file on Save, and the restart cases show that
 * difference by dropping the memory and opening the same folder again. The last cases cover a
 * damaged file, a store with no file open and a path that is not a folder. The store is shared
 * static state, so it is reset after each test.
 */
#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TempFolder.h"
#include "platform/base/Diagnostics.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

// Keeps the store and the diagnostics sink, both global, pointed at this fixture's members for the
// length of one test.
class StoreTest : public TestSupport::WorldTest {
protected:
    void SetUp() override {
        // The sink goes in before Open so that a report made while opening is caught too. It
        // captures this and must be removed before the fixture is destroyed.
        Diagnostics::SetSink(
            [this](Diagnostics::Level, std::string_view aText) { reports.emplace_back(aText); });
        ASSERT_TRUE(Store::Open(folder.Path()));
    }
    void TearDown() override {
        // The store is reset while the sink is still in place and the folder still exists. The
        // sink then goes before the vector it writes to.
        Store::Reset();
        Diagnostics::SetSink({});
    }
    /// A new process would do this: forget everything and read the file again.
    void Restart() {
        // Reset does not save, so values set since the last Save are lost here, as they would be
        // when a process ends.
        Store::Reset();
        ASSERT_TRUE(Store::Open(folder.Path()));
    }

    TestSupport::TempFolder folder;
    std::vector<std::string> reports;
};

TEST_F(StoreTest, WritesAreReadAtOnceWithDefaultsForTheRest) {
    EXPECT_EQ(Store::GetInt("coins"), 0);
    EXPECT_EQ(Store::GetInt("leadboardPlace", 24), 24);
    EXPECT_EQ(Store::GetString("SavedData"), "");
    EXPECT_FALSE(Store::HasKey("coins"));

    // Neither Save nor a restart comes between these writes and the reads below, so the reads are
    // answered from unsaved values.
    Store::SetInt("coins", 5);
    Store::SetFloat("volume", 0.25f);
    Store::SetString("SavedData", R"({"levelNumber":3})");
    EXPECT_TRUE(Store::HasKey("coins"));
    EXPECT_EQ(Store::GetInt("coins", 1), 5);
    EXPECT_EQ(Store::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Store::GetString("SavedData"), R"({"levelNumber":3})");

    // Another kind of value reads as the default; a new write replaces the kind.
    EXPECT_EQ(Store::GetFloat("coins", -1.0f), -1.0f);
    EXPECT_EQ(Store::GetString("coins", "none"), "none");
    Store::SetString("coins", "many");
    EXPECT_EQ(Store::GetInt("coins", 7), 7);

    Store::DeleteKey("coins");
    EXPECT_FALSE(Store::HasKey("coins"));
    Store::DeleteAll();
    EXPECT_FALSE(Store::HasKey("volume"));
    EXPECT_FALSE(Store::HasKey("SavedData"));
}

TEST_F(StoreTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    Store::SetInt("levelIndex", 12);
    Store::SetFloat("tenth", 0.1f);
    // The explicit length keeps the zero byte inside the string. Built from the pointer alone, it
    // would stop after the five bytes before the zero. Together with the two-byte UTF-8 letter,
    // this checks that text is stored by length.
    const std::string awkward("caf\xc3\xa9\0end", 8);
    Store::SetString("name", awkward);
    Store::SetInt("gone", 1);
    ASSERT_TRUE(Store::Save());
    // The first Save has already put this key in the file, so the second Save has to remove it
    // there and not merely skip it.
    Store::DeleteKey("gone");
    Store::SetInt("unsaved", 9);
    ASSERT_TRUE(Store::Save());
    Store::SetInt("levelIndex", 13);  // never saved

    Restart();
    EXPECT_EQ(Store::GetInt("levelIndex"), 12);
    EXPECT_EQ(Store::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Store::GetString("name"), awkward);
    EXPECT_FALSE(Store::HasKey("gone"));
    EXPECT_EQ(Store::GetInt("unsaved"), 9);
}

TEST_F(StoreTest, DeleteAllReachesTheFileOnSave) {
    Store::SetInt("a", 1);
    Store::SetInt("b", 2);
    ASSERT_TRUE(Store::Save());
    Store::DeleteAll();
    // A write after DeleteAll and before Save must survive. The save has to clear the old keys and
    // still store this one.
    Store::SetInt("c", 3);
    ASSERT_TRUE(Store::Save());
    Restart();
    EXPECT_FALSE(Store::HasKey("a"));
    EXPECT_FALSE(Store::HasKey("b"));
    EXPECT_EQ(Store::GetInt("c"), 3);
}

TEST_F(StoreTest, CorruptFileIsKeptAsideReportedOnceAndDefaultsAreRead) {
    Store::SetInt("coins", 40);
    ASSERT_TRUE(Store::Save());
    // The store lets go of the file before the test overwrites it.
    Store::Reset();
    const auto file = folder.Path() / Store::FILE_NAME;
    // SQLite may leave a write-ahead log and its index beside the database. They go too, so that
    // nothing but the garbage is there to open. Removing a file that does not exist is not an
    // error here.
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    const std::string garbage =
        "this is not a database, it is a shopping list\n" + std::string(4096, 'x');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << garbage;

    // Open still succeeds on a damaged file: the bad one is moved aside and an empty store takes
    // its place, so coins reads as the default 24 and not as the saved 40.
    ASSERT_TRUE(Store::Open(folder.Path()));
    EXPECT_EQ(Store::GetInt("coins", 24), 24);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("is damaged"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("it was kept as `store.sqlite.corrupt-"), std::string::npos)
        << reports[0];

    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // Side files of the set-aside database would share the prefix, so they are filtered out
        // and the count covers main files alone.
        const std::string name = entry.path().filename().string();
        if (name.starts_with("store.sqlite.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            ++kept;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            EXPECT_EQ(bytes.str(), garbage);  // the player's file, untouched
        }
    }
    EXPECT_EQ(kept, 1);

    // The fresh store works and the next start is quiet.
    Store::SetInt("coins", 2);
    ASSERT_TRUE(Store::Save());
    Restart();
    EXPECT_EQ(Store::GetInt("coins"), 2);
    // The count is still the one report from the first opening, since the vector is not cleared in
    // between.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(StoreTest, WithoutAFileValuesLiveInMemory) {
    Store::Reset();
    Store::SetInt("coins", 3);
    EXPECT_EQ(Store::GetInt("coins"), 3);
    // With no file open, Save answers false and reports nothing, while reads and writes go on
    // working.
    EXPECT_FALSE(Store::Save());
    EXPECT_TRUE(reports.empty());
}

TEST_F(StoreTest, FolderThatIsNotADirectoryIsAClearError) {
    Store::Reset();
    const auto notFolder = folder.Path() / "plain-file";
    std::ofstream(notFolder) << "x";
    const Platform::Result<void> opened = Store::Open(notFolder);
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.Error().find("cannot be opened"), std::string::npos) << opened.Error();
    // The failure comes back in the result and is also reported once through the sink.
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
