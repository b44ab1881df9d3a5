#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/logger/Verbosity.h"

namespace App {

/// What a run of `korvel-ball` was asked to do.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<std::uint64_t> frames;  // stop after this many frames
    std::uint64_t seed = 0;
    std::string dataDir;                               // empty: the default data directory
    std::string scene;                                 // empty: the main scene
    std::optional<Korvel::Core::Verbosity> verbosity;  // the logger's level, when given
    std::string screenshotDir;  // empty: no screenshots
};

/// Outcome of parsing: options, or the reason the command line was refused.
struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is fine
    [[nodiscard]] bool Ok() const { return error.empty(); }
};

[[nodiscard]] ParseResult ParseCommandLine(const std::vector<std::string>& aArgs);
[[nodiscard]] std::string Usage(const std::string& aProgram);

}  // namespace App
