#pragma once

// A level played from its recording, frame by frame, for the benchmarks that time its
// frames (headless or drawn).
#include <chrono>
#include <optional>
#include <string>

#include "app/Replay.h"
#include "app/Runtime.h"
#include "app/Sandbox.h"
#include "gameplay/level/SandboxLevel.h"
#include "platform/app/FrameLoop.h"
#include "platform/resources/SceneFiles.h"

namespace Bench {

/// One run of a level from its recording, as `korvel-ball --replay` plays it headless but
/// without the store, the log settings or a window: a fresh start, the sandbox, the
/// recorded frame times and input (Level1's use every skill and reach the track's end).
class ReplayedRun {
public:
    explicit ReplayedRun(std::string aLevel) : _level(std::move(aLevel)) {}

    /// Starts the run over.
    Platform::Result<void> Restart() {
        auto replay =
            App::Replay::Load(Platform::SceneFiles::PathOf(_level).replace_extension(".replay"));
        if (!replay) {
            return Platform::Failure{replay.Error()};
        }
        _runtime.reset();  // the last run's, from the top layer down, before the new one
        _runtime.emplace(replay->seed);
        _player.emplace(std::move(*replay));
        _frame = 0;
        _running = false;
        const Platform::Result<SandboxLevel*> opened = App::OpenSandbox(_level);
        if (!opened) {
            return Platform::Failure{opened.Error()};
        }
        SandboxLevel* sandbox = *opened;
        sandbox->onFlow = [this](LevelFlow aFlow) {
            _flowChanged = true;
            _running = aFlow == LevelFlow::Started;
            _completed += aFlow == LevelFlow::Completed ? 1 : 0;
        };
        return {};
    }

    [[nodiscard]] bool Over() const { return !_player || _frame >= _player->Recorded().frames; }
    /// Whether the ball is rolling: the frames between the release and the run's end.
    [[nodiscard]] bool Running() const { return _running; }
    [[nodiscard]] int Completed() const { return _completed; }

    /// Plays the next frame; its wall time if it was a frame of the running level from
    /// start to end (a frame that ends the run, and reloads, is not one).
    std::optional<double> PlayFrame() {
        const bool wasRunning = _running;
        _flowChanged = false;
        const float seconds = _player->BeginFrame(++_frame);
        const auto start = std::chrono::steady_clock::now();
        Platform::FrameLoop::RunFrame(seconds);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!wasRunning || _flowChanged) {
            return std::nullopt;
        }
        return took.count();
    }

private:
    std::string _level;
    std::optional<App::Runtime> _runtime;
    std::optional<App::ReplayPlayer> _player;
    std::uint64_t _frame = 0;
    bool _running = false;
    bool _flowChanged = false;
    int _completed = 0;
};

}  // namespace Bench
