/*
 * Finds the assets folder by trying an environment override, then places around the running
 * executable, then a path compiled in. The override and the compiled path are returned unchecked,
 * while the places in between must pass LooksLikeAssets.
 */
#include "platform/resources/AssetsRoot.h"

#include <cstdlib>
#include <system_error>

#ifndef KORVEL_SOURCE_ASSETS
#define KORVEL_SOURCE_ASSETS "assets"
#endif

namespace Platform {

namespace {
namespace fs = std::filesystem;

// The error code turns a filesystem failure into a plain no instead of an exception.
bool LooksLikeAssets(const fs::path& aFolder) {
    std::error_code error;
    return fs::is_directory(aFolder / "scenes", error) ||
           fs::is_directory(aFolder / "resources", error);
}
}  // namespace

fs::path DiscoverAssetsRoot() {
    if (const char* fromEnvironment = std::getenv("KORVEL_ASSETS");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fs::path(fromEnvironment);
    }
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        fs::path folder = executable.parent_path();
        if (LooksLikeAssets(folder / "share" / "korvel-ball" / "assets")) {
            return folder / "share" / "korvel-ball" / "assets";
        }
        // Steps 0 to 4 cover the executable's own folder and four parents.
        for (int up = 0; up <= 4 && !folder.empty(); ++up) {
            if (LooksLikeAssets(folder / "assets")) {
                return folder / "assets";
            }
            // The filesystem root is its own parent, so the climb ends there.
            if (folder == folder.parent_path()) {
                break;
            }
            folder = folder.parent_path();
        }
    }
    return fs::path(KORVEL_SOURCE_ASSETS);
}

}  // namespace Platform
