#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "leaderboard/LeaderboardFixture.h"
#include "platform/ui/SpriteAtlas.h"
#include "template/ui/leaderboard/LanguageFlag.h"
#include "template/ui/leaderboard/LeadboardController.h"
#include "template/ui/leaderboard/LeadboardView.h"

using namespace Tovrik;

namespace {

using LeadboardViewTest = ScreenTest::LeaderboardFixture;

TEST_F(LeadboardViewTest, TheSystemLanguageSelectsItsFlagAndAnyOtherTheEnglishOne) {
    struct Case {
        const char* systemLanguage;
        const char* flag;
    };
    const Case cases[] = {
        {"English", "flag_english"},       {"Russian", "flag_russian"},
        {"Spanish", "flag_spanish"},       {"German", "flag_german"},
        {"French", "flag_french"},         {"Turkish", "flag_turkish"},
        {"Portuguese", "flag_portuguese"}, {"Japanese", "flag_japanese"},
        {"Korean", "flag_korean"},         {"Indonesian", "flag_indonesian"},
        {"Arabic", "flag_arabic"},         {"Chinese", "flag_chinesesimp"},
        {"ChineseSimplified", "flag_chinesesimp"}, {"ChineseTraditional", "flag_chinesesimp"},
        {"Italian", "flag_english"},       {"Unknown", "flag_english"},
        {"", "flag_english"},              {"ChineseSimp", "flag_chinesesimp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(View().FlagOf(LanguageFlagOf(c.systemLanguage)), c.flag) << c.systemLanguage;
    }
}

TEST_F(LeadboardViewTest, FlagTablesWithoutTheLanguageOrWithoutEntries) {
    View().availableFlags = {{LanguageFlag::German, "flag_german"},
                             {LanguageFlag::French, "flag_french"},
                             {LanguageFlag::French, "flag_other"}};
    EXPECT_EQ(View().FlagOf(LanguageFlagOf("Italian")), "flag_german");  // no English: entry 0
    EXPECT_EQ(View().FlagOf(LanguageFlag::French), "flag_french");      // the first match
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(View().GetRandomFlag());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"flag_german", "flag_french", "flag_other"}));

    View().availableFlags.clear();
    EXPECT_EQ(View().GetRandomFlag(), "");
    EXPECT_EQ(View().GetLocationFlag(), "");
}

TEST_F(LeadboardViewTest, EveryLanguageOfTheTableHasAFlagSpriteOfItsOwn) {
    std::set<LanguageFlag> languages;
    std::set<std::string> sprites;
    for (const FlagItem& item : View().availableFlags) {
        languages.insert(item.language);
        sprites.insert(item.spriteName);
        EXPECT_NE(Platform::SpriteAtlas::Default().Find(item.spriteName), nullptr) << item.spriteName;
    }
    EXPECT_EQ(languages.size(), 12U);
    EXPECT_EQ(sprites.size(), 12U);
    EXPECT_TRUE(log.Empty()) << log.Joined();
}

}  // namespace
