#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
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

}  // namespace Platform
