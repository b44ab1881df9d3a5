/*
 * Checks how a flag sprite is chosen: a system language name becomes a LanguageFlag, and the view
 * looks that up in availableFlags, falling back to the English entry. The path is tested by name,
 * through the process locale, and with tables that lack English or have no entries. Each test gets
 * a fresh fixture, so a changed table stays inside its test; the process environment outlives the
 * test and is put back by LocaleEnvironment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <set>
#include <string>
#include <vector>

#include "leaderboard/LeaderboardFixture.h"
#include "platform/ui/SpriteAtlas.h"
#include "template/ui/leaderboard/LanguageFlag.h"
#include "platform/store/Store.h"
#include "platform/ui/Sprite.h"
#include "template/ui/leaderboard/LeadboardController.h"
#include "template/ui/leaderboard/LeadboardRow.h"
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

/// The locale variables of the process set for one test and put back after it.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (std::size_t i = 0; i < std::size(NAMES); ++i) {
            const char* value = std::getenv(NAMES[i]);
            // Copied into a string because the pointer from getenv may not survive a later setenv.
            // An empty optional marks a variable that was not set, so the destructor removes it
            // again instead of setting it to an empty text.
            _saved[i] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < std::size(NAMES); ++i) {
            _saved[i] ? setenv(NAMES[i], _saved[i]->c_str(), 1) : unsetenv(NAMES[i]);
        }
    }
    /// The device set to one locale.
    void Use(const char* aLocale) {
        // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG, so one left from the
        // developer's shell would hide the locale under test.
        for (const char* name : NAMES) {
            unsetenv(name);
        }
        setenv("LANG", aLocale, 1);
    }

private:
    // _saved takes its size from this list, so a name added here is saved and restored too.
    static constexpr const char* NAMES[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"};
    std::optional<std::string> _saved[std::size(NAMES)];
};

TEST_F(LeadboardViewTest, ThePlayersRowTakesTheFlagOfTheDevicesLanguage) {
    struct Case {
        const char* locale;
        const char* flag;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", "flag_chinesesimp"}, {"zh_TW.UTF-8", "flag_chinesesimp"},
        {"de_DE.UTF-8", "flag_german"},      {"pt_BR.UTF-8", "flag_portuguese"},
        {"it_IT.UTF-8", "flag_english"},     {"C", "flag_english"},
    };
    // Its destructor restores the variables on leaving the test, also when ASSERT_TRUE below
    // returns early.
    LocaleEnvironment environment;
    for (const Case& c : cases) {
        environment.Use(c.locale);
        EXPECT_EQ(View().GetLocationFlag(), c.flag) << c.locale;
    }
    // The locale is set before the showing so that the player's row is filled with it.
    // StoredPlace() is by then the place the move ended on.
    environment.Use("ko_KR.UTF-8");
    ShowMove(3);
    ASSERT_TRUE(RunToNextButton());
    EXPECT_EQ(RowShowing(StoredPlace())->sprFlag->SpriteName(), "flag_korean");
}

TEST_F(LeadboardViewTest, FlagTablesWithoutTheLanguageOrWithoutEntries) {
    View().availableFlags = {{LanguageFlag::German, "flag_german"},
                             {LanguageFlag::French, "flag_french"},
                             {LanguageFlag::French, "flag_other"}};
    EXPECT_EQ(View().FlagOf(LanguageFlagOf("Italian")), "flag_german");  // no English: entry 0
    EXPECT_EQ(View().FlagOf(LanguageFlag::French), "flag_french");      // the first match
    // If the three entries are drawn evenly, the chance that 200 draws miss a given one is
    // (2/3)^200, practically nothing, so all three must turn up, the second French entry included.
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(View().GetRandomFlag());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"flag_german", "flag_french", "flag_other"}));

    // With no entries there is not even an entry 0 to fall back on, and both calls must still
    // return.
    View().availableFlags.clear();
    EXPECT_EQ(View().GetRandomFlag(), "");
    EXPECT_EQ(View().GetLocationFlag(), "");
}

TEST_F(LeadboardViewTest, EveryLanguageOfTheTableHasAFlagSpriteOfItsOwn) {
    // Sets count a repeated language or sprite once, so a size of 12 means twelve different ones.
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
