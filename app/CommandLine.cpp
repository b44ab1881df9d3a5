/*
 * Turns the argument list into an Options value, or into one message saying why it was refused.
 * Read walks the arguments once, left to right, filling the options and returning at the first
 * mistake; when the walk ends it tests the combinations that cannot run together. ParseCommandLine
 * then maps that outcome to a Result, taking an empty error text as success. Nothing is opened or
 * started here: names are checked for their form, and whether a scene or file exists is found out
 * later, by the run. Usage holds the help text by hand, so a new or changed option has to be
 * edited both there and in Read.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "app/LevelName.h"
#include "platform/resources/SceneFiles.h"

namespace App {

namespace {

/// The highest level number `--level` takes: the saved level number is a 32-bit integer.
constexpr std::uint64_t MAX_LEVEL_NUMBER = 1'000'000;

// Succeeds only when the whole text is one decimal number that fits 64 bits: "60" gives 60, while
// "", "+5", "-1", " 7" and "12x" are refused. Callers must look at the return value before aOut,
// since "12x" returns false yet has already stored 12.
bool ParseCount(const std::string& aText, std::uint64_t& aOut) {
    if (aText.empty() || aText[0] == '-' || aText[0] == '+') {
        return false;
    }
    const char* end = aText.data() + aText.size();
    auto [ptr, ec] = std::from_chars(aText.data(), end, aOut);
    // Both tests are needed: ec reports no digits or a number over 64 bits, and ptr short of the
    // end reports text left over after the digits, as the x in "12x".
    return ec == std::errc{} && ptr == end;
}

/// The options read so far, or the reason to stop at the first mistake.
struct Parsed {
    // Only partly filled when error is set, so it is to be used only after error was found empty.
    Options options;
    // Empty means success, so each refusal has to put some text here.
    std::string error;
};

// A repeated option simply overwrites the earlier value: "--seed 1 --seed 2" leaves 2. Options
// that take no value only set a flag, and reading goes on after them, so "--help --bogus" is still
// refused for the second argument.
Parsed Read(const std::vector<std::string>& aArgs) {
    Parsed result;
    Options& options = result.options;
    for (std::size_t i = 0; i < aArgs.size(); ++i) {
        // Bound to this element, not to the index, so it still names the option after value has
        // moved i on to the option's value; the later tests and messages rely on that.
        const std::string& arg = aArgs[i];
        // Takes the argument after the option and moves i onto it, so the loop's own ++i steps
        // past it. With "--frames 60" at positions 0 and 1, i becomes 1 here and 2 on the next
        // turn. When the option is the last argument it sets the error and gives null, and the
        // caller must return at once. The pointer refers into aArgs; nothing is copied until the
        // option is stored.
        auto value = [&](const char* aWhat) -> const std::string* {
            if (i + 1 >= aArgs.size()) {
                result.error = arg + " needs " + aWhat;
                return nullptr;
            }
            return &aArgs[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" || arg == "--seed") {
            const std::string* text = value("a whole number");
            if (text == nullptr) {
                return result;
            }
            std::uint64_t number = 0;
            if (!ParseCount(*text, number)) {
                result.error = arg + " needs a whole number, not '" + *text + "'";
                return result;
            }
            if (arg == "--frames") {
                // The field is optional, so "--frames 0" is a limit of zero frames, and differs
                // from giving no limit.
                options.frames = number;
            } else {
                options.seed = number;
            }
        } else if (arg == "--level") {
            const std::string* text = value("a level number");
            if (text == nullptr) {
                return result;
            }
            std::uint64_t number = 0;
            // Zero is refused because Options uses level 0 for "no level asked for". Thus 1 and
            // 1000000 pass, 0 and 1000001 do not. The range tests run only once the parse has
            // succeeded.
            if (!ParseCount(*text, number) || number == 0 || number > MAX_LEVEL_NUMBER) {
                result.error = "--level needs a level number from 1 to " +
                               std::to_string(MAX_LEVEL_NUMBER) + ", not '" + *text + "'";
                return result;
            }
            // The range test above keeps the number at 1000000 or less, so the narrowing loses
            // nothing.
            options.level = static_cast<int>(number);
        } else if (arg == "--data-dir") {
            const std::string* text = value("a directory");
            if (text == nullptr) {
                return result;
            }
            // Empty would quietly mean the default folder: a mistyped variable, most likely.
            if (text->empty()) {
                result.error = "--data-dir needs a directory, not ''";
                return result;
            }
            options.dataDir = *text;
        } else if (arg == "--verbosity") {
            const std::string* text = value("a level");
            if (text == nullptr) {
                return result;
            }
            options.verbosity = Korvel::Core::ParseVerbosity(*text);
            // An empty optional is the sign of an unknown name. The names in the message are
            // written out by hand, here and in Usage, and must follow what ParseVerbosity takes.
            if (!options.verbosity) {
                result.error =
                    "--verbosity needs one of None, Verbose, Normal, "
                    "ErrorsAndWarnings, Errors, not '" +
                    *text + "'";
                return result;
            }
        } else if (arg == "--scene") {
            const std::string* text = value("a scene name");
            if (text == nullptr) {
                return result;
            }
            // Looks at the name alone. A well-formed name with no file behind it passes here and
            // is reported when the run opens its first scene.
            if (!Platform::SceneFiles::IsSceneName(*text)) {
                result.error =
                    "--scene needs a scene name (a file name in assets/scenes/ without "
                    "`.json`; no `/`), not '" +
                    *text + "'";
                return result;
            }
            options.scene = *text;
        } else if (arg == "--gallery") {
            const std::string* text = value("a directory");
            if (text == nullptr) {
                return result;
            }
            options.galleryDir = *text;
        } else if (arg == "--screenshot") {
            const std::string* text = value("a directory");
            if (text == nullptr) {
                return result;
            }
            options.screenshotDir = *text;
        } else if (arg == "--sandbox") {
            const std::string* text = value("a level name");
            if (text == nullptr) {
                return result;
            }
            if (!IsLevelName(*text)) {
                result.error =
                    "--sandbox needs a level name (letters, digits, _ and -), not '" + *text + "'";
                return result;
            }
            options.sandbox = *text;
        } else if (arg == "--solve") {
            const std::string* text = value("a level name");
            if (text == nullptr) {
                return result;
            }
            if (!IsLevelName(*text)) {
                result.error =
                    "--solve needs a level name (letters, digits, _ and -), not '" + *text + "'";
                return result;
            }
            options.solve = *text;
        } else if (arg == "--budget") {
            const std::string* text = value("a number of seconds");
            if (text == nullptr) {
                return result;
            }
            double seconds = 0.0;
            const char* end = text->data() + text->size();
            auto [ptr, ec] = std::from_chars(text->data(), end, seconds);
            // Written as !(seconds > 0.0) so that NaN fails as well as zero and negatives:
            // from_chars reads "nan" and "inf" as numbers, and the isfinite test stops the second.
            // "2.5" and "1e3" pass, "10s" fails because ptr stops at the s.
            if (ec != std::errc{} || ptr != end || !(seconds > 0.0) || !std::isfinite(seconds)) {
                result.error = "--budget needs a positive number of seconds, not '" + *text + "'";
                return result;
            }
            options.budgetSeconds = seconds;
        } else if (arg == "--levels") {
            options.listLevels = true;
        } else if (arg == "--input") {
            const std::string* text = value("a file");
            if (text == nullptr) {
                return result;
            }
            // The empty test comes first, so the first character is read only when there is one. A
            // leading dash means the next option was taken for the value, as in "--input
            // --headless"; a file really named that way can be given as "./-name".
            if (text->empty() || (*text)[0] == '-') {
                result.error = "--input needs a file, not '" + *text + "'";
                return result;
            }
            options.inputFile = *text;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--test-ads") {
            options.testAds = true;
        } else if (arg == "--timings") {
            options.timings = true;
        } else if (arg == "--config") {
            const std::string* text = value("a file");
            if (text == nullptr) {
                return result;
            }
            if (text->empty() || (*text)[0] == '-') {
                result.error = "--config needs a file, not '" + *text + "'";
                return result;
            }
            options.configFile = *text;
        } else if (arg == "--record" || arg == "--replay") {
            const std::string* text = value("a file");
            if (text == nullptr) {
                return result;
            }
            // An option's name here is a forgotten file name, not a file to write over.
            if (text->empty() || (*text)[0] == '-') {
                result.error = arg + " needs a file, not '" + *text + "'";
                return result;
            }
            (arg == "--record" ? options.recordFile : options.replayFile) = *text;
        } else {
            // Arguments without a dash land here too, as no option-free words are accepted.
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    // These tests wait until all arguments are read, so the order in which options were typed does
    // not matter. An empty string stands for "not given". The chain reports the first clash it
    // meets, even when there are several.
    if (!options.solve.empty() && options.recordFile.empty()) {
        result.error = "--solve needs --record FILE: where to write the input found";
    } else if (!options.solve.empty() && (!options.sandbox.empty() || !options.scene.empty() ||
                                          !options.replayFile.empty() || options.autoplay)) {
        result.error = "--solve plays nothing: not with --sandbox, --scene, --replay or --autoplay";
    } else if (options.autoplay && !options.scene.empty()) {
        result.error = "--autoplay plays the game or a level: not with --scene";
    } else if (options.autoplay && !options.replayFile.empty()) {
        result.error = "--autoplay plays its own input: not with --replay";
    } else if (!options.inputFile.empty() && (!options.replayFile.empty() || options.autoplay)) {
        result.error = "--input plays its own input: not with --replay or --autoplay";
    } else if (!options.recordFile.empty() && options.recordFile == options.replayFile) {
        // The first half of the condition matters: with neither option given both names are empty
        // and would compare equal.
        result.error = "--record would write over the file --replay plays";
    } else if (options.level > 0 &&
               (!options.sandbox.empty() || !options.scene.empty() || !options.solve.empty())) {
        // The run looks at the level number before the sandbox or the scene, so without this
        // refusal the other option would be dropped without a word.
        result.error =
            "--level plays a level with its screens: not with --sandbox, --scene or --solve";
    } else if (!options.sandbox.empty() && !options.scene.empty()) {
        // A sandbox level is opened instead of the scene, which would otherwise be ignored
        // silently.
        result.error = "--scene and --sandbox both name the scene to open: give one";
    }
    return result;
}

}  // namespace

// Expects the arguments without the program's name, which Read would refuse as an unknown option.
Platform::Result<Options> ParseCommandLine(const std::vector<std::string>& aArgs) {
    Parsed parsed = Read(aArgs);
    if (!parsed.error.empty()) {
        return Platform::Failure{std::move(parsed.error)};
    }
    // The move is spelled out because a member of a local, unlike the local itself, is not moved
    // from by a plain return.
    return std::move(parsed.options);
}

// Returns the text and leaves printing to the caller. The defaults it quotes, such as 120 seconds
// for the budget and seed 0, repeat the initial values in Options and must change with them.
std::string Usage(const std::string& aProgram) {
    return "Usage: " + aProgram +
           " [options]\n"
           "\n"
           "Korvel Ball: a one-finger 3D ball game.\n"
           "\n"
           "Options:\n"
           "  --help            show this text and exit\n"
           "  --levels          list the levels in play order, each with its name and\n"
           "                    whether it has a kept recording, and exit\n"
           "  --headless        no window: fixed 1/60 s frames, as fast as possible\n"
           "  --frames N        stop after N frames\n"
           "  --seed N          seed of the random source (default 0), so runs replay\n"
           "  --data-dir DIR    where saves and preferences live\n"
           "                    (default: $XDG_DATA_HOME/korvel-ball, else\n"
           "                    ~/.local/share/korvel-ball; created when missing)\n"
           "  --scene NAME      open the scene file assets/scenes/NAME.json; a level scene\n"
           "                    brings the main scene in and is played with its screens\n"
           "                    (without --scene the game starts from the main scene)\n"
           "  --verbosity LEVEL what the log shows: None, Verbose, Normal (default),\n"
           "                    ErrorsAndWarnings or Errors\n"
           "  --screenshot DIR  write PNG frames into DIR: the first, one per second of\n"
           "                    play, and the last (offscreen when --headless)\n"
           "  --sandbox LEVEL   play the level scene assets/scenes/LEVEL.json without\n"
           "                    screens: the first press releases the ball; reaching the\n"
           "                    track's end or falling off reloads the level. Prints the\n"
           "                    level flow: LEVEL: loaded, started, completed, failed\n"
           "  --level N         play level number N (from 1) with its screens: the lobby\n"
           "                    first, the first touch starts it; prints the level flow\n"
           "                    as --sandbox does. With --replay, the recording's input\n"
           "                    waits at its first press until the lobby waits for it\n"
           "  --record FILE     write the run's frame times and input to FILE (a replay;\n"
           "                    keep a level's beside it: assets/scenes/LEVEL.replay)\n"
           "  --replay FILE     play a recorded run again, exactly: its level (unless\n"
           "                    --sandbox names one), its seed, its frame times and input;\n"
           "                    stops where the recorded run stopped (or at --frames); a\n"
           "                    run recorded with --scene NAME replays with --scene NAME\n"
           "  --input FILE      play the input script FILE (times in seconds from the\n"
           "                    start; assets/README.md) as if a finger did it\n"
           "  --solve LEVEL     search, headless, for an input that finishes LEVEL and\n"
           "                    write its recording to --record FILE; exit 1 with the\n"
           "                    furthest point reached when none is found\n"
           "  --budget SECONDS  how long a solve may search (default 120)\n"
           "  --autoplay        the game plays itself, level after level through its\n"
           "                    screens (with --sandbox LEVEL: that level alone), each\n"
           "                    level from its kept recording while that finishes it, else\n"
           "                    from an input it solves; with --frames N it exits 1 on the\n"
           "                    first level its input does not finish\n"
           "  --gallery DIR     write a PNG of every screen, shown with sample data, at\n"
           "                    414x896, 768x1024 and 1280x720 into DIR (offscreen), and\n"
           "                    exit; exit 1 naming the screen that cannot be built\n"
           "  --test-ads        a test advert network: adverts are ready and show a\n"
           "                    placeholder with a countdown and a close button\n"
           "  --config FILE     configuration overrides (item name -> value) instead of\n"
           "                    config.json in the data directory\n"
           "  --timings         print the start's milestones (window, first frame drawn)\n"
           "                    with the milliseconds since the program started\n";
}

}  // namespace App
