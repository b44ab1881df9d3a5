#pragma once

// A level played from its recording, frame by frame, for the benchmarks that time its
// frames (headless or drawn).
#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "app/Replay.h"
#include "app/Runtime.h"
#include "app/Sandbox.h"
#include "gameplay/level/SandboxLevel.h"
#include "platform/app/FrameLoop.h"
#include "platform/audio/AudioState.h"
#include "platform/resources/SceneFiles.h"

namespace Bench {

/// One run of a level from its recording, as `korvel-ball --replay` plays it headless but
/// without the store, the log settings or a window: a fresh start, the sandbox, the
/// recorded frame times and input (Level1's use every skill and reach the track's end).
/// What a process does once (the sound effects) is done before the run's first frame.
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
        // The sound effects are made once per process (the game makes them on a thread of
        // its own at start), not in a gameplay frame: made here, with the loading.
        for (Platform::Sound sound : Platform::ALL_SOUNDS) {
            static_cast<void>(Platform::Current<Platform::AudioState>::Get().Clip(sound));
        }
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
        const double cpuBefore = ThreadSeconds();
        const auto start = std::chrono::steady_clock::now();
        Platform::FrameLoop::RunFrame(seconds);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!wasRunning || _flowChanged) {
            return std::nullopt;
        }
        _timedCpuSeconds += ThreadSeconds() - cpuBefore;
        ++_timedFrames;
        return took.count();
    }
    /// The mean CPU time of this thread over the timed frames so far: what a frame costs
    /// without the waits for a core that a busy machine adds to its wall time.
    [[nodiscard]] double MeanFrameCpuSeconds() const {
        return _timedFrames > 0 ? _timedCpuSeconds / static_cast<double>(_timedFrames) : 0.0;
    }

private:
    static double ThreadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
    }

    std::string _level;
    std::optional<App::Runtime> _runtime;
    std::optional<App::ReplayPlayer> _player;
    std::uint64_t _frame = 0;
    bool _running = false;
    bool _flowChanged = false;
    int _completed = 0;
    double _timedCpuSeconds = 0.0;
    std::uint64_t _timedFrames = 0;
};

}  // namespace Bench
