/*
 * Keeps a forked helper process that makes recordings, and talks to it over a socket pair in text
 * lines. On the game's side `Ready` sends a level's name and queues it in `_asked`; `Receive`
 * pairs each whole answer line with the front of that queue, since an "ok" answer does not say
 * which level it is for. In the helper, `Serve` reads the names and `Answer` does the slow work,
 * one level at a time. When the socket breaks, `FailAsked` turns what is still queued into
 * failures.
 */
#include "app/solver/Preparer.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>

#include "app/Replay.h"
#include "app/solver/Recordings.h"

namespace App::Solver {

namespace {

// Each request is a level's name on a line; each answer a line, in the requests' order:
// "ok <ball frame> <recording file>" or "fail <problem>".
constexpr std::string_view OK = "ok ";
constexpr std::string_view FAIL = "fail ";

// A stream socket may take only part of the bytes, so this sends the rest until all are gone. On
// false, `errno` still tells the caller why.
bool SendAll(int aSocket, const std::string& aBytes, int aFlags) {
    std::size_t done = 0;
    while (done < aBytes.size()) {
        const ssize_t n = ::send(aSocket, aBytes.data() + done, aBytes.size() - done, aFlags);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

/// The answer for `aLevel`, on one line.
std::string Answer(const std::string& aLevel, double aBudgetSeconds,
                   const std::filesystem::path& aScratch) {
    Platform::Result<LevelRecording> made = Platform::Failure{""};
    try {
        made = RecordingFor(aLevel, aBudgetSeconds, aScratch);
    } catch (const std::exception& error) {
        // An exception that left here would carry the forked child out of `Serve` and back into
        // the game's code, so it becomes this level's answer instead.
        made = Platform::Failure{aLevel + ": " + error.what()};
    }
    std::string line = made ? std::string(OK) + std::to_string(made->played.ballFrame) + " " +
                                  made->file.string()
                            : std::string(FAIL) + made.Error();
    // A newline ends an answer: a problem text of two lines would count as two answers and shift
    // the later ones onto the wrong levels.
    for (char& c : line) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return line + "\n";
}

/// The helper's life: answers the game's requests until the game closes its end.
[[noreturn]] void Serve(int aSocket, double aBudgetSeconds, const std::filesystem::path& aScratch) {
    // Ended by the game, not by the game's own stop handler.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // Holds a request cut off by the read: "Level1\nLev" gives one request now and leaves "Lev"
    // for the next bytes.
    std::string pending;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(aSocket, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero bytes mean the game closed its end. `_exit` skips the exit handlers and static
        // destructors that the fork copied from the game.
        if (n <= 0) {
            ::_exit(0);
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end = pending.find('\n'); end != std::string::npos;
             end = pending.find('\n')) {
            const std::string level = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!SendAll(aSocket, Answer(level, aBudgetSeconds, aScratch), MSG_NOSIGNAL)) {
                ::_exit(0);
            }
        }
    }
}

/// The recording an "ok" answer names, for `aLevel`.
Platform::Result<Finger::Recording> Parse(const std::string& aLevel, std::string_view aLine) {
    if (aLine.substr(0, FAIL.size()) == FAIL) {
        return Platform::Failure{std::string(aLine.substr(FAIL.size()))};
    }
    // In "ok 73 a b.replay" the search starts after "ok " and finds the space at 5: the frame is
    // 73 and the file all that follows, its own spaces included.
    const std::size_t space = aLine.find(' ', OK.size());
    if (aLine.substr(0, OK.size()) != OK || space == std::string_view::npos) {
        return Platform::Failure{aLevel + ": the helper gave no recording for the level"};
    }
    std::uint64_t ballFrame = 0;
    const char* first = aLine.data() + OK.size();
    // The number must reach right up to the space; "7x" stops at the x and is refused.
    if (std::from_chars(first, aLine.data() + space, ballFrame).ptr != aLine.data() + space) {
        return Platform::Failure{aLevel + ": the helper gave no frame for the level's ball"};
    }
    Platform::Result<Replay> replay = Replay::Load(std::string(aLine.substr(space + 1)));
    if (!replay) {
        return Platform::Failure{replay.Error()};
    }
    return Finger::Recording{std::move(*replay), ballFrame};
}

}  // namespace

Platform::Result<std::unique_ptr<Preparer>> Preparer::Start(double aBudgetSeconds,
                                                            const std::filesystem::path& aScratch) {
    int sockets[2];
    // Close-on-exec keeps programs started later from holding an end open, which would hide the
    // other side's closing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        return Platform::Failure{std::string("no socket for the level helper: ") +
                                 std::strerror(errno)};
    }
    std::fflush(nullptr);  // nothing buffered is written twice by the helper
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(sockets[0]);
        ::close(sockets[1]);
        return Platform::Failure{std::string("no process for the level helper: ") +
                                 std::strerror(errno)};
    }
    // The child closes its copy of the game's end; while it held that, its own read could never
    // see the end of the stream.
    if (pid == 0) {
        ::close(sockets[0]);
        // Its own process group: the game ends the helper with all the tries it started.
        ::setpgid(0, 0);
        Serve(sockets[1], aBudgetSeconds, aScratch);
    }
    ::setpgid(pid, pid);  // whichever of the two runs first
    ::close(sockets[1]);
    return std::unique_ptr<Preparer>(new Preparer(pid, sockets[0]));
}

