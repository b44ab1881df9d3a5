/*
 * Compares a rendered picture with one stored as PNG, by the share of pixels that differ
 * noticeably rather than byte for byte.
 */
#include "GoldenImage.h"

#include <cstdlib>

namespace FilterTest {

double DifferingShare(const Platform::Image& aA, const Platform::Image& aB) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 3 < aA.pixels.size() && i + 3 < aB.pixels.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(aA.pixels[i + c] - aB.pixels[i + c]) > CHANNEL_TOLERANCE) {
                ++differing;
                // One channel out of tolerance is enough, so a pixel counts once at most; alpha is
                // not compared.
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(aA.pixels.size() / 4);
}

void ExpectKeptPicture(const Platform::Image& aImage, const std::string& aName) {
    const std::string path = std::string(KORVEL_FILTER_GOLDEN) + "/" + aName + ".png";
    if (std::getenv("KORVEL_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(aImage.WritePng(path).Ok()) << path;
    }
    const Platform::Result<Platform::Image> kept = Platform::Image::ReadPng(path);
    ASSERT_TRUE(kept) << kept.Error() << " (KORVEL_UPDATE_GOLDEN=1 writes it)";
    ASSERT_EQ(kept->width, aImage.width);
    ASSERT_EQ(kept->height, aImage.height);
    // At 48 × 80 there are 3840 pixels, so 38 outliers pass and 39 fail.
    EXPECT_LE(DifferingShare(aImage, *kept), OUTLIER_SHARE) << path;
}

}  // namespace FilterTest
