/*
 * Checks the conversion between layer names and bit masks in both directions, including names and
 * bits without a match.
 */
#include <gtest/gtest.h>

#include "framework/utils/KorLayerMask.h"
#include "platform/scene/Layers.h"

namespace {

using Korvel::Utils::KorLayerMask;
using Platform::Layers;

TEST(KorLayerMask, NamesToMaskAndBack) {
    const std::vector<std::string> names{"Curve", "Glass"};
    const auto mask = KorLayerMask::NamesToMask(names);
    EXPECT_EQ(mask.value, Layers::MaskOf(Layers::CURVE) | Layers::MaskOf(Layers::GLASS));
    EXPECT_EQ(KorLayerMask::MaskToNames(mask), names);
}

TEST(KorLayerMask, UnknownNameSetsBit31AndUnnamedLayersAreLeftOut) {
    const std::vector<std::string> names{"NoSuchLayer"};
    EXPECT_EQ(KorLayerMask::NamesToMask(names).value, 1u << 31);
    // Bit 31 has no layer name, so only Default comes out and an unknown name is lost on the way
    // back.
    const auto unnamed = Korvel::Utils::LayerMask{(1u << 31) | Layers::MaskOf(Layers::DEFAULT)};
    EXPECT_EQ(KorLayerMask::MaskToNames(unnamed), std::vector<std::string>{"Default"});
}

}  // namespace
