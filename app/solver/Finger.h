#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/Replay.h"
#include "platform/base/Result.h"
#include "platform/input/Input.h"
#include "platform/scene/Ref.h"

class MainBall;

namespace App::Solver {

/// The built-in player's finger in the full game, polled at every frame start:
/// - When the lobby waits for the touch that starts a level, it plays that level's
///   recording (asked for the first time the level is there) from its first press on: each recorded event `d` frames after the first
///   press is fed `d` frames after the touch (frames of a fixed length keep it exact).
///   The touch comes as long after the level's ball appeared as the first press did in
///   the recording, or later when the lobby is not there by then or something (the
///   transition cover) still lies over the touch stick: what moves in the level before
///   the start is then where it was when the recording started it. (The level's random
///   numbers and its physics start alike however it was reached: see `Random::Restart`
///   and `BallStarter`.)
/// - The level must then reach its track's end before the recording's own length after
///   its first press, plus `FINISH_MARGIN`; else the level is not finished by its input.
/// - Between levels it taps through the screens that ask for a touch: the shown button,
///   best first, named "Next" (the leaderboard and the debriefing), "Close" (an advert),
///   "Skip" when it can skip (game over), "Restart" (game over). A button counts once
///   its object is active, it is fully faded in and neither disabled nor loading; the tap
///   is a press on its middle and a release `TAP_FRAMES` later, and the finger lets the
///   screen react for `SETTLE_FRAMES` before it looks again.
/// - Out of a level, it is stuck when for `STUCK_FRAMES` it has neither tapped, started
///   a level nor waited for a level's recording: a failure, not a game that runs on idle.
/// The first failure stops the run and stays in `Failure`.
class Finger final : public Platform::InputSource {
public:
    /// The length of every frame the finger plays: the recordings' own.
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    static constexpr std::uint64_t FINISH_MARGIN = 600;
    static constexpr std::uint64_t TAP_FRAMES = 3;
    static constexpr std::uint64_t SETTLE_FRAMES = 30;
    static constexpr std::uint64_t STUCK_FRAMES = 60 * 60;

    /// A level's recording, with the frame its ball first was there in the sandbox.
    struct Recording {
        Replay replay;
        std::uint64_t ballFrame = 0;
    };
    /// The recording to play a level scene with, asked for each frame until it is given:
    /// nothing while it is being made (the lobby waits for the touch meanwhile), a failure
    /// (naming the level) when the level cannot be played.
    using Prepare =
        std::function<std::optional<Platform::Result<Recording>>(const std::string& aLevel)>;

    explicit Finger(Prepare aPrepare);

    /// Why the run failed ("Level2: ..."), or empty.
    [[nodiscard]] const std::string& Failure() const { return _failure; }
    /// Levels played to their track's end.
    [[nodiscard]] std::uint64_t Finished() const { return _finished; }

    void Poll(double aSeconds) override;

private:
    struct Playing {
        std::string level;
        const Replay* recording = nullptr;
        std::uint64_t startFrame = 0;  // the frame of the touch that started it
        std::uint64_t firstPress = 0;  // the recording's frame of its first press
        std::size_t next = 0;          // the recording's next event
        std::uint64_t deadline = 0;    // the frame by which the level must be finished
    };

    void Play(Playing& aPlaying);
    /// Starts `aLevel` when its touch is due.
    void Start(const std::string& aLevel);
    void TapThroughScreens();
    void Fail(const std::string& aProblem);

    Prepare _prepare;
    std::map<std::string, Recording> _recordings;  // the levels' recordings given so far
    Platform::Ref<MainBall> _ball;  // the loaded level's ball
    std::uint64_t _ballFrame = 0;   // the frame it was first there
    std::optional<Playing> _playing;
    std::uint64_t _frame = 0;
    std::uint64_t _quietUntil = 0;  // no tap before this frame
    std::optional<glm::vec2> _tapAt;
    std::uint64_t _releaseAt = 0;
    std::uint64_t _finished = 0;
    std::uint64_t _movedAt = 0;  // the last frame it tapped, waited for a recording, started
                                 // or finished a level
    std::string _failure;
};

}  // namespace App::Solver
