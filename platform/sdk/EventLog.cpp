/*
 * Writes analytics calls as JSON lines to a file through a background thread. `EventLog` builds
 * each line on the caller's thread and hands it to the `EventLogWriter` in `SdkState`, whose `Run`
 * loop takes lines in order and lets `Append` do the disk work. `_mutex` guards the queue and the
 * flags shared by both sides, while `_out` and `_size` are the writer thread's own as long as it
 * runs. `Open` has to come before `Write`, or the line is dropped.
 */
#include "platform/sdk/EventLog.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "platform/base/Diagnostics.h"
#include "platform/sdk/SdkState.h"

namespace Platform {

namespace {

SdkState& State() {
    return Current<SdkState>::Get();
}

/// "2026-12-25T15:30:05.123Z"
std::string UtcNow() {
    using namespace std::chrono;
    // One clock reading feeds both the seconds and the milliseconds, so the two parts cannot
    // disagree.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    // `length` leaves out the final zero, so the milliseconds are written over it: 19 characters,
    // then ".123Z".
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

bool IsDeviceId(const std::string& aText) {
    // Only 32 lower-case hex digits pass; a cut or edited file leads to a new id.
    if (aText.size() != 32) {
        return false;
    }
    for (const char c : aText) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

/// The device's id kept in the folder, made and kept there when missing or unreadable.
std::string DeviceIdIn(const std::filesystem::path& aFolder, const std::string& aFresh) {
    const std::filesystem::path file = aFolder / "device-id";
    {
        std::ifstream in(file);
        std::string kept;
        if (in && std::getline(in, kept) && IsDeviceId(kept)) {
            return kept;
        }
    }
    // The input stream is closed by now, its block having ended. If this write fails, the fresh id
    // still serves the current run.
    std::ofstream out(file, std::ios::trunc);
    out << aFresh << '\n';
    return aFresh;
}

}  // namespace

// EventLogWriter -------------------------------------------------------------------------

EventLogWriter::~EventLogWriter() {
    // Destroying a `std::thread` that is still joinable would end the program.
    Close();
}

void EventLogWriter::Open(const std::filesystem::path& aFile) {
    Close();
    // No lock is needed here: `Close` has joined any earlier thread, and the new one starts only
    // after these fields are set.
    _file = aFile;
    _stop = false;
    _failed = false;
    _failure.clear();
    _thread = std::thread([this] { Run(); });
}

void EventLogWriter::Close() {
    if (!_thread.joinable()) {
        return;
    }
    {
        // Setting `_stop` under the lock keeps the writer from missing the wake-up between testing
        // its condition and going to sleep.
        const std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_one();
    // `Run` returns only with an empty queue, so this waits for the lines still queued. After it,
    // the stream and the queue can be touched without the lock.
    _thread.join();
    if (_out != nullptr) {
        std::fclose(_out);
        _out = nullptr;
    }
    _queue.clear();
    _file.clear();
}

void EventLogWriter::Queue(std::string aLine) {
    if (!_thread.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(aLine));
    }
    _wake.notify_one();
}

void EventLogWriter::Flush() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough: the last line may have been taken out and still be on its way
    // to the disk, which `_busy` shows.
    _drained.wait(lock, [this] { return _queue.empty() && !_busy; });
}

std::string EventLogWriter::TakeFailure() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_failure, {});
}

void EventLogWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
        // A stop request with lines left does not end the loop; it goes on until the queue is
        // empty.
        if (_queue.empty()) {
            return;  // stopping, and everything queued is written
        }
        std::string line = std::move(_queue.front());
        _queue.pop_front();
        _busy = true;
        const bool failedBefore = _failed;
        // The disk work runs unlocked, so `Queue` is not held up by a slow write.
        lock.unlock();
        std::string failure;
        const bool written = !failedBefore && Append(line, failure);
        lock.lock();
        if (!written && !failedBefore) {
            _failed = true;  // one warning, then the lines are dropped
            _failure = std::move(failure);
        }
        _busy = false;
        if (_queue.empty()) {
            _drained.notify_all();
        }
    }
}

