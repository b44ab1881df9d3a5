/*
 * Draws two mask images pixel by pixel from seeded random numbers and smooth thresholds. Each
 * drawing starts from a zeroed RGBA image, samples noise at the pixel centres, shapes the samples
 * into masks and stores them in separate channels. The seeds are fixed and the random tables are
 * filled before the pixel loops, so a pixel depends on its position alone and not on the order of
 * visiting.
 */
#include "tools/filtertextures/FilterTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Tools::FilterTextures {

namespace {

/// A small deterministic generator, so the files come out the same on every machine.
class Lcg {
public:
    explicit Lcg(std::uint32_t aSeed) : _state(aSeed) {}
    float Next() {
        // Unsigned overflow wraps modulo 2^32, which the sequence relies on.
        _state = _state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result stays below 1 and is never rounded
        // up to it.
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t _state;
};

// Eases from 0 to 1 between the edges and stays flat outside them. The edges must differ, as their
// distance is the divisor.
float Smoothstep(float aEdge0, float aEdge1, float aX) {
    const float t = std::clamp((aX - aEdge0) / (aEdge1 - aEdge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// Value noise on a grid of `aCells` cells that wraps around the texture.
class TiledNoise {
public:
    TiledNoise(int aCells, std::uint32_t aSeed) : _cells(aCells), _values(aCells * aCells) {
        Lcg random(aSeed);
        for (float& value : _values) {
            value = random.Next();
        }
    }
    [[nodiscard]] float At(float aU, float aV) const {
        const float x = aU * _cells;
        const float y = aV * _cells;
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        // Easing the fractions flattens the slope at the grid points, which hides the cell borders
        // that plain linear blending would show.
        const float fx = Smoothstep(0.0f, 1.0f, x - x0);
        const float fy = Smoothstep(0.0f, 1.0f, y - y0);
        const float a = Cell(x0, y0), b = Cell(x0 + 1, y0);
        const float c = Cell(x0, y0 + 1), d = Cell(x0 + 1, y0 + 1);
        return (a + (b - a) * fx) * (1.0f - fy) + (c + (d - c) * fx) * fy;
    }

private:
    [[nodiscard]] float Cell(int aX, int aY) const {
        // The remainder of a negative number is negative in C++, hence the second step: with 8
        // cells, -1 becomes 7 and 8 becomes 0.
        const int x = ((aX % _cells) + _cells) % _cells;
        const int y = ((aY % _cells) + _cells) % _cells;
        return _values[static_cast<std::size_t>(y * _cells + x)];
    }
    int _cells;
    std::vector<float> _values;
};

Platform::Image Blank() {
    Platform::Image image;
    image.width = SIZE;
    image.height = SIZE;
    image.pixels.assign(static_cast<std::size_t>(SIZE) * SIZE * 4, 0);
    return image;
}

std::uint8_t Byte(float aValue) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(aValue, 0.0f, 1.0f) * 255.0f));
}

void Put(Platform::Image& aImage, int aX, int aY, float aR, float aG, float aB, float aA) {
    // Rows follow each other with four bytes a pixel. There is no bounds check, so the caller
    // keeps aX and aY inside the image.
    const std::size_t at = (static_cast<std::size_t>(aY) * aImage.width + aX) * 4;
    aImage.pixels[at] = Byte(aR);
    aImage.pixels[at + 1] = Byte(aG);
    aImage.pixels[at + 2] = Byte(aB);
    aImage.pixels[at + 3] = Byte(aA);
}

}  // namespace

Platform::Image Vignetting() {
    Platform::Image image = Blank();
    const TiledNoise dirt(8, 7u);
    const TiledNoise fine(32, 11u);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const float u = (x + 0.5f) / SIZE;
            const float v = (y + 0.5f) / SIZE;
            const float dx = u - 0.5f;
            const float dy = v - 0.5f;
            const float radius = std::sqrt(dx * dx + dy * dy) / 0.7071f;  // 1 at the corners
            // Full strength up to radius 0.35; the middle of an edge, at radius 0.707, gets about
            // 0.43.
            const float falloff = 1.0f - Smoothstep(0.35f, 1.0f, radius);
            const float spots =
                Smoothstep(0.6f, 0.85f, dirt.At(u, v)) * (0.6f + 0.4f * fine.At(u, v));
            Put(image, x, y, falloff, spots, 0.0f, 1.0f);
        }
    }
    return image;
}

Platform::Image BloodFade() {
    Platform::Image image = Blank();
    const TiledNoise coarse(6, 3u);
    const TiledNoise medium(16, 5u);
    const TiledNoise fine(48, 9u);
    // Drips: columns of varying length hanging from the top edge.
    std::vector<float> drip(SIZE);
    Lcg random(13u);
    for (int x = 0; x < SIZE;) {
        // A clump is 2 to 6 columns wide. Each clump takes two or three numbers from the
        // generator, so adding or dropping a draw changes all the clumps after it.
        const int width = 2 + static_cast<int>(random.Next() * 5.0f);
        const float length = random.Next() < 0.6f ? random.Next() * 0.55f : 0.0f;
        // The inner loop advances x for the outer one and cuts the last clump at the right border.
        for (int i = 0; i < width && x < SIZE; ++i, ++x) {
            drip[static_cast<std::size_t>(x)] = length;
        }
    }
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const float u = (x + 0.5f) / SIZE;
            const float v = (y + 0.5f) / SIZE;  // 0 at the bottom row, as textures run
            const float blob =
                coarse.At(u, v) * 0.6f + medium.At(u, v) * 0.3f + fine.At(u, v) * 0.1f;
            const float splatter = Smoothstep(0.5f, 0.62f, blob);
            const float fromTop = 1.0f - v;
            const float length = drip[static_cast<std::size_t>(x)];
            // A drip is solid for 80% of its length, then fades: length 0.5 is full down to 0.4
            // and gone at 0.5. Length 0 would give Smoothstep equal edges.
            const float drips =
                length > 0.0f ? 1.0f - Smoothstep(length * 0.8f, length, fromTop) : 0.0f;
            // Peaks where the noise crosses 0.5, which turns blobs into thin lines. Whole-number
            // scales such as 2 and 3 keep the pattern seamless.
            const float ridge = 1.0f - std::fabs(medium.At(u * 2.0f, v * 2.0f) * 2.0f - 1.0f);
            const float veins = Smoothstep(0.85f, 0.97f, ridge);
            const float gloss = fine.At(u * 3.0f, v * 3.0f);
            Put(image, x, y, splatter, drips, veins, gloss);
        }
    }
    return image;
}

}  // namespace Tools::FilterTextures
