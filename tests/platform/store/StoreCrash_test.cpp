/*
 * Kills a process while it writes to the store, then checks that the folder holds one complete
 * generation of values. Each round forks a child that saves numbered generations without end,
 * kills it after a random delay, and reopens the store in the parent. The generation number tells
 * which values all other keys must have, and it may not fall from one round to the next.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>
#include <string>

#include "support/TempFolder.h"
#include "platform/store/Store.h"
#include "support/TestWorld.h"

using namespace Platform;

namespace {

constexpr int KEYS = 10;
constexpr int ROUNDS = 200;

/// The child: saves generation after generation of a set of keys that belong together,
/// until it is killed.
[[noreturn]] void WriteForever(const std::filesystem::path& aFolder) {
    if (!Store::Open(aFolder)) {
        // _exit skips the exit handlers and stream buffers inherited from the parent. The parent
        // sees a normal exit instead of a signal and fails the round.
        _exit(3);
    }
    for (int generation = Store::GetInt("generation") + 1;; ++generation) {
        for (int key = 0; key < KEYS; ++key) {
            // Each value carries its generation: key 3 of generation 12 is 1203. With fewer than
            // 100 keys, no two generations share a value, so a mixed set is noticed.
            Store::SetInt("int" + std::to_string(key), generation * 100 + key);
        }
        Store::SetFloat("float", static_cast<float>(generation) + 0.5f);
        Store::SetString("string", "generation " + std::to_string(generation));
        Store::SetInt("generation", generation);
        Store::Save();
    }
}

/// Returns the generation found, after checking every key belongs to it.
int CheckComplete(const std::filesystem::path& aFolder, int aRound) {
    Store::Close();
    EXPECT_TRUE(Store::Open(aFolder)) << "round " << aRound;
    const int generation = Store::GetInt("generation");
    for (int key = 0; key < KEYS; ++key) {
        const std::string name = "int" + std::to_string(key);
        // Zero means no save was completed yet, so finding even one key would be a partial write.
        if (generation == 0) {
            EXPECT_FALSE(Store::HasKey(name)) << "round " << aRound;
        } else {
            EXPECT_EQ(Store::GetInt(name), generation * 100 + key) << "round " << aRound;
        }
    }
    if (generation > 0) {
        EXPECT_EQ(Store::GetFloat("float"), static_cast<float>(generation) + 0.5f)
            << "round " << aRound;
        EXPECT_EQ(Store::GetString("string"), "generation " + std::to_string(generation));
    }
    Store::Close();
    return generation;
}

TEST(StoreCrashTest, KillDuringWriteAndSaveLeavesAnEarlierOrLaterCompleteSet) {
    TestSupport::TempFolder folder;
    TestSupport::TestWorld world;
    // The fixed seed repeats the same delays on each run, though where the kill lands still
    // depends on scheduling.
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicroseconds(0, 25000);
    int last = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteForever(folder.Path());
        }
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone before the parent opens the same folder.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

        const int generation = CheckComplete(folder.Path(), round);
        // Equal is allowed because a child may be killed before its first save completes.
        EXPECT_GE(generation, last) << "a saved generation was lost in round " << round;
        last = generation;
        if (testing::Test::HasFailure()) {
            break;
        }
    }
    // Without at least one completed save, the rounds above would have passed on an empty store.
    EXPECT_GT(last, 0);
}

}  // namespace
