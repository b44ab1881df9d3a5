/*
 * Searches for presses that bring a level's ball to the track's end, best try first. `TryAll`
 * plays a round of plans on several workers; one that finishes ends the search, and the others
 * wait in a queue as nodes unless they ended exactly like an earlier try. The best node leaves the
 * queue, and `Children` makes the next round from it by adding one press in many variants. This
 * repeats until the queue is empty or the time is up.
 */
#include "app/solver/Search.h"

#include <array>
#include <chrono>
#include <cstring>
#include <queue>
#include <set>
#include <stdexcept>
#include <tuple>

#include "app/solver/Workers.h"

namespace App::Solver {

namespace {

// A second, as a player looks at the level before touching: by then the lobby waits for
// the touch in every way a level is reached, so a recording starts its level alike in all.
constexpr std::uint64_t START_DELAY = 60;
constexpr std::uint32_t START_HOLD = 6;
// Bounds a node's children: 4 delays times 14 holds make 56 plans a moment, so 112 for two
// moments, or 448 when both also try the three drags.
constexpr std::size_t MOMENTS_TRIED = 2;
constexpr std::uint64_t BLIND_STEP = 30;
constexpr std::uint64_t BLIND_SPAN = 180;
constexpr std::array<std::uint64_t, 4> PRESS_DELAYS{0, 8, 16, 32};
constexpr std::array<std::uint32_t, 14> HOLDS{6,  12,  20,  30,  40,  50,  65,
                                              80, 100, 130, 160, 200, 260, 340};
const std::array<glm::vec2, 3> DRAGS{glm::vec2(-2.0f, -2.0f), glm::vec2(-3.0f, -1.0f),
                                     glm::vec2(-1.0f, -3.0f)};

// A plan with the way it went, waiting to be extended by a press.
struct Node {
    Plan plan;
    Outcome outcome;
    std::uint64_t order = 0;  // when it was made
};

/// The better node first out of the queue.
struct Worse {
    // The queue pops its largest element, so true means that the left node is worse. Progress
    // decides, then fewer presses, then the earlier node: at equal progress, 2 presses beat 3
    // because -2 > -3. The casts come before the minus because an unsigned 0 would stay 0 and rank
    // below the wrapped values.
    bool operator()(const Node& aLeft, const Node& aRight) const {
        return std::make_tuple(aLeft.outcome.progress,
                               -static_cast<long>(aLeft.plan.presses.size()),
                               -static_cast<long long>(aLeft.order)) <
               std::make_tuple(aRight.outcome.progress,
                               -static_cast<long>(aRight.plan.presses.size()),
                               -static_cast<long long>(aRight.order));
    }
};

/// How a try ended, to tell tries that came to the same thing.
std::tuple<std::uint64_t, std::uint32_t, std::uint32_t, std::uint32_t> Ending(
    const Outcome& aOutcome) {
    // The position is compared by its exact bits, which order strictly even where floats would
    // not, as with NaN.
    std::uint32_t bits[3];
    std::memcpy(bits, &aOutcome.endedAt, sizeof bits);
    return {aOutcome.frames, bits[0], bits[1], bits[2]};
}

/// The moments of a try that showed none: every `BLIND_STEP` frames over its last
/// `BLIND_SPAN`, after its last press.
Outcome BlindMoments(const Node& aNode) {
    Outcome outcome = aNode.outcome;
    // Needs at least one press; queued nodes have one, since the first round already holds the
    // start tap.
    const Press& last = aNode.plan.presses.back();
    const std::uint64_t released = last.frame + last.hold;
    // Counts down so that the moments come out in rising order. With the release at 100 and the
    // end at 250, steps 180 and 150 are too early, and 120, 90, 60 and 30 give 130, 160, 190 and
    // 220.
    for (std::uint64_t back = BLIND_SPAN; back >= BLIND_STEP; back -= BLIND_STEP) {
        if (outcome.frames > released + back) {
            outcome.moments.push_back(outcome.frames - back);
            outcome.momentSkills.push_back(0);
        }
    }
    return outcome;
}

/// Every plan one press longer than `aNode`'s, at its first moments.
std::vector<Plan> Children(const Node& aNode) {
    std::vector<Plan> plans;
    const Outcome outcome = aNode.outcome.moments.empty() ? BlindMoments(aNode) : aNode.outcome;
    // Blind moments are guesses, so all of them are tried, not just the first ones.
    const std::size_t tried =
        aNode.outcome.moments.empty() ? outcome.moments.size() : MOMENTS_TRIED;
    for (std::size_t m = 0; m < outcome.moments.size() && m < tried; ++m) {
        std::vector<glm::vec2> drags{glm::vec2(0.0f)};
        if ((outcome.momentSkills[m] & CATAPULT_BIT) != 0) {
            drags.insert(drags.end(), DRAGS.begin(), DRAGS.end());
        }
        for (const std::uint64_t delay : PRESS_DELAYS) {
            for (const std::uint32_t hold : HOLDS) {
                for (const glm::vec2 drag : drags) {
                    Plan plan = aNode.plan;
                    // A moment at frame 130 with delay 16 presses at frame 146.
                    plan.presses.push_back({outcome.moments[m] + delay, hold, drag});
                    plans.push_back(std::move(plan));
                }
            }
        }
    }
    return plans;
}

}  // namespace

SearchReport Search(const std::string& aLevel, double aBudgetSeconds,
                    const std::filesystem::path& aDataRoot, const SearchProgress& aProgress) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    const unsigned workers = DefaultWorkers();

