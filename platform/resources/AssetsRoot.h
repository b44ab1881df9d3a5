#pragma once

#include <filesystem>

namespace Platform {

/// Where the assets folder is when nobody said: `$KORVEL_ASSETS`; else the first
/// `assets/` (one holding `scenes/` or `resources/`) beside the executable or up to four
/// folders above it, or `share/korvel-ball/assets` beside it; else the source tree's
/// folder compiled in. The last choice is returned even when it does not exist, so
/// errors name a path.
[[nodiscard]] std::filesystem::path DiscoverAssetsRoot();

}  // namespace Platform
