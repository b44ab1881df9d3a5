/*
 * Reads, plays back and writes the text recordings of runs. Reading takes two passes: `ReadLines`
 * takes out the replay's own lines and leaves an input script holding the events, then
 * `Replay::Parse` has that script parsed and joins each event to its frame by index.
 * `ReplayPlayer` moves through frame times and events with two cursors that never go back, so
 * frames must be asked for in rising order. `ReplayWriter` expects `Open`, then `Frame` ahead of
 * that frame's `Event` calls, then `Close`.
 */
#include "app/Replay.h"

#include <cmath>

#include "app/LevelName.h"
#include "platform/base/FileRead.h"
#include "platform/base/WordText.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

namespace App {

namespace {

// Format name and version are shared by the reader and `ReplayWriter::Open`, so they change
// together. The error texts in `ReadLines` spell out `replay 1` themselves and have to be changed
// by hand.
constexpr std::string_view FORMAT = "replay";
constexpr std::uint64_t VERSION = 1;

using Platform::ParseWord;
using Platform::ShortestText;
using Platform::SplitWords;

// Infinity and NaN are refused along with zero and negative times.
bool Seconds(std::string_view aWord, float& aOut) {
    return ParseWord(aWord, aOut) && std::isfinite(aOut) && aOut > 0.0f;
}

// Tells a frame line by its digits alone, before parsing, so a number too large to parse is
// reported as out of range and not as an unknown word.
bool AllDigits(std::string_view aWord) {
    return !aWord.empty() && aWord.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Where an event line was and the frame it names.
struct EventLine {
    // Counted from 1, for error messages.
    int line;
    std::uint64_t frame;
};

/// Reads the replay's own lines and blanks them out of `aEvents`, which keeps the event
/// lines (each line where it was, so the input script reports the right line numbers),
/// each with its frame number replaced by 0: frames stay whole numbers, never seconds.
Platform::Result<void> ReadLines(std::string_view aText, Replay& aReplay, std::string& aEvents,
                                 std::vector<EventLine>& aEventLines) {
    // `started` is set by the format line, `ended` by the `end` line, and `timed` by the first
    // `dt` line.
    bool started = false;
    bool ended = false;
    bool timed = false;
    std::uint64_t lastFrame = 0;
    int number = 0;
    std::size_t at = 0;
    // With `<=`, empty text or text ending in a newline gives one last empty line, which is
    // skipped as blank but still counted in `number`.
    while (at <= aText.size()) {
        // A last line without a newline ends at the text's end; `at` then becomes size + 1, which
        // stops the loop.
        const std::size_t end = std::min(aText.find('\n', at), aText.size());
        const std::string_view line = aText.substr(at, end - at);
        at = end + 1;
        ++number;
        const std::vector<std::string_view> words = SplitWords(line);
        auto fail = [&](const std::string& aProblem) {
            return Platform::Failure{"line " + std::to_string(number) + ": " + aProblem};
        };
        // Tested before `ended` and `started`, so blank lines and comments may stand ahead of the
        // format line and after the `end` line.
        if (words.empty() || words[0].starts_with('#')) {
            aEvents += "#\n";
            continue;
        }
        if (ended) {
            return fail("nothing may follow the `end` line");
        }
        std::uint64_t value = 0;
        const std::string_view head = words[0];
        if (!started) {
            if (head != FORMAT || words.size() != 2 || !ParseWord(words[1], value)) {
                return fail("expected `replay 1` first: this is not a replay file");
            }
            if (value != VERSION) {
                return fail("replay version " + std::string(words[1]) +
                            " is not supported (only 1)");
            }
            started = true;
            aEvents += "#\n";
        } else if (head == "level") {
            if (words.size() != 2 || !IsLevelName(words[1])) {
                return fail("`level` takes one level name (letters, digits, _ and -)");
            }
            // A repeated `level` or `seed` line is accepted, and the last one counts.
            aReplay.level = std::string(words[1]);
            aEvents += "#\n";
        } else if (head == "seed") {
            if (words.size() != 2 || !ParseWord(words[1], aReplay.seed)) {
                return fail("`seed` takes a whole number");
            }
            aEvents += "#\n";
        } else if (head == "end") {
            if (words.size() != 2 || !ParseWord(words[1], aReplay.frames)) {
                return fail("`end` takes the number of frames");
            }
            if (aReplay.frames > Replay::MAX_FRAME) {
                return fail("`end` " + std::string(words[1]) +
                            " is past the last frame a replay may have (" +
                            std::to_string(Replay::MAX_FRAME) + ")");
            }
            // An equal number passes: with a last frame line of 5, `end 5` is fine and `end 4`
            // fails.
            if (aReplay.frames < lastFrame) {
                return fail("the run ends before its last frame " + std::to_string(lastFrame));
            }
            // A run of no frames, `end 0`, needs no `dt` line.
            if (aReplay.frames > 0 && !timed) {
                return fail("the run has frames but no frame time: `1 dt SECONDS`");
            }
            ended = true;
            aEvents += "#\n";
        } else if (AllDigits(head)) {
            if (!ParseWord(head, value) || value > Replay::MAX_FRAME) {
                return fail("frame " + std::string(head) +
                            " is out of range: frames count from 1 to " +
                            std::to_string(Replay::MAX_FRAME));
            }
            if (value == 0) {
                return fail("frame 0: frames count from 1");
            }
            // Equal frames are allowed, since a frame may have a time and several events.
            if (value < lastFrame) {
                return fail("frame " + std::string(head) + " comes after frame " +
                            std::to_string(lastFrame) + ": frames go in order");
            }
            lastFrame = value;
            const bool isTime = words.size() > 1 && words[1] == "dt";
            // Until a time is known, `1 dt SECONDS` is the one frame line let through, so the
            // player has a time from frame 1 on.
            if (!timed && !(isTime && value == 1)) {
                return fail("the first frame needs its time first: `1 dt SECONDS`");
            }
            if (isTime) {
                float seconds = 0.0f;
                if (words.size() != 3 || !Seconds(words[2], seconds)) {
                    return fail("`dt` takes the frame time in seconds, a positive number");
                }
                aReplay.frameTimes.push_back({value, seconds});
                timed = true;
                aEvents += "#\n";
            } else {
                // `head` is a view into `line`, so the pointer difference is its offset. For `  12
                // press 3 4` that is 2 + 2 = 4, and the script gets `0 press 3 4` while 12 is kept
                // in `aEventLines`.
                const auto headEnd =
                    static_cast<std::size_t>(head.data() - line.data()) + head.size();
                aEvents += "0" + std::string(line.substr(headEnd)) + "\n";
                aEventLines.push_back({number, value});
            }
        } else {
            return fail("expected a frame number, `level`, `seed` or `end`, found `" +
                        std::string(head) + "`");
        }
    }
    if (!started) {
        return Platform::Failure{"the file is empty: expected `replay 1` first"};
    }
    if (!ended) {
        return Platform::Failure{"line " + std::to_string(number) +
                                 ": the replay has no `end` line (was the recording cut off?)"};
    }
    return {};
}

}  // namespace

Platform::Result<Replay> Replay::Parse(std::string_view aText) {
    Replay replay;
    std::string events;
    std::vector<EventLine> eventLines;
    if (Platform::Result<void> read = ReadLines(aText, replay, events, eventLines); !read) {
        return Platform::Failure{read.Error()};
    }
    const Platform::Result<Platform::InputScript> script = Platform::InputScript::Parse(events);
    if (!script) {
        return Platform::Failure{script.Error()};
    }
    // One script event per event line, in order.
    const auto& parsed = script->Events();
    // The pairing by index relies on `ReadLines` adding one entry to `eventLines` for each line it
    // leaves in the script as an event.
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        replay.events.push_back({eventLines[i].frame, parsed[i].event});
        if (eventLines[i].frame > replay.frames) {
            return Platform::Failure{"line " + std::to_string(eventLines[i].line) + ": frame " +
                                     std::to_string(eventLines[i].frame) + " is after the end (" +
                                     std::to_string(replay.frames) + ")"};
        }
    }
    return replay;
}

Platform::Result<Replay> Replay::Load(const std::filesystem::path& aFile) {
    const Platform::FileRead read = Platform::ReadWholeFile(aFile, MAX_BYTES);
    if (!read.Ok()) {
        return Platform::Failure{aFile.string() + ": " + read.problem};
    }
    Platform::Result<Replay> replay = Parse(read.bytes);
    if (!replay) {
        // `Parse` reports `line N: problem`; the file name goes in front of it.
        return Platform::Failure{aFile.string() + ": " + replay.Error()};
    }
    return replay;
}

// Parsed events are in frame order, so the first match is the earliest press. 0 can mean none
// because parsed frames start at 1.
std::uint64_t Replay::FirstPressFrame() const {
    for (const Event& event : events) {
        if (event.event.type == Platform::DeviceEvent::Type::PointerDown) {
            return event.frame;
        }
    }
    return 0;
}

float ReplayPlayer::BeginFrame(std::uint64_t aFrame) {
    const auto& times = _replay.frameTimes;
    // Takes every change due by this frame, so the last one wins when two name the same frame.
    // With times 0.5 from frame 1 and 0.25 from frame 4, frames 1 to 3 return 0.5 and later ones
    // 0.25.
    while (_nextTime < times.size() && times[_nextTime].firstFrame <= aFrame) {
        _seconds = times[_nextTime++].seconds;
    }
    const auto& events = _replay.events;
    // Events of one frame are fed in file order, before the caller gets the frame's time.
    while (_nextEvent < events.size() && events[_nextEvent].frame <= aFrame) {
        Platform::Input::Feed(events[_nextEvent++].event);
    }
    return _seconds;
}

Platform::Result<void> ReplayWriter::Open(const std::filesystem::path& aFile,
                                          const std::string& aLevel, std::uint64_t aSeed) {
    _file = aFile;
    // Binary mode keeps `\n` as written on every platform; an existing file is emptied.
    _out.open(aFile, std::ios::binary | std::ios::trunc);
    if (!_out) {
        return Platform::Failure{aFile.string() + ": the replay cannot be written"};
    }
    _out << "# korvel-ball input recording: frame times and the input each frame applied\n"
         << FORMAT << " " << VERSION << "\n";
    // A run without a level gets no line at all, as the reader refuses `level` without a name.
    if (!aLevel.empty()) {
        _out << "level " << aLevel << "\n";
    }
    _out << "seed " << aSeed << "\n";
    return {};
}

void ReplayWriter::Frame(std::uint64_t aFrame, float aSeconds) {
    _frame = aFrame;
    // Writes a line only when the time changes. The empty optional differs from any float, so the
    // first call always writes, giving the `1 dt` line the reader demands when that call is for
    // frame 1. Times 0.02, 0.02, 0.03 give lines for frames 1 and 3.
    if (_seconds != aSeconds) {
        _seconds = aSeconds;
        _out << aFrame << " dt " << ShortestText(aSeconds) << "\n";
    }
}

void ReplayWriter::Event(const Platform::DeviceEvent& aEvent) {
    // The frame number goes where a script event has its time. A double holds whole numbers up to
    // 2^53 exactly, far above `MAX_FRAME`.
    const Platform::InputScript line({{static_cast<double>(_frame), aEvent}});
    _out << line.ToText();
    // Flushed at once: input is rare, and an interrupted run keeps what it played.
    _out.flush();
}

Platform::Result<void> ReplayWriter::Close(std::uint64_t aFrames) {
    // `aFrames` must not be below the last frame written, or `ReadLines` refuses the file.
    _out << "end " << aFrames << "\n";
    _out.close();
    // Checked once, after closing: a stream keeps its failed state, so this catches earlier failed
    // writes as well as a failed last flush.
    if (_out.fail()) {
        return Platform::Failure{_file.string() + ": the replay could not be written completely"};
    }
    return {};
}

}  // namespace App
