/*
 * Turns a system language name into one of the leaderboard's flags and registers the names and
 * fields that the authored data uses. The lookup goes through the same enum names that are
 * registered here, so a changed name affects both.
 */
#include "template/ui/leaderboard/LanguageFlag.h"

#include "platform/resources/EnumNames.h"
#include "platform/resources/TypeBuilder.h"

namespace Tovrik {

void DescribeEnum(Platform::EnumNames<LanguageFlag>& aNames) {
    aNames.Type("LanguageFlag")
        .Value("English", LanguageFlag::English)
        .Value("Russian", LanguageFlag::Russian)
        .Value("Spanish", LanguageFlag::Spanish)
        .Value("German", LanguageFlag::German)
        .Value("French", LanguageFlag::French)
        .Value("Turkish", LanguageFlag::Turkish)
        .Value("Portuguese", LanguageFlag::Portuguese)
        .Value("ChineseSimp", LanguageFlag::ChineseSimp)
        .Value("Japanese", LanguageFlag::Japanese)
        .Value("Korean", LanguageFlag::Korean)
        .Value("Indonesian", LanguageFlag::Indonesian)
        .Value("Arabic", LanguageFlag::Arabic);
}

LanguageFlag LanguageFlagOf(std::string_view aSystemLanguage) {
    // These names are tested before the lookup because the registered name is "ChineseSimp", which
    // equals none of them; without this step they would end up as English.
    if (aSystemLanguage == "Chinese" || aSystemLanguage == "ChineseSimplified" ||
        aSystemLanguage == "ChineseTraditional") {
        return LanguageFlag::ChineseSimp;
    }
    const LanguageFlag* flag = Platform::EnumNamesOf<LanguageFlag>().Find(aSystemLanguage);
    // An unregistered name, such as "Italian", gives no match and falls back to English.
    return flag != nullptr ? *flag : LanguageFlag::English;
}

void FlagItem::Describe(Platform::TypeBuilder<FlagItem>& aType) {
    aType.Name("FlagItem")
        .Field("language", &FlagItem::language)
        .Field("spriteName", &FlagItem::spriteName);
}

}  // namespace Tovrik
