/*
 * Turns layer names into a bit mask and back, asking the platform for each name or number.
 */
#include "framework/utils/KorLayerMask.h"

#include "platform/scene/Layers.h"

namespace Korvel::Utils {

LayerMask KorLayerMask::NamesToMask(std::span<const std::string> aLayerNames) {
    LayerMask mask;
    for (const auto& name : aLayerNames) {
        const int layer = Platform::Layers::NameToLayer(name);
        // `%` keeps the sign of its left side, so -1 stays -1 until 32 is added and gives 31; the
        // shift below needs 0 to 31.
        const int bit = ((layer % 32) + 32) % 32;
        mask.value |= 1u << bit;
    }
    return mask;
}

std::vector<std::string> KorLayerMask::MaskToNames(LayerMask aOriginal) {
    std::vector<std::string> names;
    for (int bit = 0; bit < 32; ++bit) {
        if ((aOriginal.value & (1u << bit)) == 0) {
            continue;
        }
        const auto name = Platform::Layers::LayerToName(bit);
        if (!name.empty()) {
            names.emplace_back(name);
        }
    }
    return names;
}

}  // namespace Korvel::Utils
