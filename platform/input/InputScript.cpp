/*
 * Converts between a line-based text format and a list of timed device events, and plays such a
 * list into Input. Load hands a file's bytes to Parse, which splits lines into words and lets
 * ParseLine turn each into one event; the first bad line stops the parse. Pointer and finger
 * positions are carried from line to line, so a release may leave its position out.
 * ScriptedInput::Poll feeds the events as their times come due, relying on the ascending order
 * that Parse enforces.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/FileRead.h"
#include "platform/base/WordText.h"

namespace Platform {

namespace {

using Type = DeviceEvent::Type;

// Tolerance for clocks summed from float frame times.
constexpr double TIME_EPSILON = 1e-6;

// Finite values only: a NaN time would slip through the negative and going-back checks, since
// comparisons with it are false.
bool Number(std::string_view aWord, double& aOut) {
    return ParseWord(aWord, aOut) && std::isfinite(aOut);
}

// One word of the format: the event type it makes and the shape of the arguments that must follow.
struct Verb {
    std::string_view name;
    Type type;
    enum class Args { Position, OptionalPosition, IdPosition, IdOptionalPosition, Key, Size } args;
};

// A new word needs a row here, its name in the unknown-event message and, for a new event type, a
// case in ToText.
constexpr Verb VERBS[] = {
    {"press", Type::PointerDown, Verb::Args::Position},
    {"move", Type::PointerMove, Verb::Args::Position},
    {"release", Type::PointerUp, Verb::Args::OptionalPosition},
    {"touch-down", Type::TouchDown, Verb::Args::IdPosition},
    {"touch-move", Type::TouchMove, Verb::Args::IdPosition},
    {"touch-up", Type::TouchUp, Verb::Args::IdOptionalPosition},
    {"key-down", Type::KeyDown, Verb::Args::Key},
    {"key-up", Type::KeyUp, Verb::Args::Key},
    {"screen", Type::ScreenSize, Verb::Args::Size},
};

/// Reads one event line.
Result<void> ParseLine(const std::vector<std::string_view>& aWords, InputScript::Timed& aOut,
                       glm::vec2& aPointer, std::vector<std::pair<int, glm::vec2>>& aFingers) {
    if (!Number(aWords[0], aOut.seconds) || aOut.seconds < 0.0) {
        return Failure{"expected a time in seconds, found `" + std::string(aWords[0]) + "`"};
    }
    if (aWords.size() < 2) {
        return Failure{"expected an event after the time"};
    }
    const Verb* verb = nullptr;
    for (const Verb& candidate : VERBS) {
        if (candidate.name == aWords[1]) {
            verb = &candidate;
        }
    }
    if (verb == nullptr) {
        return Failure{"unknown event `" + std::string(aWords[1]) +
                       "` (press, move, release, touch-down, touch-move, touch-up, key-down, "
                       "key-up, screen)"};
    }
    const std::size_t given = aWords.size() - 2;
    auto position = [&](std::size_t aFirst, glm::vec2& aPosition) {
        double x = 0.0;
        double y = 0.0;
        // Casting a double beyond float's range is undefined, so such numbers are refused before
        // the cast. The caller must check the word count first, as the words are indexed directly.
        constexpr double LIMIT = std::numeric_limits<float>::max();
        if (!Number(aWords[aFirst], x) || !Number(aWords[aFirst + 1], y) || std::fabs(x) > LIMIT ||
            std::fabs(y) > LIMIT) {
            return false;
        }
        aPosition = glm::vec2(static_cast<float>(x), static_cast<float>(y));
        return true;
    };
    DeviceEvent& event = aOut.event;
    event = DeviceEvent{};
    event.type = verb->type;
    std::string usage = "`";  // built by appending: g++ 12 misreads "`" + string (-Wrestrict)
    usage.append(verb->name).append("` takes ");
    switch (verb->args) {
        case Verb::Args::Position:
            if (given != 2 || !position(2, event.position)) {
                return Failure{usage + "X Y"};
            }
            aPointer = event.position;
            break;
        case Verb::Args::OptionalPosition:
            // The last pointer position is the default: after `press 100 200`, a bare `release`
            // lifts at 100, 200, while an explicit X Y replaces it.
            event.position = aPointer;
            if ((given != 0 && given != 2) || (given == 2 && !position(2, event.position))) {
                return Failure{usage + "an optional X Y"};
            }
            aPointer = event.position;
            break;
        case Verb::Args::IdPosition:
        case Verb::Args::IdOptionalPosition: {
            const bool optional = verb->args == Verb::Args::IdOptionalPosition;
            if (given < 1 || !ParseWord(aWords[2], event.touchId)) {
                return Failure{usage + (optional ? "ID and an optional X Y" : "ID X Y")};
            }
            // Each finger id keeps its own last position, starting at 0, 0 for an id not seen
            // before, so `touch-up 1` lifts finger 1 where it last was.
            auto finger = std::find_if(aFingers.begin(), aFingers.end(), [&](const auto& aEntry) {
                return aEntry.first == event.touchId;
            });
            if (finger == aFingers.end()) {
                finger = aFingers.insert(aFingers.end(), {event.touchId, glm::vec2(0.0f)});
            }
            event.position = finger->second;
            // The ID is itself an argument, so one with a position makes three.
            const bool shapeOk = optional ? (given == 1 || given == 3) : given == 3;
            if (!shapeOk || (given == 3 && !position(3, event.position))) {
                return Failure{usage + (optional ? "ID and an optional X Y" : "ID X Y")};
            }
            finger->second = event.position;
            break;
        }
        case Verb::Args::Key:
            // The count is tested first, so the word is read only when it exists; the condition
            // also stores the key.
            if (given != 1 || (event.key = KeyFromName(aWords[2])) == Key::Unknown) {
                return Failure{usage +
                               "a key name (A, Digit1, Space, Return, Escape, Left, F1, ...)"};
            }
            break;
        case Verb::Args::Size: {
            int width = 0;
            int height = 0;
            // Sizes must be integers of at least 1, unlike positions, which may be fractional or
            // negative.
            if (given != 2 || !ParseWord(aWords[2], width) || !ParseWord(aWords[3], height) || width < 1 ||
                height < 1) {
                return Failure{usage + "a width and a height in whole pixels"};
            }
            event.position = glm::vec2(width, height);
            break;
        }
    }
    return {};
}

}  // namespace

Result<InputScript> InputScript::Parse(std::string_view aText) {
    std::vector<Timed> events;
    glm::vec2 pointer(0.0f);
    std::vector<std::pair<int, glm::vec2>> fingers;
    int lineNumber = 0;
    std::size_t at = 0;
    // With `<=`, text that ends in a newline gives one last empty line, which is skipped; `at`
    // then passes the size and the loop ends. Empty text yields an empty script.
    while (at <= aText.size()) {
        const std::size_t end = std::min(aText.find('\n', at), aText.size());
        const std::string_view line = aText.substr(at, end - at);
        at = end + 1;
        // Blank and comment lines count too, so the number in an error matches the text.
        ++lineNumber;
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty() || words[0].starts_with('#')) {
            continue;
        }
        Timed timed;
        Result<void> read = ParseLine(words, timed, pointer, fingers);
        // Equal times are allowed and keep their order in the text; only a step back fails, such
        // as 2 after 3.5.
        if (read && !events.empty() && timed.seconds < events.back().seconds) {
            read = Failure{"the time goes back (" + std::string(words[0]) + " after " +
                           ShortestText(events.back().seconds) + ")"};
        }
        if (!read) {
            return Failure{"line " + std::to_string(lineNumber) + ": " + read.Error()};
        }
        events.push_back(timed);
    }
    return InputScript(std::move(events));
}

Result<InputScript> InputScript::Load(const std::filesystem::path& aFile) {
    const FileRead read = ReadWholeFile(aFile, MAX_BYTES);
    if (!read.Ok()) {
        return Failure{aFile.string() + ": " + read.problem};
    }
    // Parse knows nothing of the file, so its name is put in front of the line number and reason
    // here.
    Result<InputScript> script = Parse(read.bytes);
    if (!script) {
        return Failure{aFile.string() + ": " + script.Error()};
    }
    return script;
}

// Positions are written on every pointer and touch line, even where the parsed text left them out;
// comments and blank lines are not kept.
std::string InputScript::ToText() const {
    std::string text;
    for (const Timed& timed : _events) {
        const DeviceEvent& event = timed.event;
        const std::string at = ShortestText(event.position.x) + " " + ShortestText(event.position.y);
        const std::string id = std::to_string(event.touchId);
        std::string line = ShortestText(timed.seconds) + " ";
        switch (event.type) {
            case Type::PointerDown:
                line += "press " + at;
                break;
            case Type::PointerMove:
                line += "move " + at;
                break;
            case Type::PointerUp:
                line += "release " + at;
                break;
            case Type::TouchDown:
                line += "touch-down " + id + " " + at;
                break;
            case Type::TouchMove:
                line += "touch-move " + id + " " + at;
                break;
            case Type::TouchUp:
            case Type::TouchCancel:  // a script has no cancel; the finger lifts
                line += "touch-up " + id + " " + at;
                break;
            case Type::KeyDown:
                line += "key-down " + std::string(KeyName(event.key));
                break;
            case Type::KeyUp:
                line += "key-up " + std::string(KeyName(event.key));
                break;
            case Type::ScreenSize:
                // Parse takes whole pixels only, so the size is written as integers.
                line += "screen " + std::to_string(static_cast<int>(event.position.x)) + " " +
                        std::to_string(static_cast<int>(event.position.y));
                break;
        }
        text += line + "\n";
    }
    return text;
}

void ScriptedInput::Poll(double aSeconds) {
    const auto& events = _script.Events();
    // Several events can come due in one poll and are fed in order; `_next` moves past each one,
    // so the next poll does not feed it again. The tolerance lets an event at 0.1 go out at a
    // clock of 0.0999995 and not a frame late.
    while (_next < events.size() && events[_next].seconds <= aSeconds + TIME_EPSILON) {
        Input::Feed(events[_next].event);
        ++_next;
    }
}

}  // namespace Platform
