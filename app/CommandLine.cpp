#include "app/CommandLine.h"

#include <charconv>

namespace App {

namespace {

bool ParseCount(const std::string& aText, std::uint64_t& aOut) {
    if (aText.empty() || aText[0] == '-' || aText[0] == '+') {
        return false;
    }
    const char* end = aText.data() + aText.size();
    auto [ptr, ec] = std::from_chars(aText.data(), end, aOut);
    return ec == std::errc{} && ptr == end;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& aArgs) {
    ParseResult result;
    Options& options = result.options;
    for (std::size_t i = 0; i < aArgs.size(); ++i) {
        const std::string& arg = aArgs[i];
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
                options.frames = number;
            } else {
                options.seed = number;
            }
        } else if (arg == "--data-dir") {
            const std::string* text = value("a directory");
            if (text == nullptr) {
                return result;
            }
            options.dataDir = *text;
        } else if (arg == "--verbosity") {
            const std::string* text = value("a level");
            if (text == nullptr) {
                return result;
            }
            options.verbosity = Korvel::Core::ParseVerbosity(*text);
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
            options.scene = *text;
        } else if (arg == "--screenshot") {
            const std::string* text = value("a directory");
            if (text == nullptr) {
                return result;
            }
            options.screenshotDir = *text;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    return result;
}

std::string Usage(const std::string& aProgram) {
    return "Usage: " + aProgram +
           " [options]\n"
           "\n"
           "Korvel Ball: a one-finger 3D ball game.\n"
           "\n"
           "Options:\n"
           "  --help            show this text and exit\n"
           "  --headless        no window: fixed 1/60 s frames, as fast as possible\n"
           "  --frames N        stop after N frames\n"
           "  --seed N          seed of the random source (default 0), so runs replay\n"
           "  --data-dir DIR    where saves and preferences live\n"
           "                    (default: $XDG_DATA_HOME/korvel-ball, else\n"
           "                    ~/.local/share/korvel-ball; created when missing)\n"
           "  --scene NAME      open the scene file assets/scenes/NAME.json\n"
           "  --verbosity LEVEL what the log shows: None, Verbose, Normal (default),\n"
           "                    ErrorsAndWarnings or Errors\n"
           "  --screenshot DIR  write PNG frames into DIR: the first, one per second of\n"
           "                    play, and the last (offscreen when --headless)\n";
}

}  // namespace App
