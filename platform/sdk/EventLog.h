#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// An SDK call's properties, in order.
using EventProperties = std::vector<std::pair<std::string, std::string>>;

/// Where the SDK stand-ins write every call: `events.jsonl` in the data directory, one
/// JSON object a line
///
///     {"time":"2026-12-25T15:30:05.123Z","kind":"event","name":"LevelStart",
///      "properties":{"level":"3"},"session":123456789,"device":"5f0c..."}
///
/// appended and flushed line by line, the file rotated at `MAX_BYTES` (the old one kept as
/// `events.jsonl.1`, replacing the one before). Lines are written by a writer thread, so a
/// frame never waits for the disk; a file that cannot be written (a full disk, no rights)
/// is warned about once through `Diagnostics` and the lines are dropped while play goes on.
/// Closed (lines dropped quietly) until `Open`.
class EventLog {
public:
    static constexpr const char* FILE_NAME = "events.jsonl";
    static constexpr std::uintmax_t MAX_BYTES = std::uintmax_t{10} << 20;

    /// Writes into `aFolder`/events.jsonl from now on.
    static void Open(const std::filesystem::path& aFolder);
    /// Writes what is queued, then stops writing.
    static void Close();
    [[nodiscard]] static bool IsOpen();
    /// The file written to; empty while closed.
    [[nodiscard]] static std::filesystem::path Path();

    /// Queues one line; never waits for the disk.
    static void Write(std::string_view aKind, std::string_view aName,
                      const EventProperties& aProperties = {});
    /// Waits until every queued line is written (tests, the end of a run).
    static void Flush();

    /// Ids written into every line: the run's session and the device's (kept in the data
    /// directory, `device-id`, once a folder is open).
    [[nodiscard]] static std::int64_t SessionId();
    [[nodiscard]] static std::string DeviceId();
};

}  // namespace Platform
