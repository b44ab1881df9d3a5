#pragma once

#include <gtest/gtest.h>
#include <string>

#include "platform/render/Image.h"

namespace FilterTest {

/// A channel may differ by this much (GL implementations round differently)...
constexpr int CHANNEL_TOLERANCE = 6;
/// ...and this share of the pixels by more.
constexpr double OUTLIER_SHARE = 0.01;

/// The share of pixels with a colour channel further apart than the tolerance.
[[nodiscard]] double DifferingShare(const Platform::Image& aA, const Platform::Image& aB);

/// Compares `aImage` with the kept picture `golden/<aName>.png` of this folder; with
/// KORVEL_UPDATE_GOLDEN set it rewrites the kept picture first (look at it before
/// committing).
void ExpectKeptPicture(const Platform::Image& aImage, const std::string& aName);

}  // namespace FilterTest
