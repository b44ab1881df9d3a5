/*
 * Exercises the loading and saving of the player's record against a real store opened in a
 * temporary folder. A load hands out a copy, so two holders can drift apart. The tests contrast
 * the two ways back: a write stores the whole copy, stale values included, while a change re-reads
 * the record and stores only the field it touched. Closing the store and opening it again on the
 * same folder stands in for a restart of the game.
 */
#include "template/game/SaveBox.h"

#include <gtest/gtest.h>

#include "platform/store/Store.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

using Platform::Store;
using Tovrik::SaveBox;
using Tovrik::SaveBoxLoader;

namespace {

class SaveBoxTest : public TestSupport::WorldTest {
protected:
    void SetUp() override { ASSERT_TRUE(Store::Open(folder.Path())); }
    TestSupport::TempFolder folder;
};

TEST_F(SaveBoxTest, EmptyStoreGivesTheDefaults) {
    const auto box = SaveBoxLoader::Load();
    EXPECT_TRUE(box->enableSounds);
    EXPECT_TRUE(box->enableVibro);
    EXPECT_EQ(box->levelIndex, 0);
    EXPECT_EQ(box->displayLevelIndex, 1);
    EXPECT_EQ(box->coins, 0);
    EXPECT_EQ(box->leadboardPlace, 24);
}

TEST_F(SaveBoxTest, WritingOneChangeStoresAllSixKeysAndSurvivesARestart) {
    auto panelCopy = SaveBoxLoader::Load();
    panelCopy->enableSounds = false;
    SaveBoxLoader::Write(*panelCopy);
    // The flag is stored as an integer, and the fallback of -1 tells a stored 0 from a key that
    // was never written.
    EXPECT_EQ(Store::GetInt("enableSounds", -1), 0);
    for (const char* key : {"enableVibro", "levelIndex", "displayLevelIndex", "coins"}) {
        EXPECT_TRUE(Store::HasKey(key)) << key;
    }
    EXPECT_EQ(Store::GetInt("leadboardPlace"), 24);

    Store::Close();
    ASSERT_TRUE(Store::Open(folder.Path()));
    const auto reread = SaveBoxLoader::Load();
    EXPECT_FALSE(reread->enableSounds);
    EXPECT_TRUE(reread->enableVibro);
}

TEST_F(SaveBoxTest, LoadingIntoAnExistingRecordKeepsItsValuesForAbsentKeys) {
    Store::SetInt("leadboardPlace", 7);
    auto box = std::make_shared<SaveBox>();
    box->coins = 40;  // no "coins" key: stays
    const auto same = SaveBoxLoader::Load(box);
    // This compares the shared pointers: the load must fill the record it was given and return
    // that one, not an equal copy.
    EXPECT_EQ(same, box);
    EXPECT_EQ(box->leadboardPlace, 7);
    EXPECT_EQ(box->coins, 40);
}

TEST_F(SaveBoxTest, AStaleCopyWrittenLaterPutsBackOlderValues) {
    auto leaderboardCopy = SaveBoxLoader::Load();
    auto settingsCopy = SaveBoxLoader::Load();
    settingsCopy->enableVibro = false;
    SaveBoxLoader::Write(*settingsCopy);
    // This copy still holds enableVibro as true from its own load, so writing it undoes the
    // settings change above.
    leaderboardCopy->leadboardPlace = 20;
    SaveBoxLoader::Write(*leaderboardCopy);  // loaded before the settings write
    const auto now = SaveBoxLoader::Load();
    EXPECT_EQ(now->leadboardPlace, 20);
    EXPECT_TRUE(now->enableVibro);  // the record's whole-copy writes, as designed
}

TEST_F(SaveBoxTest, ChangesByTwoHoldersLoseNoValue) {
    auto settingsCopy = SaveBoxLoader::Load();
    auto leaderboardCopy = SaveBoxLoader::Load();
    SaveBoxLoader::Change(*settingsCopy, &SaveBox::enableVibro, [](bool& aOn) { aOn = !aOn; });
    // Each copy is stale when it changes next: the other wrote since it was loaded.
    SaveBoxLoader::Change(*leaderboardCopy, &SaveBox::leadboardPlace,
                          [](int& aPlace) { aPlace -= 4; });
    SaveBoxLoader::Change(*settingsCopy, &SaveBox::enableSounds, [](bool& aOn) { aOn = !aOn; });
    // The copy was loaded with place 24. The other holder stored 24 - 4 = 20, which reaches this
    // copy only through the second change made on it.
    EXPECT_EQ(settingsCopy->leadboardPlace, 20);  // re-read before its change

    Store::Close();
    ASSERT_TRUE(Store::Open(folder.Path()));
    const auto reread = SaveBoxLoader::Load();
    EXPECT_FALSE(reread->enableSounds);
    EXPECT_FALSE(reread->enableVibro);
    EXPECT_EQ(reread->leadboardPlace, 20);
}

TEST_F(SaveBoxTest, AChangeWritesOnlyItsOwnKeyInItsFormat) {
    auto box = SaveBoxLoader::Load();
    // The result refers to the field after the callback has run, so a caller can use the new value
    // without another load.
    const bool& on =
        SaveBoxLoader::Change(*box, &SaveBox::enableSounds, [](bool& aOn) { aOn = false; });
    EXPECT_FALSE(on);
    EXPECT_EQ(Store::GetInt("enableSounds", -1), 0);
    // A whole-record write would have created these keys too. Their absence shows that a change
    // leaves other holders' values alone.
    for (const char* key :
         {"enableVibro", "levelIndex", "displayLevelIndex", "coins", "leadboardPlace"}) {
        EXPECT_FALSE(Store::HasKey(key)) << key;
    }
    SaveBoxLoader::Change(*box, &SaveBox::coins, [](int& aCoins) { aCoins = 35; });
    EXPECT_EQ(Store::GetInt("coins", -1), 35);
}

}  // namespace
