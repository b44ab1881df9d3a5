#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/Input.h"

namespace Platform {

/// A timed list of device events: tests, replays and headless runs drive the input
/// layer with it exactly as a device would. Text form, one event per line:
///
///     # comment (and blank lines) ignored
///     <seconds> press X Y          primary pointer down at (X, Y)
///     <seconds> move X Y           primary pointer moves
///     <seconds> release [X Y]      primary pointer up (where it is, or at (X, Y))
///     <seconds> touch-down ID X Y  finger ID
///     <seconds> touch-move ID X Y
///     <seconds> touch-up ID [X Y]
///     <seconds> key-down KEY       KEY as `KeyName` writes it: A, Digit1, Space, Escape, Left
///     <seconds> key-up KEY
///     <seconds> screen W H         the screen is W × H pixels
///
/// Seconds count unscaled time from when the script starts playing and never decrease;
/// positions are screen pixels, origin bottom-left. An event plays at the start of the
/// first frame whose clock has reached its time.
class InputScript {
public:
    struct Timed {
        double seconds = 0.0;
        DeviceEvent event;
    };

    /// The most bytes a script file may hold.
    static constexpr std::size_t MAX_BYTES = std::size_t{64} << 20;

    /// The script in `aText`; fails with "line N: problem" when a line is bad.
    static Result<InputScript> Parse(std::string_view aText);
    /// Reads and parses a file; the error names the file.
    static Result<InputScript> Load(const std::filesystem::path& aFile);

    InputScript() = default;
    explicit InputScript(std::vector<Timed> aEvents) : _events(std::move(aEvents)) {}

    [[nodiscard]] const std::vector<Timed>& Events() const { return _events; }
    /// Duration: the time of the last event.
    [[nodiscard]] double Length() const { return _events.empty() ? 0.0 : _events.back().seconds; }
    /// The text form, which `Parse` reads back to the same events (for recording).
    [[nodiscard]] std::string ToText() const;

private:
    std::vector<Timed> _events;
};

/// Plays an `InputScript` into `Input` as its source: `Input::SetSource(player)`.
class ScriptedInput final : public InputSource {
public:
    explicit ScriptedInput(InputScript aScript) : _script(std::move(aScript)) {}

    void Poll(double aSeconds) override;
    /// True once every event has played.
    [[nodiscard]] bool Finished() const { return _next >= _script.Events().size(); }

private:
    InputScript _script;
    std::size_t _next = 0;
};

}  // namespace Platform
