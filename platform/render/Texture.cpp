#include "platform/render/Texture.h"

#include <algorithm>

namespace Platform {

Texture::Texture(int aWidth, int aHeight, std::vector<std::uint8_t> aPixels)
    : _width(std::max(aWidth, 0)), _height(std::max(aHeight, 0)), _pixels(std::move(aPixels)) {
    // A short or missing pixel list is padded with opaque white rather than read past.
    const std::size_t size =
        static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4;
    _pixels.resize(size, 255);
}

}  // namespace Platform
