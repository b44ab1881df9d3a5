#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logger/A.h"
#include "platform/base/Result.h"

namespace Platform {
class InputSource;
}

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
    std::string screenshotDir;                         // empty: no screenshots
    std::string sandbox;     // a level to play without screens; empty: the full game
    int level = 0;           // a level number (from 1) to play with its screens; 0: none
    std::string recordFile;  // empty: no recording
    std::string replayFile;  // empty: no replay
    std::string inputFile;   // an input script to play from the first frame; empty: none
    bool listLevels = false;  // print the level list and exit
    std::string solve;       // a level to find a finishing input for; empty: play
    double budgetSeconds = 120.0;  // how long --solve may search
    bool autoplay = false;         // the sandbox plays with its own finger
    std::string galleryDir;  // write every view's picture here and exit; empty: play
    bool testAds = false;    // the test advert network: adverts ready, placeholders
    std::string configFile;  // configuration overrides; empty: the data dir's config.json
    bool timings = false;    // print the start's milestones on standard error

    // Set by code, not by the command line (tests, the end-to-end run) ---------------------
    /// Fed into the input layer like a device from the first frame (a script).
    std::shared_ptr<Platform::InputSource> inputSource;
    /// The real time of each frame (from 1), as a window would measure it; empty: 1/60 s
    /// headless, the clock in a window. A replay's own frame times come first.
    std::function<float(std::uint64_t)> frameSeconds;
    /// Prints the level flow lines on standard output (the solver's tries keep quiet).
    bool printFlow = true;
    /// Where the log goes (a test capturing it); empty: standard error.
    Korvel::Core::A::Sink logSink;
};

/// The options, or the reason the command line was refused.
Platform::Result<Options> ParseCommandLine(const std::vector<std::string>& aArgs);
[[nodiscard]] std::string Usage(const std::string& aProgram);

}  // namespace App
