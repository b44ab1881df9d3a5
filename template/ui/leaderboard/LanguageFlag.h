#pragma once

#include <string>
#include <string_view>

namespace Platform {
template <class T>
class TypeBuilder;
template <class E>
class EnumNames;
}  // namespace Platform

namespace Tovrik {

/// The languages the leaderboard has a flag for.
enum class LanguageFlag {
    English = 0,
    Russian = 1,
    Spanish = 2,
    German = 3,
    French = 4,
    Turkish = 5,
    Portuguese = 6,
    ChineseSimp = 7,
    Japanese = 8,
    Korean = 9,
    Indonesian = 10,
    Arabic = 11,
};
void DescribeEnum(Platform::EnumNames<LanguageFlag>& aNames);

/// The flag of a system language name ("German", "ChineseSimplified"): the value of that
/// name, the three Chinese names ("Chinese", "ChineseSimplified", "ChineseTraditional")
/// as `ChineseSimp`, anything else as `English`.
[[nodiscard]] LanguageFlag LanguageFlagOf(std::string_view aSystemLanguage);

/// One entry of a view's flag table: the sprite that shows a language.
struct FlagItem {
    LanguageFlag language = LanguageFlag::English;
    std::string spriteName;

    static void Describe(Platform::TypeBuilder<FlagItem>& aType);
};

}  // namespace Tovrik
