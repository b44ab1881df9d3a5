/*
 * Feeds argument lists straight to ParseCommandLine and looks either at the options it returns or
 * at the exact words of its refusal. The result is read in one of two ways: through `->` once Ok()
 * holds, or through Error() when it does not. Accepted lists also pin down the defaults, and
 * refused ones sit in a table of arguments and reasons, so the wording the user sees is part of
 * what is tested. No test leaves state for another.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using App::ParseCommandLine;

namespace {

// The options are spread over several calls because some exclude each other: --scene cannot go
// with --sandbox, and --solve refuses --sandbox, --scene, --replay and --autoplay.
TEST(CommandLine, AcceptsEveryOption) {
    // --record and --replay may go together here because they name different files; the same name
    // for both is refused.
    const auto result =
        ParseCommandLine({"--headless", "--frames", "120", "--seed", "9", "--data-dir", "/tmp/x",
                          "--sandbox", "Level1", "--screenshot", "/tmp/shots", "--record",
                          "run.replay", "--replay", "old.replay"});
    // ASSERT rather than EXPECT, so that a refused list ends the test with its reason before the
    // lines below read options through `->`.
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_TRUE(result->headless);
    // `frames` is an optional, so this comparison also fails when the option was left unset.
    EXPECT_EQ(result->frames, 120u);
    EXPECT_EQ(result->seed, 9u);
    EXPECT_EQ(result->dataDir, "/tmp/x");
    EXPECT_EQ(result->sandbox, "Level1");
    // The temporary result lives until the whole check is done, so reading a member of it here is
    // valid.
    EXPECT_EQ(ParseCommandLine({"--scene", "Main"})->scene, "Main");
    // A run of a scene opened alone is recorded and replayed with that scene.
    EXPECT_TRUE(ParseCommandLine({"--scene", "Joystick1", "--record", "a.replay"}).Ok());
    EXPECT_TRUE(ParseCommandLine({"--scene", "Joystick1", "--replay", "a.replay"}).Ok());
    EXPECT_EQ(result->screenshotDir, "/tmp/shots");
    EXPECT_EQ(result->recordFile, "run.replay");
    EXPECT_EQ(result->replayFile, "old.replay");
    // Covers the characters a level name may have besides letters: digits, an underscore and a
    // hyphen.
    EXPECT_EQ(ParseCommandLine({"--sandbox", "Level_2-b"})->sandbox, "Level_2-b");
    EXPECT_FALSE(result->help);
    EXPECT_TRUE(ParseCommandLine({"--help"})->help);
    // Without --frames the optional stays empty, which keeps "not given" apart from a given 0.
    EXPECT_FALSE(ParseCommandLine({})->frames.has_value());

    // --solve is accepted only along with --record, which names the file for the input it finds.
    const auto solve =
        ParseCommandLine({"--solve", "Level1", "--record", "L.replay", "--budget", "2.5"});
    ASSERT_TRUE(solve.Ok()) << solve.Error();
    EXPECT_EQ(solve->solve, "Level1");
    // 2.5 has an exact binary form, so comparing the doubles for equality is sound.
    EXPECT_EQ(solve->budgetSeconds, 2.5);
    EXPECT_EQ(ParseCommandLine({})->budgetSeconds, 120.0);
    // --autoplay goes with --sandbox, or alone as below, but not with --scene.
    EXPECT_TRUE(ParseCommandLine({"--sandbox", "Level1", "--autoplay"})->autoplay);
    // The full game plays itself, from the saved level or from a level number.
    EXPECT_TRUE(ParseCommandLine({"--autoplay"})->autoplay);
    EXPECT_EQ(ParseCommandLine({"--autoplay", "--level", "2"})->level, 2);

    // --test-ads takes no value: the argument after it must still be read as an option of its own.
    const auto services = ParseCommandLine({"--test-ads", "--config", "ab.json"});
    ASSERT_TRUE(services.Ok()) << services.Error();
    EXPECT_TRUE(services->testAds);
    EXPECT_EQ(services->configFile, "ab.json");
    EXPECT_FALSE(ParseCommandLine({})->testAds);
    EXPECT_TRUE(ParseCommandLine({})->configFile.empty());

    const auto game = ParseCommandLine({"--headless", "--input", "flow.input", "--levels"});
    ASSERT_TRUE(game.Ok()) << game.Error();
    EXPECT_EQ(game->inputFile, "flow.input");
    EXPECT_TRUE(game->listLevels);
    EXPECT_FALSE(ParseCommandLine({})->listLevels);
}

// Covers unknown options, missing or malformed values, and options that are fine alone but not
// together.
TEST(CommandLine, RefusesMistakesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        // The complete message, compared as a whole and not searched for a part.
        const char* reason;
    };
    // A value that is missing altogether gives the short message, while a bad one is quoted after
    // "not": `--frames` alone against `--frames ten`. An option name standing where a value
    // belongs is quoted the same way, as in `--record --headless`. Numbers must use up the whole
    // text, so `10s` and `1.5` fail. `1e999` is too large for a double, and `nan` is no positive
    // number. For --level the rows 0 and 1000001 lie just outside both ends of the range.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a whole number"},
        {{"--frames", "ten"}, "--frames needs a whole number, not 'ten'"},
        {{"--frames", "-5"}, "--frames needs a whole number, not '-5'"},
        {{"--seed", "1.5"}, "--seed needs a whole number, not '1.5'"},
        {{"--data-dir"}, "--data-dir needs a directory"},
        {{"--data-dir", ""}, "--data-dir needs a directory, not ''"},
        {{"--scene", "../scenes/Level1"},
         "--scene needs a scene name (a file name in assets/scenes/ without `.json`; no `/`), "
         "not '../scenes/Level1'"},
        {{"--scene", ""},
         "--scene needs a scene name (a file name in assets/scenes/ without `.json`; no `/`), "
         "not ''"},
        {{"--scene"}, "--scene needs a scene name"},
        {{"--screenshot"}, "--screenshot needs a directory"},
        {{"--sandbox"}, "--sandbox needs a level name"},
        {{"--sandbox", "--headless"},
         "--sandbox needs a level name (letters, digits, _ and -), not '--headless'"},
        {{"--sandbox", "../Level1"},
         "--sandbox needs a level name (letters, digits, _ and -), not '../Level1'"},
        {{"--sandbox", "Level 1"},
         "--sandbox needs a level name (letters, digits, _ and -), not 'Level 1'"},
        {{"--record"}, "--record needs a file"},
        {{"--record", "--headless"}, "--record needs a file, not '--headless'"},
        {{"--replay", ""}, "--replay needs a file, not ''"},
        {{"--config"}, "--config needs a file"},
        {{"--config", "--test-ads"}, "--config needs a file, not '--test-ads'"},
        {{"--config", ""}, "--config needs a file, not ''"},
        {{"--replay", "a.replay", "--record", "a.replay"},
         "--record would write over the file --replay plays"},
        {{"--sandbox", "Level1", "--scene", "Main"},
         "--scene and --sandbox both name the scene to open: give one"},
        {{"--solve", "../Level1"},
         "--solve needs a level name (letters, digits, _ and -), not '../Level1'"},
        {{"--solve", "Level1"}, "--solve needs --record FILE: where to write the input found"},
        {{"--solve", "Level1", "--record", "a.replay", "--sandbox", "Level1"},
         "--solve plays nothing: not with --sandbox, --scene, --replay or --autoplay"},
        {{"--budget", "0"}, "--budget needs a positive number of seconds, not '0'"},
        {{"--budget", "1e999"}, "--budget needs a positive number of seconds, not '1e999'"},
        {{"--budget", "10s"}, "--budget needs a positive number of seconds, not '10s'"},
        {{"--budget", "nan"}, "--budget needs a positive number of seconds, not 'nan'"},
        {{"--level"}, "--level needs a level number"},
        {{"--level", "0"}, "--level needs a level number from 1 to 1000000, not '0'"},
        {{"--level", "-3"}, "--level needs a level number from 1 to 1000000, not '-3'"},
        {{"--level", "two"}, "--level needs a level number from 1 to 1000000, not 'two'"},
        {{"--level", "1000001"}, "--level needs a level number from 1 to 1000000, not '1000001'"},
        {{"--level", "1", "--sandbox", "Level1"},
         "--level plays a level with its screens: not with --sandbox, --scene or --solve"},
        {{"--level", "1", "--scene", "Main"},
         "--level plays a level with its screens: not with --sandbox, --scene or --solve"},
        {{"--autoplay", "--scene", "Main"},
         "--autoplay plays the game or a level: not with --scene"},
        {{"--autoplay", "--sandbox", "Level1", "--replay", "a.replay"},
         "--autoplay plays its own input: not with --replay"},
        {{"--input"}, "--input needs a file"},
        {{"--input", "--headless"}, "--input needs a file, not '--headless'"},
        {{"--input", "a.input", "--replay", "a.replay"},
         "--input plays its own input: not with --replay or --autoplay"},
        {{"--input", "a.input", "--sandbox", "Level1", "--autoplay"},
         "--input plays its own input: not with --replay or --autoplay"},
    };
    // Failures do not stop the loop, so one run reports each row that is wrong; the reason in the
    // output tells which row it was.
    for (const Case& c : cases) {
        const auto result = ParseCommandLine(c.args);
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.Error(), c.reason);
    }
}

}  // namespace

namespace {

// The names are those of the enum's values. No option leaves the optional empty, a missing value
// gets the short message, and an unknown name gets the list of accepted ones.
TEST(CommandLine, VerbosityTakesALevelName) {
    EXPECT_FALSE(ParseCommandLine({})->verbosity.has_value());
    const auto result = ParseCommandLine({"--verbosity", "ErrorsAndWarnings"});
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(result->verbosity, Korvel::Core::Verbosity::ErrorsAndWarnings);
    EXPECT_EQ(ParseCommandLine({"--verbosity"}).Error(), "--verbosity needs a level");
    EXPECT_EQ(ParseCommandLine({"--verbosity", "loud"}).Error(),
              "--verbosity needs one of None, Verbose, Normal, ErrorsAndWarnings, Errors, not "
              "'loud'");
}

}  // namespace
