#pragma once

#include <sys/types.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/solver/Finger.h"
#include "platform/base/Result.h"

namespace App::Solver {

/// Makes the recordings the full game's autoplay plays its levels with, a level at a time
/// as the game enters it (`RecordingFor`: the kept recording checked in the sandbox, else
/// a solve). Both run fresh games of their own, and a process holds one game at a time, so
/// they run in a helper process forked before the game starts, while the game goes on and
/// asks again (`Ready`) or waits (`Wait`). Levels asked for are made in the order asked.
/// The helper, and every try it has started, ends with this object.
class Preparer {
public:
    /// Forks the helper; call while no game runs in this process. Each solve is bounded by
    /// `aBudgetSeconds`; the helper's stores and solved recordings go under `aScratch`.
    [[nodiscard]] static Platform::Result<std::unique_ptr<Preparer>> Start(
        double aBudgetSeconds, const std::filesystem::path& aScratch);
    ~Preparer();
    Preparer(const Preparer&) = delete;
    Preparer& operator=(const Preparer&) = delete;

    /// `aLevel`'s recording once it is made, given once; nothing while it is being made (the
    /// first call asks for it). A failure names the level and what is wrong with it.
    [[nodiscard]] std::optional<Platform::Result<Finger::Recording>> Ready(
        const std::string& aLevel);
    /// As `Ready`, but waits for the recording while `aGoOn` says so (asked every 0.1 s).
    [[nodiscard]] std::optional<Platform::Result<Finger::Recording>> Wait(
        const std::string& aLevel, const std::function<bool()>& aGoOn);

private:
    Preparer(pid_t aHelper, int aSocket) : _helper(aHelper), _socket(aSocket) {}
    /// Takes in what the helper has sent so far, answering the levels asked for in order.
    void Receive();
    /// Every level still asked for fails with `aProblem`.
    void FailAsked(const std::string& aProblem);

    pid_t _helper;
    int _socket;
    std::deque<std::string> _asked;  // sent to the helper, not yet answered
    std::string _received;           // the start of an answer not yet whole
    std::map<std::string, Platform::Result<Finger::Recording>> _answers;
};

}  // namespace App::Solver
