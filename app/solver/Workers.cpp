/*
 * Runs each plan in its own forked child and collects the outcomes in the parent. TryAll forks
 * while plans and free slots remain, then waits for whichever child ends first, reads its pipe to
 * the end and gives its slot to the next plan. The child packs its outcome with Encode and sends
 * it with WriteAll; the parent uses ReadAll and Decode, which must read the fields in the order
 * Encode put them. The first byte tells an outcome from an error text.
 */
#include "app/solver/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <stdexcept>
#include <thread>

namespace App::Solver {

namespace {

// Copies the value's raw memory, so T must be trivially copyable. Both ends are the same forked
// program, so sizes and byte order agree.
template <class T>
void Put(std::string& aOut, const T& aValue) {
    aOut.append(reinterpret_cast<const char*>(&aValue), sizeof(T));
}

template <class T>
bool Take(const std::string& aIn, std::size_t& aAt, T& aValue) {
    // Checked before the copy, so a cut-off message leaves both the position and the value
    // untouched.
    if (aAt + sizeof(T) > aIn.size()) {
        return false;
    }
    std::memcpy(&aValue, aIn.data() + aAt, sizeof(T));
    aAt += sizeof(T);
    return true;
}

/// The outcome as bytes, after a 1 (or a 0 and the reason the try failed).
std::string Encode(const Outcome& aOutcome) {
    std::string out(1, '\1');
    Put(out, aOutcome.finished);
    Put(out, aOutcome.lost);
    Put(out, aOutcome.progress);
    Put(out, aOutcome.endedAt);
    Put(out, aOutcome.frames);
    Put(out, aOutcome.firstBallFrame);
    Put(out, static_cast<std::uint64_t>(aOutcome.moments.size()));
    // Each moment goes out as a pair, so momentSkills needs an entry for every moment. Decode
    // takes eight bytes for the frame and one for the skills, and the element types here must keep
    // those sizes.
    for (std::size_t i = 0; i < aOutcome.moments.size(); ++i) {
        Put(out, aOutcome.moments[i]);
        Put(out, aOutcome.momentSkills[i]);
    }
    return out;
}

bool Decode(const std::string& aIn, Outcome& aOutcome) {
    // Starts past the leading marker byte, which TryAll has already looked at.
    std::size_t at = 1;
    std::uint64_t count = 0;
    if (!(Take(aIn, at, aOutcome.finished) && Take(aIn, at, aOutcome.lost) &&
          Take(aIn, at, aOutcome.progress) && Take(aIn, at, aOutcome.endedAt) &&
          Take(aIn, at, aOutcome.frames) && Take(aIn, at, aOutcome.firstBallFrame) &&
          Take(aIn, at, count))) {
        return false;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t frame = 0;
        std::uint8_t skills = 0;
        if (!Take(aIn, at, frame) || !Take(aIn, at, skills)) {
            return false;
        }
        aOutcome.moments.push_back(frame);
        aOutcome.momentSkills.push_back(skills);
    }
    // Leftover bytes count as a failure too, since they mean the two sides disagree about the
    // layout.
    return at == aIn.size();
}

void WriteAll(int aFd, const std::string& aBytes) {
    std::size_t done = 0;
    while (done < aBytes.size()) {
        const ssize_t n = ::write(aFd, aBytes.data() + done, aBytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Gives up without a report: the parent notices an outcome cut short when Decode runs out
        // of bytes.
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

std::string ReadAll(int aFd) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(aFd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the end of the pipe, reached once every copy of its write end is closed.
        if (n <= 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

struct Child {
    std::size_t plan;
    int fd;
    unsigned slot;
    std::string bytes;
};

}  // namespace

unsigned DefaultWorkers() {
    const unsigned cores = std::thread::hardware_concurrency();
    // The core count may be reported as 0 when unknown; 0, 1 and 2 all give one worker, while 8
    // gives 7.
    return cores > 2 ? cores - 1 : 1;
}

std::vector<Outcome> TryAll(const std::string& aLevel, const std::vector<Plan>& aPlans,
                            const std::filesystem::path& aDataRoot, unsigned aWorkers) {
    std::vector<Outcome> outcomes(aPlans.size());
    std::map<pid_t, Child> running;
    std::vector<unsigned> freeSlots;
    // Filled downwards so that slot 0 is taken first: 3 workers push 2, 1, 0. A request for 0
    // workers still gets one slot.
    for (unsigned slot = std::max(1u, aWorkers); slot > 0; --slot) {
        freeSlots.push_back(slot - 1);
    }
    std::string failure;
    std::size_t next = 0;
    std::fflush(nullptr);  // nothing buffered is written twice by a child
    while (next < aPlans.size() || !running.empty()) {
        // After a failure no more plans start, but the outer loop goes on collecting the children
        // still running before the throw.
        while (failure.empty() && next < aPlans.size() && !freeSlots.empty()) {
            int pipeFds[2];
            if (::pipe(pipeFds) != 0) {
                failure = std::string("no pipe for a try: ") + std::strerror(errno);
                break;
            }
            const unsigned slot = freeSlots.back();
            const pid_t pid = ::fork();
            if (pid < 0) {
                ::close(pipeFds[0]);
                ::close(pipeFds[1]);
                failure = std::string("no process for a try: ") + std::strerror(errno);
                break;
            }
            if (pid == 0) {
                ::close(pipeFds[0]);
                std::string bytes;
                try {
                    bytes = Encode(Attempt(aLevel, aPlans[next],
                                           aDataRoot / ("worker" + std::to_string(slot))));
                } catch (const std::exception& error) {
                    bytes = std::string(1, '\0') + error.what();
                }
                // _exit skips the exit handlers and static destructors copied from the parent,
                // which are the parent's to run.
                WriteAll(pipeFds[1], bytes);
                ::_exit(0);
            }
            ::close(pipeFds[1]);
            freeSlots.pop_back();
            // The plan's index is kept with the child because children end in any order; it picks
            // the place in outcomes. The slot returns to the list only after the child has been
            // reaped, so two live children never share a store folder.
            running[pid] = Child{next++, pipeFds[0], slot, {}};
        }
        if (running.empty()) {
            break;
        }
        // The child that ends first is read first; a pipe holds a whole outcome (under
        // 64 KiB), so no child waits on its write.
        int status = 0;
        const pid_t done = ::waitpid(-1, &status, 0);
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            failure = std::string("waiting for the tries: ") + std::strerror(errno);
            break;
        }
        auto found = running.find(done);
        // Waiting on -1 also reaps children started elsewhere in this process; those have no entry
        // here and are passed over.
        if (found == running.end()) {
            continue;
        }
        Child child = std::move(found->second);
        running.erase(found);
        child.bytes = ReadAll(child.fd);
        ::close(child.fd);
        freeSlots.push_back(child.slot);
        if (!child.bytes.empty() && child.bytes[0] == '\0') {
            failure = child.bytes.substr(1);
        } else if (!WIFEXITED(status) || child.bytes.empty() ||
                   !Decode(child.bytes, outcomes[child.plan])) {
            failure = "a try of the level died before it reported (signal " +
                      std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0) + ")";
        }
    }
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
    return outcomes;
}

}  // namespace App::Solver
