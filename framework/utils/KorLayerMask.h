#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Korvel::Utils {

/// A set of physics layers, one bit per layer (a distinct type so record binding can
/// tell it from a plain integer).
struct LayerMask {
    std::uint32_t value = 0;
    friend bool operator==(LayerMask, LayerMask) = default;
};

/// Conversions between layer masks and the platform's layer names.
class KorLayerMask {
public:
    /// Sets bit n for each name, n being its layer number modulo 32: a name no layer has
    /// (number -1) sets bit 31.
    [[nodiscard]] static LayerMask NamesToMask(std::span<const std::string> aLayerNames);
    /// Names of the set layers, bits 0 to 31 in order; layers without a name left out.
    [[nodiscard]] static std::vector<std::string> MaskToNames(LayerMask aOriginal);
};

}  // namespace Korvel::Utils
