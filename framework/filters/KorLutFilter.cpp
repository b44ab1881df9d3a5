/*
 * Builds the colour lookup table the shader reads, stored as a flat texture N wide and N × N high.
 * PrepareFrame makes it when first needed, from lutTexture by way of Convert or from IdentityTable
 * when there is no texture, and keeps it in _3Dlut. SetParameters hands over that table and the
 * strength fields, so it relies on PrepareFrame having returned true.
 */
#include "framework/filters/KorLutFilter.h"

#include <cmath>

#include "core/logger/A.h"
#include "platform/render/RenderTypes.h"
#include "platform/resources/TypeBuilder.h"

namespace Korvel::Filters {

namespace {

Platform::TexturePtr MakeTable(int aSize) {
    const int height = aSize * aSize;
    return std::make_shared<Platform::Texture>(aSize, height);
}

// Byte offset of a four-byte pixel: red runs along the row, green down a block of rows, and blue
// picks the block. For size 16 and (1, 2, 3) the row is 3 × 16 + 2 = 50, and the offset (50 × 16 +
// 1) × 4 = 3204.
std::size_t TableOffset(int aSize, int aR, int aG, int aB) {
    const std::size_t row = static_cast<std::size_t>(aB) * aSize + aG;
    return (row * aSize + aR) * 4;
}

}  // namespace

// Stores at each position the very colour it stands for, with alpha fixed at 255, so the table
// makes no colour change of its own.
Platform::TexturePtr KorLutFilter::IdentityTable() {
    constexpr int N = IDENTITY_SIZE;
    Platform::TexturePtr table = MakeTable(N);
    auto& pixels = table->Pixels();
    for (int b = 0; b < N; ++b) {
        for (int g = 0; g < N; ++g) {
            for (int r = 0; r < N; ++r) {
                const std::size_t at = TableOffset(N, r, g, b);
                // Channel c/15 in 8 bits: c × 255 / 15, exactly c × 17.
                pixels[at] = static_cast<std::uint8_t>(r * 255 / (N - 1));
                pixels[at + 1] = static_cast<std::uint8_t>(g * 255 / (N - 1));
                pixels[at + 2] = static_cast<std::uint8_t>(b * 255 / (N - 1));
                pixels[at + 3] = 255;
            }
        }
    }
    table->name = "Identity LUT";
    return table;
}

Platform::TexturePtr KorLutFilter::Convert(const Platform::Texture& aStrip) {
    const int n = aStrip.Height();
    const int width = aStrip.Width();
    // The strip must hold n tiles of n by n side by side, so 256 by 16 passes. The root is rounded
    // down, so 260 by 16 passes too and its last four columns are never read.
    if (n < 1 || n != static_cast<int>(std::floor(std::sqrt(static_cast<double>(width))))) {
        Core::A::Warning("The given 2D texture `" + aStrip.name + "` cannot be used as a 3D LUT.");
        return nullptr;
    }
    Platform::TexturePtr table = MakeTable(n);
    auto& pixels = table->Pixels();
    const auto& strip = aStrip.Pixels();
    for (int b = 0; b < n; ++b) {
        for (int g = 0; g < n; ++g) {
            for (int r = 0; r < n; ++r) {
                // Green runs the opposite way in the strip's rows. For n = 16, width 256 and (1,
                // 2, 3), the row is 13 and the offset (13 × 256 + 3 × 16 + 1) × 4 = 13508.
                const std::size_t row = static_cast<std::size_t>(n - 1 - g);
                const std::size_t from = (row * width + static_cast<std::size_t>(b) * n + r) * 4;
                const std::size_t to = TableOffset(n, r, g, b);
                for (int c = 0; c < 4; ++c) {
                    pixels[to + c] = strip[from + c];
                }
            }
        }
    }
    table->name = aStrip.name;
    return table;
}

bool KorLutFilter::PrepareFrame() {
    // A finished table is reused, so the conversion doesn't run on each frame.
    if (_3Dlut) {
        return true;
    }
    if (!lutTexture) {
        _3Dlut = IdentityTable();
        return true;
    }
    // A refused texture is remembered by address, so Convert doesn't retry it and repeat its
    // warning each frame; assigning a different texture gets a new attempt.
    if (lutTexture.get() == _refused) {
        return false;
    }
    _3Dlut = Convert(*lutTexture);
    if (!_3Dlut) {
        _refused = lutTexture.get();
    }
    return _3Dlut != nullptr;
}

void KorLutFilter::SetParameters(Platform::Material& aMaterial,
                                 const Platform::RenderTexture& /*aSource*/) {
    aMaterial.SetTexture("_LutTex", _3Dlut);
    aMaterial.SetFloat("_Blend", blend);
    aMaterial.SetFloat("_Intensity", originalIntensity);
    aMaterial.SetFloat("_Extra", resultIntensity);
    aMaterial.SetFloat("_Extra2", finalIntensity);
}

void KorLutFilter::Describe(Platform::TypeBuilder<KorLutFilter>& aType) {
    aType.Name("KorLutFilter")
        .Field("lutTexture", &KorLutFilter::lutTexture)
        .Field("blend", &KorLutFilter::blend)
        .Field("originalIntensity", &KorLutFilter::originalIntensity)
        .Field("resultIntensity", &KorLutFilter::resultIntensity)
        .Field("finalIntensity", &KorLutFilter::finalIntensity);
}

}  // namespace Korvel::Filters
