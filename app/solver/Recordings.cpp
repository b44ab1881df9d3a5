/*
 * Finds or makes a recording that finishes a level, and trusts none before a headless game has
 * played it to the end. `RecordingFor` tries the kept file first and otherwise calls `SolveInto`,
 * which searches for a plan, plays it once more to write the file and replays that file. Each of
 * these checks goes through `Finishes`, where `BallWatch` also notes when the ball appeared.
 * `SolveInto` reports problems as text, with an empty string for success.
 */
#include "app/solver/Recordings.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include "app/Driver.h"
#include "app/Replay.h"
#include "app/solver/Search.h"
#include "gameplay/level/MainBall.h"
#include "platform/input/Input.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/World.h"

namespace App::Solver {

namespace fs = std::filesystem;

namespace {

/// Notes the first frame the level's ball is there.
class BallWatch final : public Platform::InputSource {
public:
    // Writes straight into the caller's recording, which must outlive the run.
    explicit BallWatch(Finger::Recording& aOut) : _out(aOut) {}
    void Poll(double /*aSeconds*/) override {
        // Counted before the check, so the first poll is frame 1 and 0 can stand for "no ball
        // yet". Once the frame is set, the world is no longer searched.
        ++_frame;
        if (_out.ballFrame == 0 && Platform::World::FindFirst<MainBall>() != nullptr) {
            _out.ballFrame = _frame;
        }
    }

private:
    Finger::Recording& _out;
    std::uint64_t _frame = 0;
};

/// When the replay in `aFile` plays its level (or `aLevel`) to the track's end: the replay,
/// with how its level began; else nothing.
std::optional<Finger::Recording> Finishes(const fs::path& aFile, const std::string& aLevel,
                                          const fs::path& aDataDir) {
    // Loaded before any game starts: an unreadable file costs no run, and the loaded replay
    // becomes part of the result.
    Platform::Result<Replay> replay = Replay::Load(aFile);
    if (!replay) {
        return std::nullopt;
    }
    Finger::Recording recording{std::move(*replay)};
    Options options;
    options.headless = true;
    options.sandbox = aLevel;
    options.replayFile = aFile.string();
    options.dataDir = aDataDir.string();
    options.verbosity = Korvel::Core::Verbosity::None;
    options.printFlow = false;
    options.inputSource = std::make_shared<BallWatch>(recording);
    const RunSummary summary = Run(options);
    // A run that ends without an error may still have stopped short of the track's end, so at
    // least one completion is required.
    if (!summary.error.empty() || summary.flowCounts.completed == 0) {
        return std::nullopt;
    }
    return recording;
}

// The tap that starts the level counts as well: a level solved with one further press reports 2.
std::size_t Presses(const Plan& aPlan) {
    return aPlan.presses.size();
}

/// Interrupting the search ends it, the tries with it: they are in this process group,
/// and a try that heard the game's own handler would only stop early and report.
class DefaultSignals {
public:
    // `std::signal` returns the handler it replaces, which the destructor puts back.
    DefaultSignals()
        : _interrupt(std::signal(SIGINT, SIG_DFL)), _terminate(std::signal(SIGTERM, SIG_DFL)) {}
    ~DefaultSignals() {
        std::signal(SIGINT, _interrupt);
        std::signal(SIGTERM, _terminate);
    }
    // A copy would restore the handlers at its own end, while the original still needs the
    // defaults.
    DefaultSignals(const DefaultSignals&) = delete;
    DefaultSignals& operator=(const DefaultSignals&) = delete;

private:
    void (*_interrupt)(int);
    void (*_terminate)(int);
};

}  // namespace

std::string SolveInto(const std::string& aLevel, double aBudget, const fs::path& aRecordFile,
                      const fs::path& aScratch) {
    // Must live until the function returns, so that it covers the recording and checking runs as
    // well as the search.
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
        // The cast cuts the fraction off: progress 0.839 reads as 83%, and 0.999 as 99%, not as a
        // full track.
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
    // The search yields only a plan, so it is played again to write the file. That file is then
    // replayed on its own, and only if this run finished.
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

Platform::Result<LevelRecording> RecordingFor(const std::string& aLevel, double aBudget,
                                              const fs::path& aScratch) {
    fs::path recording = Platform::SceneFiles::PathOf(aLevel).replace_extension(".replay");
    // With an error code, `exists` returns false on a file system error instead of throwing, and
    // the level is then solved anew.
    std::error_code error;
    if (fs::exists(recording, error)) {
        if (std::optional<Finger::Recording> played =
                Finishes(recording, aLevel, aScratch / "check")) {
            return LevelRecording{recording, std::move(*played)};
        }
    }
    std::fprintf(stderr, "%s: no kept recording finishes the level; solving it\n", aLevel.c_str());
    // The solution goes to the scratch directory, so a kept recording that no longer finishes is
    // not overwritten.
    recording = aScratch / (aLevel + ".replay");
    std::string problem;
    // `Search` throws for a level without a ball; here that becomes an ordinary failure.
    try {
        problem = SolveInto(aLevel, aBudget, recording, aScratch);
    } catch (const std::exception& failure) {
        problem = failure.what();
    }
    if (!problem.empty()) {
        return Platform::Failure{problem};
    }
    // `SolveInto` hands back only text, so the file is played once more to obtain the replay and
    // the ball's first frame.
    std::optional<Finger::Recording> played = Finishes(recording, aLevel, aScratch / "check");
    if (!played) {
        return Platform::Failure{recording.string() + ": the solved recording does not finish " +
                                 aLevel + " when played again"};
    }
    return LevelRecording{recording, std::move(*played)};
}

}  // namespace App::Solver