// The group is signalled through the negative id, so running tries stop along with the helper; the
// wait then reaps it and leaves no zombie.
Preparer::~Preparer() {
    ::close(_socket);
    ::kill(-_helper, SIGTERM);
    int status = 0;
    while (::waitpid(_helper, &status, 0) < 0 && errno == EINTR) {
    }
}

std::optional<Platform::Result<Finger::Recording>> Preparer::Ready(const std::string& aLevel) {
    // A fetched answer is in neither container, so asking for that level again sends a new
    // request.
    const bool asked = _answers.count(aLevel) != 0 ||
                       std::find(_asked.begin(), _asked.end(), aLevel) != _asked.end();
    if (!asked) {
        // A newline inside a name would bring two answers for one queued level.
        if (aLevel.empty() || aLevel.find('\n') != std::string::npos) {
            return Platform::Result<Finger::Recording>(
                Platform::Failure{"no level to prepare named \"" + aLevel + "\""});
        }
        // Queued before sending, so that `FailAsked` covers this level too and the lookup below
        // finds the failure in the same call.
        _asked.push_back(aLevel);
        if (!SendAll(_socket, aLevel + "\n", MSG_NOSIGNAL)) {
            FailAsked(std::string("the level helper takes no requests (") +
                      std::strerror(errno) + ")");
        }
    }
    Receive();
    const auto answered = _answers.find(aLevel);
    if (answered == _answers.end()) {
        return std::nullopt;
    }
    Platform::Result<Finger::Recording> answer = std::move(answered->second);
    _answers.erase(answered);
    return answer;
}

std::optional<Platform::Result<Finger::Recording>> Preparer::Wait(
    const std::string& aLevel, const std::function<bool()>& aGoOn) {
    constexpr int STEP_MS = 100;
    for (;;) {
        if (std::optional<Platform::Result<Finger::Recording>> ready = Ready(aLevel)) {
            return ready;
        }
        if (!aGoOn()) {
            return std::nullopt;
        }
        // Sleeps until an answer arrives or the step is over; the result does not matter, as
        // `Ready` looks again either way.
        pollfd answer{_socket, POLLIN, 0};
        ::poll(&answer, 1, STEP_MS);
    }
}

void Preparer::Receive() {
    char buffer[4096];
    for (;;) {
        // Drains what has arrived without blocking, since the caller may be in the middle of a
        // frame.
        const ssize_t n = ::recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        if (n <= 0) {
            FailAsked("the level helper ended before it answered");
            return;
        }
        _received.append(buffer, static_cast<std::size_t>(n));
    }
    // Only whole lines are taken; a partial one stays in `_received` until its newline comes.
    for (std::size_t end = _received.find('\n'); end != std::string::npos && !_asked.empty();
         end = _received.find('\n')) {
        const std::string level = std::move(_asked.front());
        _asked.pop_front();
        _answers.insert_or_assign(level, Parse(level, std::string_view(_received).substr(0, end)));
        _received.erase(0, end + 1);
    }
}

void Preparer::FailAsked(const std::string& aProblem) {
    for (const std::string& level : _asked) {
        _answers.insert_or_assign(level, Platform::Result<Finger::Recording>(
                                             Platform::Failure{level + ": " + aProblem}));
    }
    _asked.clear();
}

}  // namespace App::Solver
