/*
 * Saves chosen frames of a run as PNG files. `Open` must succeed first, since `BeforeFrame` does
 * nothing while no directory is set.
 */
#include "app/Screenshots.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/render/Graphics.h"

namespace App {

Platform::Result<void> Screenshots::Open(const std::string& aDirectory) {
    std::error_code error;
    std::filesystem::create_directories(aDirectory, error);
    if (error || !std::filesystem::is_directory(aDirectory)) {
        return Platform::Failure{"cannot use '" + aDirectory + "' for screenshots" +
                                 (error ? ": " + error.message() : std::string())};
    }
    _directory = aDirectory;
    return {};
}

void Screenshots::BeforeFrame(std::uint64_t aFrame, bool aLast) {
    // For a run of 150 frames this keeps 1, 60, 120 and 150; a last frame that is also a multiple
    // of 60 is asked for once.
    if (!Active() || !(aFrame == 1 || aFrame % INTERVAL == 0 || aLast)) {
        return;
    }
    // Fits the longest number: 6 characters, 20 digits, 4 for the extension and the terminator
    // make 31.
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(aFrame));
    const std::string path = (std::filesystem::path(_directory) / name).string();
    // The callback holds `this`, so the object must outlive a pending capture; the path is copied.
    Platform::Graphics::CaptureNextFrame([this, path](const Platform::Image& aImage) {
        if (const Platform::Result<void> written = aImage.WritePng(path)) {
            ++_written;
        } else if (_error.empty()) {
            _error = written.Error();
            std::fprintf(stderr, "korvel-ball: %s\n", _error.c_str());
        }
    });
}

}  // namespace App
