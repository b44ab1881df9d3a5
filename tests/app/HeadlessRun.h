#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Driver.h"

namespace TestSupport {

/// A headless run of the game on its own data directory, logging errors only.
inline App::Options HeadlessRun(const std::filesystem::path& aDataDir) {
    App::Options options;
    options.headless = true;
    options.dataDir = aDataDir.string();
    options.verbosity = Korvel::Core::Verbosity::Errors;
    return options;
}

/// A file the game ships, under its assets folder (`KORVEL_ASSETS`): "scenes/Level1.replay".
inline std::string ShippedFile(const std::filesystem::path& aRelative) {
    return (std::filesystem::path(std::getenv("KORVEL_ASSETS")) / aRelative).string();
}

}  // namespace TestSupport
