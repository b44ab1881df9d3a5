#include "app/solver/Commands.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "app/solver/Finger.h"
#include "app/solver/Preparer.h"
#include "app/solver/Recordings.h"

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
    RunSummary failed;
    if (!aOptions.sandbox.empty()) {
        const Platform::Result<LevelRecording> recording =
            RecordingFor(aOptions.sandbox, aOptions.budgetSeconds, scratch.Path());
        if (!recording) {
            failed.error = recording.Error();
            return failed;
        }
        Options play = aOptions;
        play.autoplay = false;
        play.replayFile = recording->file.string();
        return Run(play);
    }

    // The full game: each level's recording is made the first time the game enters it.
    Platform::Result<std::unique_ptr<Preparer>> preparer =
        Preparer::Start(aOptions.budgetSeconds, scratch.Path());
    if (!preparer) {
        failed.error = preparer.Error();
        return failed;
    }
    // Headless, the frames wait for the recording: a run plays the same frames however
    // long the recording took to make. In a window the game goes on meanwhile.
    const bool wait = aOptions.headless;
    const auto finger = std::make_shared<Finger>([&preparer, wait](const std::string& aLevel) {
        return wait ? (*preparer)->Wait(aLevel, [] { return !StopRequested(); })
                    : (*preparer)->Ready(aLevel);
    });
    Options play = aOptions;
    play.autoplay = false;
    play.inputSource = finger;
    if (!play.frameSeconds) {
        // Frames as long as the recordings': a window paces them, it does not time them.
        play.frameSeconds = [](std::uint64_t) { return Finger::FRAME_SECONDS; };
    }
    RunSummary summary = Run(play);
    if (summary.error.empty()) {
        summary.error = finger->Failure();
    }
    std::fprintf(stderr, "autoplay: %llu levels finished\n",
                 static_cast<unsigned long long>(finger->Finished()));
    return summary;
}

}  // namespace App::Solver
