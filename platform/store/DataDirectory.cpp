/*
 * Picks the folder the program writes to, proves it usable and remembers it for the whole process.
 * Resolving only computes a path; preparing does the disk work and alone sets the remembered
 * folder, so a failed attempt leaves the earlier one in place.
 */
#include "platform/store/DataDirectory.h"

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace Platform {

namespace {
namespace fs = std::filesystem;
fs::path g_current;
constexpr const char* APP_FOLDER = "korvel-ball";
}  // namespace

fs::path DataDirectory::Resolve(const std::string& aOption) {
    // An explicit option wins and is used as given, even when relative.
    if (!aOption.empty()) {
        return fs::path(aOption);
    }
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return fs::path(xdg) / APP_FOLDER;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return fs::path(home) / ".local" / "share" / APP_FOLDER;
    }
    return {};
}

Result<void> DataDirectory::Prepare(const fs::path& aFolder) {
    if (aFolder.empty()) {
        return Failure{
            "no data directory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR"};
    }
    std::error_code error;
    fs::create_directories(aFolder, error);
    if (error) {
        return Failure{"the data directory `" + aFolder.string() +
                       "` cannot be created: " + error.message()};
    }
    if (!fs::is_directory(aFolder, error)) {
        return Failure{"the data directory `" + aFolder.string() + "` is not a directory"};
    }
    // The process id keeps two processes testing the same folder off each other's file.
    const fs::path probe = aFolder / (".write-test-" + std::to_string(::getpid()));
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        // Without the flush the two bytes could stay buffered, and a full disk would pass the
        // check below.
        out.flush();
        if (!out) {
            fs::remove(probe, error);
            return Failure{"the data directory `" + aFolder.string() + "` is not writable"};
        }
    }
    fs::remove(probe, error);
    g_current = aFolder;
    return {};
}

const fs::path& DataDirectory::Current() {
    return g_current;
}

}  // namespace Platform
