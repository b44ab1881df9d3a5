#include "app/solver/Commands.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>

#include "app/Replay.h"
#include "app/solver/Search.h"
#include "platform/resources/SceneFiles.h"

namespace App::Solver {

namespace {

namespace fs = std::filesystem;

/// A folder for the tries' stores, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder()
        : _path(fs::temp_directory_path() / ("korvel-solve-" + std::to_string(::getpid()))) {
        std::error_code error;
        fs::remove_all(_path, error);
        fs::create_directories(_path, error);
    }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

/// True when the replay in `aFile` plays its level (or `aLevel`) to the track's end.
bool Finishes(const fs::path& aFile, const std::string& aLevel, const fs::path& aDataDir) {
    Options options;
    options.headless = true;
    options.sandbox = aLevel;
    options.replayFile = aFile.string();
    options.dataDir = aDataDir.string();
    options.verbosity = Korvel::Core::Verbosity::None;
    options.printFlow = false;
    const RunSummary summary = Run(options);
    return summary.error.empty() && summary.flowCounts.completed > 0;
}

std::size_t Presses(const Plan& aPlan) {
    return aPlan.presses.size();
}

/// Interrupting the search ends it, the tries with it: they are in this process group,
/// and a try that heard the game's own handler would only stop early and report.
class DefaultSignals {
public:
    DefaultSignals()
        : _interrupt(std::signal(SIGINT, SIG_DFL)), _terminate(std::signal(SIGTERM, SIG_DFL)) {}
    ~DefaultSignals() {
        std::signal(SIGINT, _interrupt);
        std::signal(SIGTERM, _terminate);
    }
    DefaultSignals(const DefaultSignals&) = delete;
    DefaultSignals& operator=(const DefaultSignals&) = delete;

private:
    void (*_interrupt)(int);
    void (*_terminate)(int);
};

/// Solves `aLevel` and writes the recording; the problem, else empty.
std::string SolveInto(const std::string& aLevel, double aBudget, const fs::path& aRecordFile,
                      const fs::path& aScratch) {
    const DefaultSignals signals;
    const SearchReport report = Search(
        aLevel, aBudget, aScratch, [&aLevel](float aBest, std::uint64_t aTries, double aSeconds) {
            std::fprintf(stderr, "%s: solving: %3.0f%% of the track at best, %llu tries, %.0f s\n",
                         aLevel.c_str(), static_cast<double>(aBest) * 100.0,
                         static_cast<unsigned long long>(aTries), aSeconds);
        });
    if (!report.finished) {
        const glm::vec3 at = report.outcome.endedAt;
        char where[96];
        std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", static_cast<double>(at.x),
                      static_cast<double>(at.y), static_cast<double>(at.z));
        const std::string tried = std::to_string(report.attempts) + " tries";
        return aLevel + ": not solved " +
               (report.outOfTime
                    ? "within " + std::to_string(static_cast<long>(aBudget)) + " s (" + tried + ")"
                    : "by any input the search tries (" + tried + ")") +
               ": the furthest try got " +
               std::to_string(static_cast<int>(report.outcome.progress * 100.0f)) +
               "% along the track with " + std::to_string(Presses(report.plan)) +
               " presses, and the ball was " + (report.outcome.lost ? "lost" : "stuck") + " at " +
               where;
    }
    const Outcome recorded = Attempt(aLevel, report.plan, aScratch / "record", aRecordFile);
    if (!recorded.finished || !Finishes(aRecordFile, aLevel, aScratch / "check")) {
        return aRecordFile.string() + ": the recording of the solution does not finish " + aLevel +
               " when played again";
    }
    std::fprintf(stderr,
                 "%s: solved in %.1f s, %llu tries: %zu presses, %llu frames; written to %s\n",
                 aLevel.c_str(), report.seconds, static_cast<unsigned long long>(report.attempts),
                 Presses(report.plan), static_cast<unsigned long long>(recorded.frames),
                 aRecordFile.string().c_str());
    return {};
}

}  // namespace

int SolveCommand(const Options& aOptions) {
    ScratchFolder scratch;
    std::string problem;
    try {
        problem =
            SolveInto(aOptions.solve, aOptions.budgetSeconds, aOptions.recordFile, scratch.Path());
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (!problem.empty()) {
        std::fprintf(stderr, "korvel-ball: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}

RunSummary Autoplay(const Options& aOptions) {
    ScratchFolder scratch;
    const std::string& level = aOptions.sandbox;
    fs::path recording = Platform::SceneFiles::PathOf(level).replace_extension(".replay");
    std::error_code error;
    if (!fs::exists(recording, error) || !Finishes(recording, level, scratch.Path() / "check")) {
        std::fprintf(stderr, "%s: no kept recording finishes the level; solving it\n",
                     level.c_str());
        recording = scratch.Path() / (level + ".replay");
        std::string problem;
        try {
            problem = SolveInto(level, aOptions.budgetSeconds, recording, scratch.Path());
        } catch (const std::exception& failure) {
            problem = failure.what();
        }
        if (!problem.empty()) {
            RunSummary summary;
            summary.error = problem;
            return summary;
        }
    }
    Options play = aOptions;
    play.autoplay = false;
    play.replayFile = recording.string();
    return Run(play);
}

}  // namespace App::Solver
