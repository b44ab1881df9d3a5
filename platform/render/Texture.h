#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// An RGBA8 image on the CPU, rows from the bottom up (as GL reads and samples them).
/// The renderer uploads it on first use and again whenever `Version` changes.
class Texture {
public:
    Texture() = default;
    Texture(int aWidth, int aHeight, std::vector<std::uint8_t> aPixels = {});

    std::string name;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    /// Editable pixels; call `MarkChanged` after editing.
    [[nodiscard]] std::vector<std::uint8_t>& Pixels() { return _pixels; }
    [[nodiscard]] std::uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;  // width × height × 4
    std::uint64_t _version = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Platform
