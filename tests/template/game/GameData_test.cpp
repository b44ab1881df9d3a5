/*
 * Checks how saved progress travels between GameData, DataLoadSave and the store: defaults on an
 * empty store, a round trip through a restart, one shared copy per GameData, and the handling of
 * damaged or negative values. The tests write raw JSON under the "SavedData" key, read it back
 * through the game's classes, and compare the level number, the stored text and the recorded
 * warnings.
 */
#include "template/game/GameData.h"

#include <gtest/gtest.h>

#include "core/logger/A.h"
#include "platform/store/Store.h"
#include "support/CoreTest.h"
#include "support/Recorder.h"
#include "support/TempFolder.h"
#include "template/game/DataLoadSave.h"

using Korvel::Core::A;
using Platform::Store;

namespace {

class GameDataTest : public TestSupport::CoreTest {
protected:
    void SetUp() override {
        A::stripHtmlTags = true;
        // Other kinds of log line are dropped, so the tests can assert exact warning counts.
        A::SetSink([this](A::LogKind aKind, std::string_view aText, A::Context) {
            if (aKind == A::LogKind::Warning) {
                warnings.Add(std::string(aText));
            }
        });
        ASSERT_TRUE(Store::Open(folder.Path()));
    }

    /// Closes and reopens the store, as a restart of the game would.
    void Restart() {
        // The same folder is opened again, so values read afterwards must have reached the disk.
        Store::Reset();
        ASSERT_TRUE(Store::Open(folder.Path()));
    }

    // Each call adds a new object, whose GameData hasn't read the store yet.
    GameData& NewGameData() { return world.Create("Game").AddComponent<GameData>(); }

    TestSupport::TempFolder folder;
    TestSupport::Recorder warnings;
};

TEST_F(GameDataTest, FreshStoreGivesLevelZeroAndNothingIsWrittenUntilSaved) {
    EXPECT_EQ(NewGameData().SavedData().levelNumber, 0);
    // Reading the defaults must not create the key.
    EXPECT_FALSE(Store::HasKey("SavedData"));
    EXPECT_TRUE(warnings.Empty());
}

TEST_F(GameDataTest, SavedLevelIsStoredAsCompactJsonAndSurvivesARestart) {
    GameData& data = NewGameData();
    // SavedData() returns a reference, so this changes the very object that is saved next.
    data.SavedData().levelNumber = 12;
    DataLoadSave::Save(data.SavedData());
    EXPECT_EQ(Store::GetString("SavedData"), "{\"levelNumber\":12}");

    Restart();
    EXPECT_EQ(NewGameData().SavedData().levelNumber, 12);
}

TEST_F(GameDataTest, SavedDataIsReadOnceAndSharedByEveryUse) {
    GameData& data = NewGameData();
    ::SavedData& first = data.SavedData();
    first.levelNumber = 4;
    Store::SetString("SavedData", "{\"levelNumber\":9}");  // not read again
    // Equal addresses show that both calls return one object, not equal copies.
    EXPECT_EQ(&data.SavedData(), &first);
    EXPECT_EQ(data.SavedData().levelNumber, 4);
}

TEST_F(GameDataTest, UnreadableProgressIsKeptAsideWithAWarningAndFreshDataIsUsed) {
    // In turn: cut-off JSON, no JSON at all, a member of the wrong type, and an array where an
    // object belongs.
    const char* cases[] = {"{\"levelNumber\":", "not json", "{\"levelNumber\":\"three\"}", "[3]"};
    int round = 0;
    for (const char* text : cases) {
        Store::SetString("SavedData", text);
        EXPECT_EQ(DataLoadSave::Loader<::SavedData>("SavedData").levelNumber, 0) << text;
        // The first copy has no number and the second starts at 2, so the four rounds end in
        // .unreadable, .unreadable.2, .unreadable.3 and .unreadable.4.
        const std::string kept = round == 0 ? "SavedData.unreadable"
                                            : "SavedData.unreadable." + std::to_string(round + 1);
        EXPECT_EQ(Store::GetString(kept), text);  // every bad copy kept, none overwritten
        ++round;
    }
    ASSERT_EQ(warnings.Entries().size(), 4u);
    EXPECT_NE(warnings.Entries()[0].find("SavedData.unreadable"), std::string::npos);

    Restart();  // the copies were flushed
    EXPECT_EQ(Store::GetString("SavedData.unreadable"), "{\"levelNumber\":");
}

TEST_F(GameDataTest, ANegativeStoredLevelNumberReadsAsZeroWithOneWarning) {
    // The rows include both ends of the 32-bit range and the boundary between -1 and 0.
    const struct {
        const char* stored;
        int level;
        bool warned;
    } cases[] = {{"-4", 0, true}, {"-1", 0, true}, {"-2147483648", 0, true},
                 {"0", 0, false}, {"7", 7, false}, {"2147483647", 2147483647, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string text = std::string("{\"levelNumber\":") + c.stored + "}";
        // Drops the previous row's warnings, so the count below belongs to this row alone.
        warnings.Clear();
        Store::SetString("SavedData", text);
        // A GameData keeps what it first read, so each row needs a new one.
        GameData& data = NewGameData();
        EXPECT_EQ(data.SavedData().levelNumber, c.level);
        EXPECT_EQ(data.SavedData().levelNumber, c.level);  // read once, warned once
        ASSERT_EQ(warnings.Entries().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_NE(warnings.Entries()[0].find("`SavedData`"), std::string::npos);
            EXPECT_NE(warnings.Entries()[0].find(c.stored), std::string::npos)
                << warnings.Entries()[0];
        }
        // The correction to zero is made in memory only; the stored text keeps its negative
        // number.
        EXPECT_EQ(Store::GetString("SavedData"), text) << "kept until the next save";
    }
}

TEST_F(GameDataTest, MissingMembersKeepTheirDefaults) {
    // An unknown member is ignored, and the absent levelNumber stays 0 without counting as
    // unreadable.
    Store::SetString("SavedData", "{\"other\":1}");
    EXPECT_EQ(NewGameData().SavedData().levelNumber, 0);
    EXPECT_TRUE(warnings.Empty());
}

}  // namespace
