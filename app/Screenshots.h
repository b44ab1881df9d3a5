#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Result.h"

namespace App {

/// Writes PNG frames of a run into a directory: the first frame, one per second of play
/// (every 60th frame) and the last one, named "frame-000001.png" by frame number.
class Screenshots {
public:
    static constexpr std::uint64_t INTERVAL = 60;

    /// Creates the directory.
    Platform::Result<void> Open(const std::string& aDirectory);
    [[nodiscard]] bool Active() const { return !_directory.empty(); }
    /// Asks for the picture of frame `aFrame` (1-based) when it is one to keep.
    void BeforeFrame(std::uint64_t aFrame, bool aLast);
    /// Frames written so far, and the first failure (reported once).
    [[nodiscard]] int Written() const { return _written; }
    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    std::string _directory;
    int _written = 0;
    std::string _error;
};

}  // namespace App
