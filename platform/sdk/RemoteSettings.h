#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// Configuration from outside the game. No remote service exists: the values are local
/// overrides, item name → value (or decision key), from `config.json` in the data
/// directory or the file `--config` names:
///
///     {"InterDebrief": "after", "InterSetup": "1/30", "InterFromLvl": 2}
///
/// (text or whole numbers). A file that cannot be read or parsed, or holds anything else,
/// is reported once with its path and problem and ignored whole. The configuration-updated
/// notification is raised once: in the first frame, after the per-frame updates, in which
/// someone listens.
class RemoteSettings {
public:
    static constexpr const char* FILE_NAME = "config.json";
    using Values = std::vector<std::pair<std::string, std::string>>;
    using ListenerId = std::uint64_t;

    /// Reads the overrides from `aFile`. A missing file is quietly none unless `aRequired`
    /// (a file the command line named), which reports it.
    static void Load(const std::filesystem::path& aFile, bool aRequired);
    /// The overrides read, in the file's order; empty when none or refused.
    [[nodiscard]] static const Values& Overrides();

    static ListenerId OnUpdated(std::function<void()> aListener);
    static void RemoveListener(ListenerId aId);
    [[nodiscard]] static bool WasRaised();
};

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
