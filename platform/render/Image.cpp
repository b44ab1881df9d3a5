/*
 * Reads single pixels from a bottom-up RGBA8 buffer and saves the buffer as a PNG, in both cases
 * after checking that it holds enough bytes for its size.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Platform {

glm::u8vec4 Image::At(int aX, int aY) const {
    // Past this test width and height are at least 1, which std::clamp needs for a valid range.
    if (Empty() || pixels.size() < static_cast<std::size_t>(width) * height * 4) {
        return glm::u8vec4(0);
    }
    const int x = std::clamp(aX, 0, width - 1);
    const int y = std::clamp(aY, 0, height - 1);
    // In an image 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Result<void> Image::WritePng(const std::string& aPath) const {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (Empty() || pixels.size() < rowBytes * height) {
        return Failure{"no image to write to '" + aPath + "'"};
    }
    std::vector<std::uint8_t> topDown(rowBytes * height);
    for (int y = 0; y < height; ++y) {
        // With height 3, stored row 0 lands in row 2 and row 2 in row 0.
        std::memcpy(&topDown[static_cast<std::size_t>(height - 1 - y) * rowBytes],
                    &pixels[static_cast<std::size_t>(y) * rowBytes], rowBytes);
    }
    if (stbi_write_png(aPath.c_str(), width, height, 4, topDown.data(),
                       static_cast<int>(rowBytes)) == 0) {
        return Failure{"cannot write '" + aPath + "'"};
    }
    return {};
}

}  // namespace Platform
