/*
 * Loads settings from JSON files in a temporary folder and checks which overrides result and which
 * warnings are given. A file counts whole or not at all, and its values end up as text. Further
 * cases check that the update notice is raised once, from a frame and not from the subscription,
 * and that AppInfo maps locale names to languages. The fixture collects the diagnostics so that
 * tests can count and search them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/sdk/AppInfo.h"
#include "platform/sdk/RemoteSettings.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Platform::AppInfo;
using Platform::RemoteSettings;

class RemoteSettingsTest : public TestSupport::WorldTest {
protected:
    RemoteSettingsTest() {
        Platform::Diagnostics::SetSink(
            [this](Platform::Diagnostics::Level, std::string_view aText) {
                warnings.emplace_back(aText);
            });
    }
    // Replaces whatever the file held. The temporary stream closes at the end of its statement, so
    // the text is on disk before the path is handed to Load.
    std::filesystem::path Write(const std::string& aText) {
        const std::filesystem::path file = folder.Path() / RemoteSettings::FILE_NAME;
        std::ofstream(file) << aText;
        return file;
    }

    TestSupport::TempFolder folder;
    std::vector<std::string> warnings;
};

TEST_F(RemoteSettingsTest, AGoodFileGivesItsValuesInOrderNumbersAsText) {
    RemoteSettings::Load(Write(R"({"InterSetup": "0/30", "InterFromLvl": 4, "B": ""})"), false);
    // The number 4 arrives as "4", and an empty text is kept as a value instead of being dropped.
    const RemoteSettings::Values expected{{"InterSetup", "0/30"}, {"InterFromLvl", "4"}, {"B", ""}};
    EXPECT_EQ(RemoteSettings::Overrides(), expected);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(RemoteSettingsTest, ABadFileIsReportedWithItsPathAndProblemAndIgnoredWhole) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // In order: text cut off in the middle, valid JSON that is not an object, a good value
    // followed by a bad one, a nested object, and a fraction, which is refused although the whole
    // number 4 is accepted elsewhere.
    const Case cases[] = {
        {R"({"InterSetup": "1/20",)", "line"},
        {R"(["InterSetup"])", "one JSON object"},
        {R"({"InterSetup": "1/20", "InterDebrief": true})", "`InterDebrief` must be a text"},
        {R"({"InterSetup": {"on": 1}})", "`InterSetup` must be a text"},
        {R"({"InterFromLvl": 2.5})", "`InterFromLvl` must be a text"},
    };
    for (const Case& c : cases) {
        warnings.clear();
        // A good file is loaded first, so the empty result below proves that a bad file also
        // clears the values from before.
        RemoteSettings::Load(Write(R"({"InterSetup": "1/20"})"), false);
        const std::filesystem::path file = Write(c.text);
        RemoteSettings::Load(file, false);
        EXPECT_TRUE(RemoteSettings::Overrides().empty()) << c.text;
        // Stops the test when there is no warning, as the next lines read the first one.
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.problem), std::string::npos) << warnings[0];
    }
}

TEST_F(RemoteSettingsTest, AMissingFileIsQuietUnlessTheCommandLineNamedIt) {
    const std::filesystem::path missing = folder.Path() / "absent.json";
    RemoteSettings::Load(missing, false);
    EXPECT_TRUE(warnings.empty());
    // The same missing path, now marked as named on the command line, gives a warning with the
    // path in it.
    RemoteSettings::Load(missing, true);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(missing.string()), std::string::npos) << warnings[0];
    EXPECT_TRUE(RemoteSettings::Overrides().empty());
}

TEST_F(RemoteSettingsTest, TheUpdateIsRaisedOnceInTheFirstFrameWithAListener) {
    world.Step(3);  // nobody listens yet: nothing is spent
    EXPECT_FALSE(RemoteSettings::WasRaised());
    int first = 0;
    int second = 0;
    RemoteSettings::OnUpdated([&first] { ++first; });
    // Removed again before the next frame, so this listener must stay at zero while the first one
    // is called.
    const auto removed = RemoteSettings::OnUpdated([&second] { ++second; });
    RemoteSettings::RemoveListener(removed);
    EXPECT_EQ(first, 0);  // never from inside the subscription
    // Five frames pass, and the count of one shows that later frames do not raise it again.
    world.Step(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(RemoteSettings::WasRaised());
}

TEST(AppInfoTest, LocalesNameTheirLanguage) {
    // Covers both separators, an encoding or modifier suffix and upper case. Chinese is split by
    // region (CN, TW) or script (Hans, Hant) and stays plain "Chinese" with neither; "C" and an
    // empty name give "Unknown".
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"},
        {"de_DE", "German"},
        {"pt-BR", "Portuguese"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh-Hant-HK", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"it_IT@euro", "Italian"},
        {"C", "Unknown"},
        {"", "Unknown"},
        {"RU", "Russian"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(AppInfo::LanguageOfLocale(locale), language) << locale;
    }
}

TEST(AppInfoTest, TheVersionComesFromTheBuild) {
    const std::string version = AppInfo::Version();
    // Only the beginning is compared, so a build may add a suffix to the project version.
    EXPECT_TRUE(version.starts_with(KORVEL_PROJECT_VERSION)) << version;
    EXPECT_FALSE(AppInfo::SystemLanguage().empty());
}

}  // namespace
