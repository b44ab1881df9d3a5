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
    EXPECT_EQ(same, box);
    EXPECT_EQ(box->leadboardPlace, 7);
    EXPECT_EQ(box->coins, 40);
}

TEST_F(SaveBoxTest, AStaleCopyWrittenLaterPutsBackOlderValues) {
    auto leaderboardCopy = SaveBoxLoader::Load();
    auto settingsCopy = SaveBoxLoader::Load();
    settingsCopy->enableVibro = false;
    SaveBoxLoader::Write(*settingsCopy);
    leaderboardCopy->leadboardPlace = 20;
    SaveBoxLoader::Write(*leaderboardCopy);  // loaded before the settings write
    const auto now = SaveBoxLoader::Load();
    EXPECT_EQ(now->leadboardPlace, 20);
    EXPECT_TRUE(now->enableVibro);  // the record's whole-copy writes, as designed
}

}  // namespace
