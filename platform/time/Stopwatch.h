#pragma once

#include <chrono>
#include <cstdint>

namespace Platform {

/// Measures real (wall-clock) time between Start and Stop, like a hand stopwatch.
class Stopwatch {
public:
    void Reset() {
        _elapsed = {};
        _running = false;
    }
    void Start() {
        if (!_running) {
            _startedAt = Clock::now();
            _running = true;
        }
    }
    void Stop() {
        if (_running) {
            _elapsed += Clock::now() - _startedAt;
            _running = false;
        }
    }
    void Restart() {
        Reset();
        Start();
    }
    [[nodiscard]] bool IsRunning() const { return _running; }
    /// Whole milliseconds measured so far (the running lap included).
    [[nodiscard]] std::int64_t ElapsedMilliseconds() const {
        auto elapsed = _elapsed;
        if (_running) {
            elapsed += Clock::now() - _startedAt;
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration _elapsed{};
    Clock::time_point _startedAt{};
    bool _running = false;
};

}  // namespace Platform
