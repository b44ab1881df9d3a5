#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Extensions {

/// Colours are RGBA floats in 0..1 (`glm::vec4`); 8-bit colours are `glm::u8vec4`.
class ColorExtension {
public:
    /// Upper-case "RRGGBB", then "AA" when alpha is included.
    [[nodiscard]] static std::string ToHex(glm::u8vec4 aColor, bool aIncludeAlpha = false);
    [[nodiscard]] static std::string ToHex(glm::vec4 aColor, bool aIncludeAlpha = false);
    /// Text with "#": "0x" and "#" removed, then hex pairs RR GG BB [AA]; other text: four
    /// blank-separated floats r g b a (1 where one does not parse), transparent black
    /// with fewer than four parts.
    [[nodiscard]] static glm::vec4 ToColor(std::string_view aHex);
    /// A colour from 0..255 channel values.
    [[nodiscard]] static glm::vec4 Set(float aRed, float aGreen, float aBlue, float aAlpha = 255);
    /// Value (brightness) in HSV multiplied and clamped to 0..1; alpha replaced when given.
    [[nodiscard]] static glm::vec4 ChangeBrightness(glm::vec4 aColor, float aBrightnessFactor,
                                                    std::optional<float> aAlpha = {});
    [[nodiscard]] static glm::vec4 ChangeSaturation(glm::vec4 aColor, float aSaturationFactor,
                                                    std::optional<float> aAlpha = {});
    [[nodiscard]] static glm::vec4 SetAlpha(glm::vec4 aColor, float aAlpha) {
        return {aColor.r, aColor.g, aColor.b, aAlpha};
    }

    /// 8-bit channels, each rounded from the clamped float.
    [[nodiscard]] static glm::u8vec4 ToColor32(glm::vec4 aColor);
    [[nodiscard]] static glm::vec4 FromColor32(glm::u8vec4 aColor);
};

}  // namespace Korvel::Extensions
