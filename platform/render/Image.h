#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace Platform {

/// RGBA8 pixels as read back from the renderer: rows from the bottom up, so `At(x, y)`
/// uses the same origin as screen points.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width × height × 4

    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
    /// The pixel at (x, y), clamped into the image; black for an empty image.
    [[nodiscard]] glm::u8vec4 At(int aX, int aY) const;
    /// As `At`, in 0..1.
    [[nodiscard]] glm::vec4 ColorAt(int aX, int aY) const { return glm::vec4(At(aX, aY)) / 255.0f; }

    /// Writes a PNG file (top row first, as image viewers expect); fails when the image is
    /// empty or the file cannot be written.
    Result<void> WritePng(const std::string& aPath) const;
    /// Reads a PNG file written by `WritePng` (or any RGBA-convertible PNG).
    [[nodiscard]] static Result<Image> ReadPng(const std::string& aPath);
};

}  // namespace Platform
