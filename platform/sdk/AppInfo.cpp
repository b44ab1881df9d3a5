/*
 * Builds the version text from build macros and turns locale codes into English language names.
 * `SystemLanguage` takes SDL's first preferred locale, or `$LANG` when SDL gives none, and passes
 * it to `LanguageOfLocale`. There the code is brought to one spelling before it is looked up in a
 * constant table. Chinese is decided apart from the table, because its name depends on the script
 * or region after the language.
 */
#include <SDL_locale.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/sdk/AppInfo.h"

namespace Platform {

namespace {

// Codes must be lower case, since they are compared with lowered text. Several codes may share a
// name: "nb", "nn" and "no" all give "Norwegian".
struct LanguageCode {
    const char* code;
    const char* name;
};

// ISO 639-1 codes and the names the game knows languages by.
constexpr LanguageCode LANGUAGES[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},    {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},     {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},     {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},     {"es", "Spanish"},
    {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},    {"hi", "Hindi"},
};

std::string Lower(std::string_view aText) {
    std::string lower(aText);
    // The lambda takes `unsigned char` because `std::tolower` is undefined for negative values,
    // which a plain `char` above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::string AppInfo::Version() {
    const std::string revision = KORVEL_REVISION;
    return revision.empty() ? std::string(KORVEL_VERSION)
                            : std::string(KORVEL_VERSION) + "+" + revision;
}

std::string AppInfo::LanguageOfLocale(std::string_view aLocale) {
    // "de_DE.UTF-8@euro" → language "de", the rest "de_de"; separators '-' and '_' alike.
    std::string locale = Lower(aLocale.substr(0, aLocale.find_first_of(".@")));
    std::replace(locale.begin(), locale.end(), '-', '_');
    const std::string language = locale.substr(0, locale.find('_'));
    if (language == "zh") {
        // Skips "zh_", so "zh-Hant-TW" leaves "hant_tw". The size check covers a bare "zh", where
        // `substr(3)` would start past the end and throw.
        const std::string rest = locale.size() > 2 ? locale.substr(3) : std::string();
        // The script may stand anywhere in the rest, but a region counts only when it is the whole
        // rest: "zh_HK" is traditional, while "zh_Hans_HK" falls through to simplified.
        if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" ||
            rest == "mo") {
            return "ChineseTraditional";
        }
        if (rest.find("hans") != std::string::npos || rest == "cn" || rest == "sg") {
            return "ChineseSimplified";
        }
        return "Chinese";
    }
    for (const LanguageCode& entry : LANGUAGES) {
        if (language == entry.code) {
            return entry.name;
        }
    }
    return "Unknown";
}

std::string AppInfo::SystemLanguage() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales(); locales != nullptr) {
        std::string first;
        if (locales[0].language != nullptr) {
            first = locales[0].language;
            if (locales[0].country != nullptr) {
                first += std::string("_") + locales[0].country;
            }
        }
        // The list belongs to the caller. `first` already holds copies of its texts, so it stays
        // valid after this.
        SDL_free(locales);
        if (!first.empty()) {
            return LanguageOfLocale(first);
        }
    }
    // `getenv` gives null for an unset variable, which must not reach a `string_view`; the empty
    // text ends as "Unknown".
    const char* lang = std::getenv("LANG");
    return LanguageOfLocale(lang != nullptr ? lang : "");
}

}  // namespace Platform
