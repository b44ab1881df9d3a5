/*
 * Looks layer names up in a fixed 32-entry table, in both directions, and folds several names into
 * one bit mask through NameToLayer.
 */
#include "platform/scene/Layers.h"

namespace Platform {

namespace {
// Layers 0-5 follow the usual engine defaults; 8 and up are the game's.
constexpr std::array<std::string_view, Layers::COUNT> LAYER_NAMES = {
    "Default", "TransparentFX", "Ignore Raycast", "",      "Water",     "UI", "",
    "",        "Curve",         "Enemy",          "Glass", "BallPlane",
};
}  // namespace

int Layers::NameToLayer(std::string_view aName) {
    // Entries past `BallPlane` have no initialiser and are empty, so an empty name would otherwise
    // match one of them.
    if (aName.empty()) {
        return -1;
    }
    for (int i = 0; i < COUNT; ++i) {
        if (LAYER_NAMES[i] == aName) {
            return i;
        }
    }
    return -1;
}

std::string_view Layers::LayerToName(int aLayer) {
    return aLayer >= 0 && aLayer < COUNT ? LAYER_NAMES[aLayer] : std::string_view{};
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> aNames) {
    std::uint32_t mask = 0;
    for (std::string_view name : aNames) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            // "Enemy" (9) and "Glass" (10) give 0x200 | 0x400 = 0x600.
            mask |= MaskOf(layer);
        }
    }
    return mask;
}

}  // namespace Platform
