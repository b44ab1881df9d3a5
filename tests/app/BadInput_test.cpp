// Hostile content and command lines through the real executable: each is refused with one
// message naming the file and what is wrong, and the exit status says so. A crash, a hang
// or a misleading message fails its row.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Makes missing parent folders and replaces old content. Binary mode keeps the bytes exactly as
// given.
void Write(const fs::path& aFile, const std::string& aText) {
    fs::create_directories(aFile.parent_path());
    std::ofstream(aFile, std::ios::binary | std::ios::trunc) << aText;
}

// A file that cannot be opened reads as an empty string.
std::string Read(const fs::path& aFile) {
    std::ifstream in(aFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Replaces the first `aFrom` in the file with `aTo`.
void Edit(const fs::path& aFile, const std::string& aFrom, const std::string& aTo) {
    std::string text = Read(aFile);
    const std::size_t at = text.find(aFrom);
    // Makes the row fail when the shipped asset no longer holds the expected text, instead of
    // running on unspoiled content. The assertion returns only from Edit, so the calling row
    // carries on.
    ASSERT_NE(at, std::string::npos) << aFile << " has no `" << aFrom << "`";
    text.replace(at, aFrom.size(), aTo);
    Write(aFile, text);
}

/// A file of `aBytes` that takes no room on disk.
void Sparse(const fs::path& aFile, std::size_t aBytes) {
    // resize_file needs an existing file; the bytes it adds read as zeros.
    Write(aFile, "");
    fs::resize_file(aFile, aBytes);
}

// Opening a FIFO for reading normally blocks until a writer comes, and here none does. A game that
// simply opened it would hang until RunGame stops it.
void Fifo(const fs::path& aFile) {
    fs::create_directories(aFile.parent_path());
    // mkfifo fails when the path already exists, so a row that replaces a shipped file removes it
    // first.
    ASSERT_EQ(::mkfifo(aFile.c_str(), 0600), 0);
}

struct Outcome {
    int status = -1;  // the exit status; 128 + N for signal N; -1 when it had to be stopped
    std::string output;
};

/// Runs korvel-ball with `aArgs` and the assets at `aAssets`, stdout and stderr together,
/// stopping it after `aLimit`.
Outcome RunGame(const std::vector<std::string>& aArgs, const fs::path& aAssets,
                const fs::path& aOutput, std::chrono::seconds aLimit) {
    // posix_spawn does not search PATH, so KORVEL_BALL has to be a path to the executable.
    std::vector<std::string> words{KORVEL_BALL};
    words.insert(words.end(), aArgs.begin(), aArgs.end());
    // Holds pointers into the strings of `words`, so `words` must neither change nor go away until
    // the spawn is done.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    // The inherited KORVEL_ASSETS is dropped below, because with two entries of one name it would
    // be up to the reader which one counts.
    std::vector<std::string> settings{"KORVEL_ASSETS=" + aAssets.string()};
    for (char** at = environ; *at != nullptr; ++at) {
        if (!std::string_view(*at).starts_with("KORVEL_ASSETS=")) {
            settings.emplace_back(*at);
        }
    }
    // Filled only once `settings` is complete: a growing vector moves its strings and would leave
    // earlier pointers dangling.
    std::vector<char*> envp;
    for (std::string& setting : settings) {
        envp.push_back(setting.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    // The child performs these actions in the order they are added. Descriptor 1 is opened on the
    // file first and then copied to 2, so both share one file offset and neither stream overwrites
    // the other.
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, aOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Outcome outcome;
    // The status stays -1, which no row expects, so a failed start fails the row with this text.
    if (spawned != 0) {
        outcome.output = "cannot start " + words[0];
        return outcome;
    }
    // The steady clock does not jump when the system time is set.
    const auto deadline = std::chrono::steady_clock::now() + aLimit;
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child is still running, which lets the loop watch
    // the deadline as well.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        // SIGKILL cannot be caught or ignored, so the blocking wait after it ends soon. That wait
        // also reaps the child and makes sure it writes no more before the output is read.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            outcome.output =
                Read(aOutput) + "\n[stopped after " + std::to_string(aLimit.count()) + " s]";
            return outcome;
        }
        // Polling costs a finished run about 20 ms at most.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Follows the shell's convention, so a crash cannot pass for a refusal: a segmentation fault,
    // signal 11, gives 139 and an abort, signal 6, gives 134.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.output = Read(aOutput);
    return outcome;
}

/// One bad input: what the folder holds, the command line, and what the game must say.
struct Case {
    // Also becomes the test's name, so two titles must still differ once everything but letters
    // and digits has turned into underscores.
    const char* title;
    /// Spoils the copied assets or makes the bad file; gets the assets and a spare folder.
    std::function<void(const fs::path& aAssets, const fs::path& aSpare)> setUp;
    /// The arguments; "{spare}" stands for the spare folder.
    std::vector<std::string> args;
    // In this table 1 goes with unusable content, 2 with a bad command line and 0 with a problem
    // that the game reports and survives.
    int status;
    // Looked for anywhere in the output, so other lines may surround it.
    std::string message;  // "{spare}" as above
};

// Replaces every mark. The search starts from the beginning each time, so the folder's own path
// must not contain the mark, or the loop would not end.
std::string Expand(std::string aText, const fs::path& aSpare) {
    const std::string mark = "{spare}";
    for (std::size_t at = aText.find(mark); at != std::string::npos; at = aText.find(mark)) {
        aText.replace(at, mark.size(), aSpare.string());
    }
    return aText;
}

// The shipped sandbox and levels beside the bad pieces.
const std::vector<std::string> SANDBOX_LEVEL1 = {"--headless", "--frames", "30", "--sandbox",
                                                 "Level1"};

// A level of its own: a ball on its start and `aPiece`, the object under test, beside it.
const std::vector<std::string> SANDBOX_BROKEN = {"--headless", "--frames", "30", "--sandbox",
                                                 "Broken"};

// `aPiece` is a single JSON object without a leading comma. It follows the ball, so it is child 1
// of object 0, which is why the messages point to /objects/0/children/1 and name paths below
// `Stage`.
void WriteLevel(const fs::path& aAssets, const std::string& aPiece) {
    Write(aAssets / "scenes/Broken.json",
          R"({"objects": [{"name": "Stage", "components": [{"type": "MaterialsSetup"}],
              "children": [{"template": "Pieces/Ball", "name": "Ball"}, )" +
              aPiece + "]}]}");
}

// Nested(2) gives [[]], balanced and valid, so depth is the only thing wrong with it.
std::string Nested(int aDepth) {
    return std::string(static_cast<std::size_t>(aDepth), '[') +
           std::string(static_cast<std::size_t>(aDepth), ']');
}

// The rows copy the argument lists above, which therefore have to stay above: globals of one file
// are initialised in the order of their definition.
const Case CASES[] = {
    {"a number past a double in a scene",
     [](const fs::path& aAssets, const fs::path&) {
         // Valid JSON syntax, but a double ends near 1.8e308, so 1e999 has no finite value.
         Write(aAssets / "scenes/Bad.json",
               R"({"objects":[{"transform":{"position":[1e999,0,0]}}]})");
     },
     {"--headless", "--frames", "3", "--scene", "Bad"},
     1,
     "assets/scenes/Bad.json: number overflow parsing '1e999'"},
    {"a number past a double in a template names the template",
     [](const fs::path& aAssets, const fs::path&) {
         // The level stays intact here; the message has to name the template that holds the
         // number, not the scene that uses it.
         Edit(aAssets / "resources/Pieces/Rounded.json", "\"radius\": 1.6", "\"radius\": 1e999");
     },
     SANDBOX_LEVEL1, 1, "assets/resources/Pieces/Rounded.json: number overflow parsing '1e999'"},
    {"a number past a double in a settings asset names the asset",
     [](const fs::path& aAssets, const fs::path&) {
         // The negative side of the same limit: -1e400 lies below the lowest double, about
         // -1.8e308.
         Write(aAssets / "resources/Data/MainSettings.json",
               R"({"type":"MainSettings","fields":{"isHideUI":-1e400}})");
     },
     SANDBOX_LEVEL1, 1,
     "assets/resources/Data/MainSettings.json: number overflow parsing '-1e400'"},
    {"deep nesting inside a member",
     [](const fs::path& aAssets, const fs::path&) {
         // The deep value sits between the object's start and a second member, so the limit has to
         // work in the middle of a document. A parser that recursed without a limit could run out
         // of stack here.
         Write(aAssets / "scenes/Bad.json", R"({"a": )" + Nested(100000) + R"(, "b": 0})");
     },
     {"--headless", "--frames", "3", "--scene", "Bad"},
     1,
     "assets/scenes/Bad.json: nested deeper than 512 arrays and objects"},
    {"a scene file past the size limit",
     [](const fs::path& aAssets, const fs::path&) {
         // 17 MiB against a limit of 16. The zeros in the file are not JSON, so the expected
         // message also shows that the size is checked before the content is parsed.
         Sparse(aAssets / "scenes/Bad.json", std::size_t{17} << 20);
     },
     {"--headless", "--frames", "3", "--scene", "Bad"},
     1,
     "assets/scenes/Bad.json: the file is larger than 16 MiB"},
    {"an absurd count in a template",
     [](const fs::path& aAssets, const fs::path&) {
         // The largest 32-bit signed integer: it converts without overflow, so only the check for
         // 1 to 256 can refuse it.
         Edit(aAssets / "resources/Pieces/Rounded.json", "\"sides\": 16", "\"sides\": 2147483647");
     },
     SANDBOX_LEVEL1, 1,
     "assets/resources/Pieces/Rounded.json: at /object/components/0/fields/sides: expected a "
     "whole number from 1 to 256, found the number 2147483647"},
    {"a track spline far out of scale",
     [](const fs::path& aAssets, const fs::path&) {
         // One control point moves from x 16 to x 1000000, and the long tube would need too many
         // triangles. The game goes on without that mesh, hence the status 0.
         Edit(aAssets / "scenes/Level1.json", "[16, -2.92, 0]", "[1000000, -2.92, 0]");
     },
     SANDBOX_LEVEL1, 0,
     "track generator on `Tube`: the Tube would have more than 1000000 triangles; it builds "
     "nothing"},
    {"a replay that is a character device",
     [](const fs::path&, const fs::path&) {},
     {"--headless", "--replay", "/dev/zero"},
     1,
     "/dev/zero: not a regular file but a character device"},
    {"a replay that is a FIFO",
     [](const fs::path&, const fs::path& aSpare) { Fifo(aSpare / "run.replay"); },
     {"--headless", "--replay", "{spare}/run.replay"},
     1,
     "{spare}/run.replay: not a regular file but a FIFO"},
    {"a replay that is a directory",
     [](const fs::path&, const fs::path& aSpare) { fs::create_directories(aSpare / "run.replay"); },
     {"--headless", "--replay", "{spare}/run.replay"},
     1,
     "{spare}/run.replay: not a regular file but a directory"},
    {"a replay past the size limit",
     [](const fs::path&, const fs::path& aSpare) {
         // One byte past the limit, 67108865, so a limit even slightly looser would fail the row.
         Sparse(aSpare / "run.replay", (std::size_t{64} << 20) + 1);
     },
     {"--headless", "--replay", "{spare}/run.replay"},
     1,
     "{spare}/run.replay: the file is larger than 64 MiB"},
    {"a replay frame past every integer",
     [](const fs::path&, const fs::path& aSpare) {
         // The frame number is 2^64 - 1, the largest unsigned 64-bit value, so adding 1 to it
         // would wrap to 0. It stands on the fourth line of the file, as the message says.
         Write(aSpare / "run.replay",
               "replay 1\nlevel Level1\n1 dt 0.016\n18446744073709551615 press 1 1\nend 9\n");
     },
     {"--headless", "--replay", "{spare}/run.replay"},
     1,
     "{spare}/run.replay: line 4: frame 18446744073709551615 is out of range: frames count from "
     "1 to 1000000000"},
    {"a store that is a directory",
     [](const fs::path&, const fs::path& aSpare) {
         // The row passes its own --data-dir, so the game looks for its store exactly where this
         // directory lies.
         fs::create_directories(aSpare / "data/store.sqlite");
     },
     {"--headless", "--frames", "3", "--data-dir", "{spare}/data"},
     1,
     "the store `{spare}/data/store.sqlite` cannot be opened: not a regular file but a "
     "directory"},
    {"a store that is a FIFO",
     [](const fs::path&, const fs::path& aSpare) { Fifo(aSpare / "data/store.sqlite"); },
     {"--headless", "--frames", "3", "--data-dir", "{spare}/data"},
     1,
     "the store `{spare}/data/store.sqlite` cannot be opened: not a regular file but a FIFO"},
    {"a sandbox scene that is a directory",
     [](const fs::path& aAssets, const fs::path&) {
         // The copied scene has to go first, since a directory cannot be made where a regular file
         // stands.
         fs::remove(aAssets / "scenes/Sandbox.json");
         fs::create_directories(aAssets / "scenes/Sandbox.json");
     },
     SANDBOX_LEVEL1, 1, "assets/scenes/Sandbox.json: not a regular file but a directory"},
    {"a sandbox scene that is a FIFO",
     [](const fs::path& aAssets, const fs::path&) {
         fs::remove(aAssets / "scenes/Sandbox.json");
         Fifo(aAssets / "scenes/Sandbox.json");
     },
     SANDBOX_LEVEL1, 1, "assets/scenes/Sandbox.json: not a regular file but a FIFO"},
    {"a sandbox scene that is a broken link",
     [](const fs::path& aAssets, const fs::path&) {
         fs::remove(aAssets / "scenes/Sandbox.json");
         // The row relies on no Gone.json among the assets: the link itself exists, but following
         // it leads nowhere.
         fs::create_symlink(aAssets / "scenes/Gone.json", aAssets / "scenes/Sandbox.json");
     },
     SANDBOX_LEVEL1, 1,
     "assets/scenes/Sandbox.json: not a regular file but a symbolic link to nothing"},
    {"a scene named by a path",
     [](const fs::path&, const fs::path&) {},
     {"--headless", "--scene", "../scenes/Level1"},
     2,
     "--scene needs a scene name (a file name in assets/scenes/ without `.json`; no `/`), not "
     "'../scenes/Level1'"},
    {"a level without its Stage",
     [](const fs::path& aAssets, const fs::path&) {
         // The file loads as a scene; what it lacks is the `Stage` object that a level needs.
         Write(aAssets / "scenes/NoStage.json", R"({"objects":[{"name":"Track"}]})");
     },
     {"--headless", "--frames", "3", "--sandbox", "NoStage"},
     1,
     "assets/scenes/NoStage.json: the level has no active `Stage` object to hold its objects"},
    {"a level naming a template that does not exist",
     [](const fs::path& aAssets, const fs::path&) {
         // The message has to give both ends of the chain: the place in the level that asks for
         // the template and the file that was looked for.
         WriteLevel(aAssets, R"({"template": "Pieces/Ramp", "name": "Ramp"})");
     },
     SANDBOX_BROKEN, 1,
     "assets/scenes/Broken.json: at /objects/0/children/1/template: resource `Pieces/Ramp` "
     "cannot be loaded: assets/resources/Pieces/Ramp.json: the file does not exist"},
    {"a level whose spline has one point",
     [](const fs::path& aAssets, const fs::path&) {
         // The point comes from an override in the level, so the level is blamed and not the
         // template, unlike the Rails row below.
         WriteLevel(aAssets, R"({"template": "Pieces/HalfTube", "name": "Chute", "overrides": [
             {"path": "Spline", "component": "Spline", "fields": {"controlPoints": [[0, 0, 0]]}}]})");
     },
     SANDBOX_BROKEN, 1,
     "assets/scenes/Broken.json: at /objects/0/children/1: `Stage/Chute/Spline`: a Spline needs "
     "at least two distinct control points, found 1"},
    {"a level whose spline repeats one point",
     [](const fs::path& aAssets, const fs::path&) {
         // Two points are listed but they are equal, so the message counts 1: distinct points
         // matter, not entries.
         WriteLevel(aAssets, R"({"name": "Track", "children": [{"name": "Line", "components": [
             {"type": "Spline", "fields": {"controlPoints": [[1, 2, 0], [1, 2, 0]]}}]}]})");
     },
     SANDBOX_BROKEN, 1,
     "assets/scenes/Broken.json: at /objects/0/children/1/children/0: `Stage/Track/Line`: a "
     "Spline needs at least two distinct control points, found 1"},
    {"a template whose spline has no points names the template",
     [](const fs::path& aAssets, const fs::path&) {
         // Here the fault is in the template itself and the level only refers to it, so the
         // message has to lead from the level through the template to the object `Rails/Spline`.
         Edit(aAssets / "resources/Pieces/Rails.json", "[[0, 0, 0], [4, -0.4, 0], [8, -0.8, 0]]",
              "[]");
         WriteLevel(aAssets, R"({"template": "Pieces/Rails", "name": "Rails"})");
     },
     SANDBOX_BROKEN, 1,
     "assets/scenes/Broken.json: at /objects/0/children/1/template: resource `Pieces/Rails` "
     "cannot be loaded: assets/resources/Pieces/Rails.json: at /object/children/0: "
     "`Rails/Spline`: a Spline needs at least two distinct control points, found 0"},
    {"a level whose catapult has no anchors",
     [](const fs::path& aAssets, const fs::path&) {
         // The nulls override whatever anchors the template supplies.
         WriteLevel(aAssets, R"({"template": "Pieces/Catapult", "name": "Catapult", "overrides": [
             {"component": "CatapultPoint", "fields": {"leftPoint": null, "rightPoint": null}}]})");
     },
     SANDBOX_BROKEN, 1,
     "assets/scenes/Broken.json: at /objects/0/children/1: `Stage/Catapult`: a CatapultPoint "
     "needs its two anchors, leftPoint and rightPoint; it has neither"},
    {"a level whose catapult lacks one anchor",
     [](const fs::path& aAssets, const fs::path&) {
         // The left anchor names the object itself, which is enough to fill it, so only the right
         // one is reported missing.
         WriteLevel(aAssets, R"({"name": "Sling", "components": [
             {"type": "CatapultPoint", "fields": {"leftPoint": "Stage/Sling"}}]})");
     },
     SANDBOX_BROKEN, 1,
     "assets/scenes/Broken.json: at /objects/0/children/1: `Stage/Sling`: a CatapultPoint needs "
     "its two anchors; it has no rightPoint"},
    {"an empty data directory",
     [](const fs::path&, const fs::path&) {},
     {"--headless", "--frames", "3", "--data-dir", ""},
     2,
     "--data-dir needs a directory, not ''"},
};

