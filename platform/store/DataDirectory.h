#pragma once

#include <filesystem>
#include <string>

namespace Platform {

/// Where the game keeps what it writes (the store, analytics lines): `--data-dir DIR`,
/// else `$XDG_DATA_HOME/korvel-ball`, else `~/.local/share/korvel-ball`.
class DataDirectory {
public:
    /// The folder for a `--data-dir` value (empty: the default); empty when there is no
    /// default either (no usable XDG_DATA_HOME nor HOME).
    [[nodiscard]] static std::filesystem::path Resolve(const std::string& aOption);
    /// Creates the folder when missing and checks that a file can be written in it;
    /// returns the problem, or an empty string. On success it becomes `Current`.
    [[nodiscard]] static std::string Prepare(const std::filesystem::path& aFolder);
    /// The prepared folder; empty before `Prepare` succeeded.
    [[nodiscard]] static const std::filesystem::path& Current();
};

}  // namespace Platform