bool EventLogWriter::Append(const std::string& aLine, std::string& aFailure) {
    const auto fail = [&](const char* aWhat, int aError) {
        aFailure = _file.string() + ": " + aWhat + " (" + std::strerror(aError) +
                   "); analytics lines are dropped for the rest of the run";
        return false;
    };
    std::error_code error;
    if (_out == nullptr) {
        // Counts what earlier runs left in the file towards the limit; a missing file gives an
        // error and counts as 0.
        const std::uintmax_t size = std::filesystem::file_size(_file, error);
        _size = error ? 0 : size;
    }
    const std::uintmax_t needed = aLine.size() + 1;
    // At 10485700 bytes, a line of 59 characters needs 60 and just fits the limit of 10485760,
    // while one of 60 rotates. An empty file takes a line of any length, since rotating would not
    // help.
    if (_size > 0 && _size + needed > EventLog::MAX_BYTES) {
        // Rotate: the full file becomes the one old file, replacing the one before.
        if (_out != nullptr) {
            // An open stream would follow the renamed file; closing it makes the code below open a
            // new one under the old name.
            std::fclose(_out);
            _out = nullptr;
        }
        std::filesystem::path old = _file;
        old += ".1";
        std::filesystem::rename(_file, old, error);
        if (error) {
            return fail("cannot be rotated", error.value());
        }
        _size = 0;
    }
    if (_out == nullptr) {
        errno = 0;
        _out = std::fopen(_file.c_str(), "a");
        if (_out == nullptr) {
            return fail("cannot be opened for writing", errno);
        }
    }
    errno = 0;
    // Flushing each line brings out a full disk now, while the failure can still be tied to this
    // line.
    const bool ok = std::fwrite(aLine.data(), 1, aLine.size(), _out) == aLine.size() &&
                    std::fputc('\n', _out) != EOF && std::fflush(_out) == 0;
    if (!ok) {
        // A failed write need not set `errno`, so a general I/O error stands in.
        const int cause = errno != 0 ? errno : EIO;
        std::fclose(_out);
        _out = nullptr;
        return fail("cannot be written", cause);
    }
    _size += needed;
    return true;
}

// EventLog -------------------------------------------------------------------------------

void EventLog::Open(const std::filesystem::path& aFolder) {
    SdkState& state = State();
    // The id in the state is the candidate for a new file; a stored one replaces it before any
    // line can be queued.
    state.deviceId = DeviceIdIn(aFolder, state.deviceId);
    state.writer.Open(aFolder / FILE_NAME);
}

void EventLog::Close() {
    State().writer.Close();
}

bool EventLog::IsOpen() {
    return State().writer.IsOpen();
}

std::filesystem::path EventLog::Path() {
    return State().writer.Path();
}

void EventLog::Write(std::string_view aKind, std::string_view aName,
                     const EventProperties& aProperties) {
    SdkState& state = State();
    state.ReportLogFailure();
    if (!state.writer.IsOpen()) {
        return;
    }
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["kind"] = aKind;
    line["name"] = aName;
    // Starts as an object so that a call without properties writes `{}` and not `null`.
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    for (const auto& [key, value] : aProperties) {
        properties[key] = value;
    }
    line["properties"] = std::move(properties);
    line["session"] = state.sessionId;
    line["device"] = state.deviceId;
    // Text that is not UTF-8 is replaced, never refused: a line is always written.
    state.writer.Queue(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void EventLog::Flush() {
    SdkState& state = State();
    state.writer.Flush();
    // Comes after the wait, so a failure on the lines just written is already recorded.
    state.ReportLogFailure();
}

std::int64_t EventLog::SessionId() {
    return State().sessionId;
}

std::string EventLog::DeviceId() {
    return State().deviceId;
}

}  // namespace Platform
