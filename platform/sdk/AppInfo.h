#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// What the platform tells about the application and the device.
class AppInfo {
public:
    /// The project's version from the build, with the source revision when known
    /// ("0.1.0+3f2a9c1").
    [[nodiscard]] static std::string Version();
    /// The system language's English name ("English", "German", "ChineseSimplified",
    /// "ChineseTraditional", "Chinese", ...; "Unknown"), from SDL's preferred locales,
    /// else `$LANG`.
    [[nodiscard]] static std::string SystemLanguage();
    /// The language name of a locale code ("de_DE.UTF-8", "zh-Hant", "pt"); for tests.
    [[nodiscard]] static std::string LanguageOfLocale(std::string_view aLocale);
};

}  // namespace Platform
