// The game killed while it plays, again and again: what was saved before each start is
// what the next start finds, never torn or lost. Through the real executable, headless,
// from the main scene.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/Runtime.h"
#include "platform/store/Store.h"
#include "support/TempFolder.h"
#include "template/game/DataLoadSave.h"
#include "template/game/GameRecords.h"
#include "template/game/SaveBox.h"

extern char** environ;

namespace {

/// What one round saves before the game starts.
struct Saved {
    int levelNumber;
    Tovrik::SaveBox settings;
};

Saved RoundValues(int aRound) {
    Saved saved{aRound * 3 + 1, {}};
    saved.settings.enableSounds = aRound % 2 == 0;
    saved.settings.enableVibro = aRound % 3 == 0;
    saved.settings.levelIndex = aRound;
    saved.settings.displayLevelIndex = aRound + 2;
    saved.settings.coins = aRound * 10;
    saved.settings.leadboardPlace = 24 + aRound;
    return saved;
}

/// Opens the store in the folder for the length of `aUse`, in a runtime of its own.
template <class Use>
void WithStore(const std::filesystem::path& aFolder, Use aUse) {
    const App::Runtime runtime;
    ASSERT_TRUE(Platform::Store::Open(aFolder));
    aUse();
    Platform::Store::Close();
}

/// Starts the game on the data folder, lets it play for `aPlay`, then kills it; whether
/// it was still playing when killed.
bool PlayAndKill(const std::filesystem::path& aFolder, std::chrono::milliseconds aPlay) {
    std::vector<std::string> args = {KORVEL_BALL, "--headless", "--data-dir", aFolder.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return false;
    }
    std::this_thread::sleep_for(aPlay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(Restarts, KilledWhilePlayingTheGameKeepsWhatWasSavedBeforeIt) {
    TestSupport::TempFolder folder;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> playMilliseconds(150, 1500);
    for (int round = 0; round < 20; ++round) {
        const Saved saved = RoundValues(round);
        WithStore(folder.Path(), [&] {
            DataLoadSave::Save(SavedData{saved.levelNumber});
            Tovrik::SaveBoxLoader::Write(saved.settings);
        });
        ASSERT_TRUE(PlayAndKill(folder.Path(), std::chrono::milliseconds(playMilliseconds(random))))
            << "round " << round << ": the game ended before it was killed";
        WithStore(folder.Path(), [&] {
            EXPECT_EQ(DataLoadSave::Loader<SavedData>(DataLoadSave::SAVED_DATA_KEY).levelNumber,
                      saved.levelNumber)
                << "round " << round;
            const auto read = Tovrik::SaveBoxLoader::Load();
            const auto fields = [](const Tovrik::SaveBox& aBox) {
                return std::tuple{aBox.enableSounds,      aBox.enableVibro, aBox.levelIndex,
                                  aBox.displayLevelIndex, aBox.coins,       aBox.leadboardPlace};
            };
            EXPECT_EQ(fields(*read), fields(saved.settings)) << "round " << round;
        });
    }
}

}  // namespace
