#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

/// The named layer table (0..31). Physics queries filter by a mask of layer bits.
class Layers {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;
    static constexpr int CURVE = 8;
    static constexpr int ENEMY = 9;
    static constexpr int GLASS = 10;
    static constexpr int BALL_PLANE = 11;

    /// Layer index of a name, or -1 when no layer has that name.
    [[nodiscard]] static int NameToLayer(std::string_view aName);
    /// Name of a layer; empty for an unnamed or out-of-range layer.
    [[nodiscard]] static std::string_view LayerToName(int aLayer);
    /// Mask with the bit of every named layer set; unknown names add nothing.
    [[nodiscard]] static std::uint32_t GetMask(std::initializer_list<std::string_view> aNames);
    [[nodiscard]] static constexpr std::uint32_t MaskOf(int aLayer) { return 1u << aLayer; }
    static constexpr std::uint32_t ALL = 0xFFFFFFFFu;
};

}  // namespace Platform
