#include "app/solver/Attempt.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/Driver.h"
#include "gameplay/level/BallStarter.h"
#include "gameplay/level/Finish.h"
#include "gameplay/level/MainBall.h"
#include "gameplay/level/TrackEnd.h"
#include "gameplay/skills/CatapultSkill.h"
#include "gameplay/skills/ClamberSkill.h"
#include "gameplay/skills/DemolishSkill.h"
#include "gameplay/skills/RopeSkill.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace App::Solver {

namespace {

using Platform::DeviceEvent;

/// The most frames a recording goes on after the finish, until the sandbox has reported
/// it and reloads the level: 20 s.
constexpr std::uint64_t FRAMES_AFTER_FINISH = 1200;

/// Presses the plan frame by frame and watches the ball, stopping the run when the try
/// has told what it can.
class PlanInput final : public Platform::InputSource {
public:
    PlanInput(const Plan& aPlan, Outcome& aOutcome, bool aRecording)
        : _plan(aPlan), _out(aOutcome), _recording(aRecording) {}

    void Poll(double /*aSeconds*/) override {
        ++_frame;
        Press();
        Watch();
        if (_stopAt != 0 && _frame >= _stopAt) {
            RequestStop();
        }
    }

private:
    void Feed(DeviceEvent::Type aType) {
        Platform::Input::Feed(DeviceEvent::Pointer(aType, _pointer));
    }

    [[nodiscard]] bool AllReleased() const { return _next >= _plan.presses.size() && !_held; }

    void Press() {
        if (_held) {
            const Solver::Press& press = _plan.presses[_next];
            if (_frame >= press.frame + press.hold) {
                Feed(DeviceEvent::Type::PointerUp);
                _held = false;
                _releasedAt = _frame;
                ++_next;
            } else if (press.drag != glm::vec2(0.0f) && _catapult != nullptr &&
                       _catapult->IsActive()) {
                _pointer += press.drag;
                Feed(DeviceEvent::Type::PointerMove);
            }
        }
        if (!_held && _next < _plan.presses.size() && _frame >= _plan.presses[_next].frame) {
            _pointer = PRESS_POINT;
            Feed(DeviceEvent::Type::PointerDown);
            _held = true;
        }
    }

    void Watch() {
        MainBall* ball = Platform::World::FindFirst<MainBall>();
        // Held weakly: the reloaded level's ball may take the old one's memory, so only a
        // live handle tells that the ball is still the one this try started with.
        if (_sawBall && (!_ball || ball != _ball.Get())) {
            Stop();  // the level went: failed (or finished) and reloading
            return;
        }
        if (ball == nullptr) {
            return;
        }
        auto* body = ball->Get<Platform::Rigidbody>();
        Platform::Component* end = TrackEndOf();
        if (body == nullptr || end == nullptr) {
            return;
        }
        const glm::vec3 at = body->Position();
        if (!_sawBall) {
            _sawBall = true;
            _ball = ball;
            _catapult = ball->Get<CatapultSkill>();
            _out.firstBallFrame = _frame;
            _start = at;
            _end = end->Transform().Position();
            _lastGain = _frame;
        }
        _out.endedAt = at;
        const glm::vec3 track = _end - _start;
        const float length2 = glm::dot(track, track);
        const float progress =
            length2 > 0.0f ? std::clamp(glm::dot(at - _start, track) / length2, 0.0f, 1.0f) : 0.0f;
        // Gains under a centimetre are the ball settling, not getting anywhere.
        if (progress > _out.progress + 0.01f / std::max(1.0f, std::sqrt(length2))) {
            _out.progress = progress;
            _lastGain = _frame;
        }
        if (!_out.finished && IsReached(*end)) {
            _out.finished = true;
            _out.progress = 1.0f;
            _stopAt = _recording ? _frame + FRAMES_AFTER_FINISH : _frame;
            return;
        }
        // Lost by the level's own rule (the start area's fall height from the release).
        const auto* starter = Platform::World::FindFirst<BallStarter>();
        if (starter != nullptr && starter->FallHeight() && at.y < *starter->FallHeight()) {
            _out.lost = true;
            Stop();
            return;
        }
        if (!AllReleased()) {
            return;
        }
        const std::uint8_t usable = UsableSkills(*ball);
        if (usable != 0 && _usable == 0 && _frame > _releasedAt) {
            _out.moments.push_back(_frame);
            _out.momentSkills.push_back(usable);
        }
        _usable = usable;
        if (_frame > std::max(_lastGain, _releasedAt) + STALL_FRAMES || _frame >= MAX_FRAMES) {
            Stop();
        }
    }

