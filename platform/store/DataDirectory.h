#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Result.h"

namespace Platform {

/// Where the game keeps what it writes (the store, analytics lines): `--data-dir DIR`,
/// else `$XDG_DATA_HOME/korvel-ball`, else `~/.local/share/korvel-ball`.
class DataDirectory {
public:
    /// The folder for a `--data-dir` value (empty: the default); empty when there is no
    /// default either (no usable XDG_DATA_HOME nor HOME).
    [[nodiscard]] static std::filesystem::path Resolve(const std::string& aOption);
    /// Creates the folder when missing and checks that a file can be written in it. On
    /// success it becomes `Current`.
    static Result<void> Prepare(const std::filesystem::path& aFolder);
    /// The prepared folder; empty before `Prepare` succeeded.
    [[nodiscard]] static const std::filesystem::path& Current();
};

}  // namespace Platform