class BadInput : public ::testing::TestWithParam<Case> {};

TEST_P(BadInput, IsRefusedWithItsFileItsProblemAndTheExitStatus) {
    const Case& c = GetParam();
    TestSupport::TempFolder folder;
    // The folder has to be called `assets`: the expected messages start with that name, and the
    // substring search accepts whatever path stands before it.
    const fs::path assets = folder.Path() / "assets";
    const fs::path spare = folder.Path() / "spare";
    fs::create_directories(spare);
    const char* real = std::getenv("KORVEL_ASSETS");
    // Checked before the copy, because a path cannot be built from a null pointer.
    ASSERT_NE(real, nullptr) << "korvel_test sets KORVEL_ASSETS";
    // Each row spoils a copy of its own, so the shipped assets and the other rows stay unaffected.
    fs::copy(real, assets, fs::copy_options::recursive);
    c.setUp(assets, spare);

    std::vector<std::string> args;
    for (const std::string& arg : c.args) {
        args.push_back(Expand(arg, spare));
    }
    // Without a directory of its own the row gets one in the temporary folder, so that the run
    // does not use a store outside it. A row that tests --data-dir keeps its argument.
    if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
        args.insert(args.end(), {"--data-dir", (folder.Path() / "data").string()});
    }
    // The limit turns a hang into a failed row. The output file lies beside the assets and the
    // spare folder, so it cannot disturb either.
    const Outcome run =
        RunGame(args, assets, folder.Path() / "output.txt", std::chrono::seconds(60));
    EXPECT_EQ(run.status, c.status) << run.output;
    // Checked even if the status was wrong, so one run shows both results.
    EXPECT_NE(run.output.find(Expand(c.message, spare)), std::string::npos) << run.output;
}

// GoogleTest accepts only letters, digits and underscores here, so "a replay that is a FIFO"
// becomes a_replay_that_is_a_FIFO.
INSTANTIATE_TEST_SUITE_P(Cases, BadInput, ::testing::ValuesIn(CASES), [](const auto& aInfo) {
    std::string name;
    for (const char c : std::string(aInfo.param.title)) {
        // The cast is needed because isalnum is undefined for negative values other than EOF, and
        // a plain char may be negative.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

}  // namespace
