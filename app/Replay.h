#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/input/DeviceEvent.h"

namespace App {

/// A recorded run: what it played, its seed, the real time of every frame and every input
/// event the frames applied, so playing it again repeats the run exactly. Text form, one
/// item per line (blank lines and `#` comments ignored):
///
///     replay 1                 the format and its version; the first line
///     level Level1             the sandbox level played (optional)
///     seed 0                   the random seed of the run
///     <frame> dt <seconds>     frames from this one on lasted this long (first at frame 1)
///     <frame> <event>          an event applied at the start of the frame, written as in
///                              an input script: press X Y, release X Y, key-down Space, ...
///     end <frames>             the run's length; the last line
///
/// Frames count from 1 to `MAX_FRAME` and never go back; seconds are floats in their
/// shortest exact form.
struct Replay {
    /// The largest frame number (and run length) a replay may give: over six months of
    /// play at 60 frames a second.
    static constexpr std::uint64_t MAX_FRAME = 1'000'000'000;
    /// The most bytes a replay file may hold.
    static constexpr std::size_t MAX_BYTES = std::size_t{64} << 20;

    struct FrameTime {
        std::uint64_t firstFrame = 1;
        float seconds = 0.0f;
    };
    struct Event {
        std::uint64_t frame = 1;
        Platform::DeviceEvent event;
    };

    std::string level;
    std::uint64_t seed = 0;
    std::uint64_t frames = 0;
    std::vector<FrameTime> frameTimes;
    std::vector<Event> events;

    /// The replay in `aText`; fails with "line N: problem" when it is bad.
    static Platform::Result<Replay> Parse(std::string_view aText);
    /// Reads and parses a file; the error starts with the file's name.
    static Platform::Result<Replay> Load(const std::filesystem::path& aFile);

    /// The frame of the first press; 0 when it presses nothing.
    [[nodiscard]] std::uint64_t FirstPressFrame() const;
};

/// Plays a replay frame by frame: feeds each frame's events to the input layer and gives
/// the frame's time.
class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay aReplay) : _replay(std::move(aReplay)) {}

    [[nodiscard]] const Replay& Recorded() const { return _replay; }
    /// Feeds the events of `aFrame` (frames in order, from 1) and returns its time.
    float BeginFrame(std::uint64_t aFrame);

private:
    Replay _replay;
    std::size_t _nextEvent = 0;
    std::size_t _nextTime = 0;
    float _seconds = 0.0f;
};

/// Writes a run as it is played, line by line, so an interrupted run keeps what it played.
class ReplayWriter {
public:
    /// Starts the file; fails when it cannot be written.
    Platform::Result<void> Open(const std::filesystem::path& aFile, const std::string& aLevel,
                                std::uint64_t aSeed);
    [[nodiscard]] bool IsOpen() const { return _out.is_open(); }
    /// A frame begins that lasts `aSeconds`.
    void Frame(std::uint64_t aFrame, float aSeconds);
    /// An event the current frame applied.
    void Event(const Platform::DeviceEvent& aEvent);
    /// Ends the file after `aFrames` frames; fails when writing failed.
    Platform::Result<void> Close(std::uint64_t aFrames);

private:
    std::filesystem::path _file;
    std::ofstream _out;
    std::uint64_t _frame = 0;
    std::optional<float> _seconds;
};

}  // namespace App
