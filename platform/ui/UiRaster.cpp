/*
 * Draws a UI draw list in software, triangle by triangle, into a float copy of the image that
 * becomes bytes at the end. Each command gives a texture, a clip rectangle and a range of indices.
 * Its corners are mapped to pixels, and every covered pixel centre gets an interpolated colour and
 * texture coordinate, a sample and a blend over what is already there. Commands run in list order,
 * so later ones cover earlier ones.
 */
#include "platform/ui/UiRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/DrawList.h"
#include "platform/ui/Font.h"

namespace Platform {

namespace {

struct Target {
    UiImage& image;
    glm::vec4* pixels;  // working copy in floats
};

glm::vec4 Sample(UiTexture aTexture, glm::vec2 aUv, const SpriteAtlas& aAtlas, const Font& aFont) {
    if (aTexture == UiTexture::Sprites) {
        const UiImage& image = aAtlas.Image();
        // Truncation picks the texel and the clamp keeps the far edge inside: in a 64-texel row,
        // 0.5 gives column 32, and 1.0 gives 64, which becomes 63.
        const int x = std::clamp(static_cast<int>(aUv.x * image.width), 0, image.width - 1);
        const int y = std::clamp(static_cast<int>(aUv.y * image.height), 0, image.height - 1);
        return glm::vec4(image.At(x, y)) / 255.0f;
    }
    const int x = std::clamp(static_cast<int>(aUv.x * Font::ATLAS_SIZE), 0, Font::ATLAS_SIZE - 1);
    const int y = std::clamp(static_cast<int>(aUv.y * Font::ATLAS_SIZE), 0, Font::ATLAS_SIZE - 1);
    const float coverage =
        aFont.AtlasPixels()[static_cast<std::size_t>(y) * Font::ATLAS_SIZE + x] / 255.0f;
    // The glyph atlas holds only coverage. White with that coverage as alpha lets the vertex
    // colour decide the text colour.
    return {1.0f, 1.0f, 1.0f, coverage};
}

// Twice the signed area of triangle abc, positive when the corners run counter-clockwise with y
// up.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

UiImage RasterizeDrawList(const UiDrawList& aList, int aWidth, int aHeight,
                          const glm::vec4& aBackground, const SpriteAtlas& aAtlas,
                          const Font& aFont) {
    UiImage image{std::max(aWidth, 0), std::max(aHeight, 0), {}};
    std::vector<glm::vec4> pixels(static_cast<std::size_t>(image.width) * image.height,
                                  aBackground);
    // An empty list size would divide by zero in the scale below. The result is then all zero
    // bytes, without the background.
    if (aList.size.x <= 0.0f || aList.size.y <= 0.0f || pixels.empty()) {
        image.rgba.assign(pixels.size() * 4, 0);
        return image;
    }
    const glm::vec2 scale = glm::vec2(image.width, image.height) / aList.size;
    // Moves the centred origin to the corner, then scales. With a list of 1656 by 3584 on an image
    // of 828 by 1792, the scale is 0.5 and the point (0, 0) lands on (414, 896). Y is not flipped,
    // so row 0 is the bottom of the UI.
    auto toPixel = [&](glm::vec2 p) { return (p + aList.size / 2.0f) * scale; };
    const auto& vertices = aList.Vertices();
    const auto& indices = aList.Indices();
    for (const UiDrawCommand& command : aList.Commands()) {
        glm::vec2 clipLow{0, 0};
        glm::vec2 clipHigh{image.width, image.height};
        if (command.clip.enabled) {
            clipLow =
                glm::max(clipLow, toPixel({command.clip.rect.left, command.clip.rect.bottom}));
            clipHigh =
                glm::min(clipHigh, toPixel({command.clip.rect.right, command.clip.rect.top}));
        }
        for (std::uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount;
             i += 3) {
            const UiVertex& a = vertices[indices[i]];
            const UiVertex& b = vertices[indices[i + 1]];
            const UiVertex& c = vertices[indices[i + 2]];
            const glm::vec2 pa = toPixel(a.position);
            const glm::vec2 pb = toPixel(b.position);
            const glm::vec2 pc = toPixel(c.position);
            const float area = Cross(pa, pb, pc);
            // The area is a divisor below, so triangles without one are skipped.
            if (std::abs(area) < 1e-8f) {
                continue;
            }
            // Clipping the bounding box also keeps x and y inside the pixel array, since the clip
            // starts from the image's own bounds.
            const glm::vec2 low = glm::max(glm::min(glm::min(pa, pb), pc), clipLow);
            const glm::vec2 high = glm::min(glm::max(glm::max(pa, pb), pc), clipHigh);
            for (int y = static_cast<int>(std::floor(low.y));
                 y < static_cast<int>(std::ceil(high.y)); ++y) {
                for (int x = static_cast<int>(std::floor(low.x));
                     x < static_cast<int>(std::ceil(high.x)); ++x) {
                    const glm::vec2 p{x + 0.5f, y + 0.5f};
                    // The box was widened to whole pixels, so each centre is tested again. The
                    // high edge is exclusive, so clips that share an edge don't both draw a centre
                    // lying on it.
                    if (p.x < clipLow.x || p.y < clipLow.y || p.x >= clipHigh.x ||
                        p.y >= clipHigh.y) {
                        continue;
                    }
                    // Dividing by the signed area makes the inside weights positive for either
                    // winding.
                    const float wa = Cross(pb, pc, p) / area;
                    const float wb = Cross(pc, pa, p) / area;
                    const float wc = 1.0f - wa - wb;
                    if (wa < 0.0f || wb < 0.0f || wc < 0.0f) {
                        continue;
                    }
                    const glm::vec2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
                    const glm::vec4 tint = a.color * wa + b.color * wb + c.color * wc;
                    const glm::vec4 src = Sample(command.texture, uv, aAtlas, aFont) * tint;
                    glm::vec4& dst = pixels[static_cast<std::size_t>(y) * image.width + x];
                    // Source-over blending: white at alpha 0.5 over opaque black gives 0.5 grey
                    // with alpha 0.5 + 1 × 0.5 = 1.
                    dst = glm::vec4(glm::vec3(src) * src.a + glm::vec3(dst) * (1.0f - src.a),
                                    src.a + dst.a * (1.0f - src.a));
                }
            }
        }
    }
    image.rgba.resize(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        for (int k = 0; k < 4; ++k) {
            // Clamped before the conversion so that bytes can't wrap; 0.5 becomes 127.5 and rounds
            // to 128.
            image.rgba[i * 4 + k] = static_cast<std::uint8_t>(
                std::lround(std::clamp(pixels[i][k], 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

}  // namespace Platform
