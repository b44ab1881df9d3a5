// The whole game's start and its level changes: the executable from process start to its
// first frame (headless, offscreen-drawn) against the bare executable printing --help;
// a level replaced behind the cover in one process, with the memory it keeps after
// fifty replacements.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/StaticShadows.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"
#include "template/game/Game.h"
#include "template/levels/LevelLoader.h"
#include "template/levels/LevelManager.h"
#include "template/levels/LevelSettings.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr float FRAME = 1.0f / 60.0f;

fs::path Scratch(const char* aName) {
    const fs::path folder =
        fs::temp_directory_path() / ("korvel-bench-" + std::to_string(::getpid()) + "-" + aName);
    fs::create_directories(folder);
    return folder;
}

/// The executable to time: this build's, or $KORVEL_BENCH_GAME (another build's, so two
/// builds compare side by side in one run).
std::string Game() {
    const char* other = std::getenv("KORVEL_BENCH_GAME");
    return other != nullptr && *other != '\0' ? other : KORVEL_BALL;
}

/// Runs the executable with `aArgs` to its end, its output thrown away.
void RunGame(std::vector<std::string> aArgs) {
    aArgs.insert(aArgs.begin(), Game());
    std::vector<char*> argv;
    for (std::string& arg : aArgs) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

void BM_ProcessHelp(benchmark::State& aState) {
    for (auto _ : aState) {
        RunGame({"--help"});
    }
}
BENCHMARK(BM_ProcessHelp)->Unit(benchmark::kMillisecond)->UseRealTime();

/// From process start through `frames` headless frames of the whole game to the exit:
/// frame 1 is the cover over the loading level; by frame 40 the level has loaded and the
/// cover has faded (the lobby's moment).
void BM_ProcessHeadlessGame(benchmark::State& aState) {
    const fs::path data = Scratch("headless");
    const std::string frames = std::to_string(aState.range(0));
    for (auto _ : aState) {
        RunGame({"--headless", "--frames", frames, "--data-dir", data.string()});
    }
    fs::remove_all(data);
}
BENCHMARK(BM_ProcessHeadlessGame)->Arg(1)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same, the first frame drawn offscreen (and written as a PNG).
void BM_ProcessFirstDrawnFrame(benchmark::State& aState) {
    const fs::path data = Scratch("drawn");
    const fs::path shots = Scratch("shots");
    for (auto _ : aState) {
        RunGame({"--headless", "--frames", "1", "--data-dir", data.string(), "--screenshot",
                 shots.string()});
    }
    fs::remove_all(data);
    fs::remove_all(shots);
}
BENCHMARK(BM_ProcessFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Runs the executable with `aArgs --timings` and returns the seconds from the spawn to
/// the line saying its first frame has been drawn (offscreen: finished; in a window:
/// presented), or a negative number when no such line came. The run is then let finish.
double SecondsToFirstDrawnFrame(std::vector<std::string> aArgs) {
    aArgs.insert(aArgs.begin(), Game());
    aArgs.push_back("--timings");
    std::vector<char*> argv;
    for (std::string& arg : aArgs) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return -1.0;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    double seconds = -1.0;
    std::string text;
    char buffer[512];
    ssize_t got = 0;
    while (spawned && seconds < 0.0 && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.find("first frame drawn") != std::string::npos) {
            seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    while (::read(pipeEnds[0], buffer, sizeof buffer) > 0) {
    }
    ::close(pipeEnds[0]);
    if (spawned) {
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    return seconds;
}

/// From process start to the first frame drawn: `window` 0 offscreen (EGL), 1 in a visible
/// window on $DISPLAY (an X server, Xvfb here). The whole game from its main scene.
void BM_ProcessUntilFirstDrawnFrame(benchmark::State& aState) {
    const bool window = aState.range(0) == 1;
    if (window && std::getenv("DISPLAY") == nullptr) {
        aState.SkipWithError("no $DISPLAY for a window");
        return;
    }
    const fs::path data = Scratch("first-frame");
    const fs::path shots = Scratch("first-frame-shots");
    std::vector<std::string> args = {"--frames", "2", "--data-dir", data.string()};
    if (!window) {
        args.insert(args.end(), {"--headless", "--screenshot", shots.string()});
    }
    for (auto _ : aState) {
        const double seconds = SecondsToFirstDrawnFrame(args);
        if (seconds < 0.0) {
            aState.SkipWithError("the game did not say it drew its first frame");
            break;
        }
        aState.SetIterationTime(seconds);
    }
    fs::remove_all(data);
    fs::remove_all(shots);
}
BENCHMARK(BM_ProcessUntilFirstDrawnFrame)
    ->ArgName("window")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

/// Resident memory of this process, in KiB.
double ResidentKiB() {
    ::malloc_trim(0);  // what the game holds, not the free pages the allocator keeps
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

/// The whole game in this process, started from the main scene until its first level has
/// loaded.
struct GameInProcess {
    explicit GameInProcess(const fs::path& aData) {
        (void)Platform::Store::Open(aData);
        Platform::SceneManager::LoadScene("Main");
        manager = Platform::World::FindFirst<Tovrik::Game>()->LevelManager();
        Step([this] { return manager->IsLevelLoaded(); });
    }
    ~GameInProcess() { Platform::Store::Close(); }

    template <class Done>
    static void Step(Done aDone) {
        for (int i = 0; i < 600 && !aDone(); ++i) {
            Platform::FrameLoop::RunFrame(FRAME);
        }
    }
    /// Replaces the level by the one of `aLevelNumber` and steps until it has loaded.
    void Replace(int aLevelNumber) {
        bool loaded = false;
        manager->OnLoaded([&loaded] { loaded = true; }).UnloadCurrentAndLoad(aLevelNumber);
        Step([&loaded] { return loaded; });
    }

    App::Runtime runtime;
    Tovrik::LevelManager* manager = nullptr;
};

/// Level1 replaced by itself: unload (after the loader's 0.1 s wait), load, register,
/// initialise, through real frames; the loader's 0.25 s after the load is stepped too.
void BM_LevelChangeLevel1(benchmark::State& aState) {
    const fs::path data = Scratch("change");
    {
        GameInProcess game(data);
        for (auto _ : aState) {
            game.Replace(0);
        }
    }
    fs::remove_all(data);
}
BENCHMARK(BM_LevelChangeLevel1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same with the static shadows baked, as the level's first drawn frame bakes them
/// (here without GL: the rays, not the upload of the baked meshes); "bake ms" is the bake
/// alone.
void BM_LevelChangeLevel1WithShadows(benchmark::State& aState) {
    const fs::path data = Scratch("shadows");
    double bakeSeconds = 0.0;
    {
        GameInProcess game(data);
        for (auto _ : aState) {
            game.Replace(0);
            const auto start = std::chrono::steady_clock::now();
            Platform::StaticShadows::BakeNew();
            bakeSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    aState.counters["bake ms"] =
        bakeSeconds * 1000.0 / static_cast<double>(std::max<std::int64_t>(aState.iterations(), 1));
    fs::remove_all(data);
}
BENCHMARK(BM_LevelChangeLevel1WithShadows)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Memory after the first level change, after one lap of the level list (every level's
/// content read once, so every cache that content fills is full) and after fifty changes,
/// playing the list in order. Growth per level shows as growth after the lap.
void BM_MemoryAfterFiftyLevelChanges(benchmark::State& aState) {
    const fs::path data = Scratch("memory");
    for (auto _ : aState) {
        GameInProcess game(data);
        const int lapLength = static_cast<int>(game.manager->LevelSettings()->levels.size());
        game.Replace(1);
        const double first = ResidentKiB();
        double lap = first;
        for (int change = 2; change <= 50; ++change) {
            game.Replace(change);
            if (change == lapLength) {
                lap = ResidentKiB();
            }
        }
        const double fiftieth = ResidentKiB();
        aState.counters["levels in a lap"] = lapLength;
        aState.counters["KiB after 1"] = first;
        aState.counters["KiB after a lap"] = lap;
        aState.counters["KiB after 50"] = fiftieth;
        aState.counters["growth % from 1"] = (fiftieth - first) / first * 100.0;
        aState.counters["growth % from a lap"] = (fiftieth - lap) / lap * 100.0;
    }
    fs::remove_all(data);
}
BENCHMARK(BM_MemoryAfterFiftyLevelChanges)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