    SearchReport report;
    std::priority_queue<Node, std::vector<Node>, Worse> open;
    std::set<decltype(Ending(Outcome{}))> seen;
    std::uint64_t made = 0;
    double lastTold = 0.0;

    // Where the ball appears, from a try without input; the start tap follows it.
    const Outcome idle = TryAll(aLevel, {Plan{}}, aDataRoot, 1).front();
    ++report.attempts;
    if (idle.firstBallFrame == 0) {
        throw std::runtime_error(aLevel +
                                 ": the level has no ball on a track with an end (a "
                                 "`MainBall`, and a `TrackEnd` or a `Finish`): nothing to solve");
    }
    // A ball first seen at frame 12 is started by a press at 72, held for 6 frames.
    std::vector<Plan> round{Plan{{{idle.firstBallFrame + START_DELAY, START_HOLD, {}}}}};
    report.outcome = idle;

    while (!round.empty()) {
        const std::vector<Outcome> outcomes = TryAll(aLevel, round, aDataRoot, workers);
        report.attempts += round.size();
        for (std::size_t i = 0; i < round.size(); ++i) {
            const Outcome& outcome = outcomes[i];
            if (outcome.finished) {
                report.finished = true;
                report.plan = round[i];
                report.outcome = outcome;
                report.seconds = elapsed();
                return report;
            }
            // The empty plan belongs to the idle try; the first real try replaces it even without
            // more progress. On a tie the earlier plan stays.
            if (outcome.progress > report.outcome.progress || report.plan.presses.empty()) {
                report.plan = round[i];
                report.outcome = outcome;
            }
            if (seen.insert(Ending(outcome)).second) {
                open.push(Node{round[i], outcome, made++});
            }
        }
        if (aProgress && elapsed() - lastTold >= 1.0) {
            lastTold = elapsed();
            aProgress(report.outcome.progress, report.attempts, lastTold);
        }
        round.clear();
        // A node may have no children, when it showed no moments and ended too soon after its last
        // press; the next best is then taken.
        while (round.empty() && !open.empty() && elapsed() < aBudgetSeconds) {
            round = Children(open.top());
            open.pop();
        }
        // Time is checked between rounds, so a round under way is played out. When the queue runs
        // dry first, `outOfTime` stays false, which tells the two endings apart.
        if (elapsed() >= aBudgetSeconds) {
            report.outOfTime = true;
            break;
        }
    }
    report.seconds = elapsed();
    return report;
}

}  // namespace App::Solver
