/*
 * Turns the command line into one action and its result into an exit status: 2 for a bad command
 * line, 1 for a failure, 0 otherwise. Help, the level list and the gallery finish early; solving
 * returns its own status; a normal run and autoplay both yield a `RunSummary`, reported the same
 * way. Errors go to standard error, results to standard output.
 */
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/Gallery.h"
#include "app/LevelList.h"
#include "app/solver/Commands.h"
#include "platform/base/StartTimings.h"

namespace {
// Asks for a stop and returns to the interrupted code, so the run can wind down and `main` can
// still print its summary.
void OnSignal(int) {
    App::RequestStop();
}
}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "korvel-ball";
    const Platform::Result<App::Options> parsed =
        App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed) {
        std::fprintf(stderr, "korvel-ball: %s\n\n%s", parsed.Error().c_str(),
                     App::Usage(program).c_str());
        return 2;
    }
    Platform::StartTimings::Enable(parsed->timings);
    Platform::StartTimings::Mark("main");
    // The modes are tested in turn and the first match wins: help given together with a level to
    // solve only prints the usage.
    if (parsed->help) {
        std::fputs(App::Usage(program).c_str(), stdout);
        return 0;
    }
    if (parsed->listLevels) {
        const auto levels = App::LevelList();
        if (!levels) {
            std::fprintf(stderr, "korvel-ball: %s\n", levels.Error().c_str());
            return 1;
        }
        std::fputs(levels->c_str(), stdout);
        return 0;
    }
    if (!parsed->galleryDir.empty()) {
        const auto gallery = App::WriteGallery(parsed->galleryDir);
        if (!gallery) {
            std::fprintf(stderr, "korvel-ball: %s\n", gallery.Error().c_str());
            return 1;
        }
        std::printf("Wrote %zu pictures into %s.\n", gallery->size(), parsed->galleryDir.c_str());
        return 0;
    }
    // Installed after the early modes, so an interrupt during the gallery still has its default
    // effect.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    if (!parsed->solve.empty()) {
        return App::Solver::SolveCommand(*parsed);
    }
    const App::RunSummary summary =
        parsed->autoplay ? App::Solver::Autoplay(*parsed) : App::Run(*parsed);
    if (!summary.error.empty()) {
        std::fprintf(stderr, "korvel-ball: %s\n", summary.error.c_str());
        return 1;
    }
    std::printf("Ran %llu frames, %.3f s of simulated time.\n",
                static_cast<unsigned long long>(summary.frames), summary.simulatedSeconds);
    // Absent when the run has no ball position to tell. Nine significant digits are enough to tell
    // any two floats apart: 0.1f prints as 0.100000001.
    if (summary.ballPosition) {
        // Exact digits: two replays of one file print the same line.
        std::printf("The ball ended at (%.9g, %.9g, %.9g).\n",
                    static_cast<double>(summary.ballPosition->x),
                    static_cast<double>(summary.ballPosition->y),
                    static_cast<double>(summary.ballPosition->z));
    }
    return 0;
}