    static std::uint8_t UsableSkills(MainBall& aBall) {
        std::uint8_t bits = 0;
        if (const auto* skill = aBall.Get<DemolishSkill>(); skill && skill->IsCanUse()) {
            bits |= 1u << 0;
        }
        if (const auto* skill = aBall.Get<RopeSkill>(); skill && skill->IsCanUse()) {
            bits |= 1u << 1;
        }
        if (const auto* skill = aBall.Get<ClamberSkill>(); skill && skill->IsCanUse()) {
            bits |= 1u << 2;
        }
        if (const auto* skill = aBall.Get<CatapultSkill>(); skill && skill->IsCanUse()) {
            bits |= CATAPULT_BIT;
        }
        return bits;
    }

    /// Stops at this frame, or sooner where a stop was already due (the recording's end
    /// after the finish comes forward to the reload).
    void Stop() {
        if (_stopAt == 0 || _frame < _stopAt) {
            _stopAt = _frame;
        }
    }

    const Plan& _plan;
    Outcome& _out;
    bool _recording;
    std::uint64_t _frame = 0;
    std::uint64_t _stopAt = 0;
    std::size_t _next = 0;  // the press now held or next to come
    bool _held = false;
    std::uint64_t _releasedAt = 0;
    glm::vec2 _pointer = PRESS_POINT;
    Platform::Ref<MainBall> _ball;
    bool _sawBall = false;
    CatapultSkill* _catapult = nullptr;
    glm::vec3 _start{0.0f};
    glm::vec3 _end{0.0f};
    std::uint64_t _lastGain = 0;
    std::uint8_t _usable = 0;
};

}  // namespace

Platform::Component* TrackEndOf() {
    if (TrackEnd* end = Platform::World::FindFirst<TrackEnd>()) {
        return end;
    }
    return Platform::World::FindFirst<Finish>();
}

bool IsReached(Platform::Component& aEnd) {
    if (auto* end = dynamic_cast<TrackEnd*>(&aEnd)) {
        return end->Reached();
    }
    auto* finish = dynamic_cast<Finish*>(&aEnd);
    return finish != nullptr && finish->IsFinished();
}

Outcome Attempt(const std::string& aLevel, const Plan& aPlan, const std::filesystem::path& aDataDir,
                const std::filesystem::path& aRecordFile) {
    Outcome outcome;
    Options options;
    options.headless = true;
    options.sandbox = aLevel;
    options.dataDir = aDataDir.string();
    options.recordFile = aRecordFile.string();
    options.frames = MAX_FRAMES;
    options.verbosity = Korvel::Core::Verbosity::Errors;
    options.printFlow = false;
    options.inputSource = std::make_shared<PlanInput>(aPlan, outcome, !aRecordFile.empty());
    const RunSummary summary = Run(options);
    if (!summary.error.empty()) {
        throw std::runtime_error(summary.error);
    }
    outcome.frames = summary.frames;
    outcome.finished = outcome.finished || summary.flowCounts.completed > 0;
    outcome.lost = !outcome.finished && (outcome.lost || summary.flowCounts.failed > 0);
    return outcome;
}

}  // namespace App::Solver
