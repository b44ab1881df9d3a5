/*
 * Converts colours between RGBA floats, 8-bit channels and text, and scales their saturation or
 * brightness. Float colours become hex by way of the 8-bit form, so both hex overloads share one
 * rounding rule. The two HSV adjustments share a helper that converts to HSV, scales one channel
 * and converts back. Text that cannot be parsed yields fallback values instead of an error.
 */
#include "framework/extensions/ColorExtension.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/utils/KorNumberText.h"
#include "platform/base/Hex.h"

namespace Korvel::Extensions {

using Utils::KorNumberText;

namespace {

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// A pair of hex digits; a pair that is not hex reads as 0 (bad colour text must not throw).
float HexPair(std::string_view aText, std::size_t aAt) {
    // Text that ends before the pair is complete reads as 0, so "#FF" becomes opaque red.
    if (aAt + 2 > aText.size()) {
        return 0.0f;
    }
    const int high = Platform::HexDigitValue(aText[aAt]);
    const int low = Platform::HexDigitValue(aText[aAt + 1]);
    if (high < 0 || low < 0) {
        return 0.0f;
    }
    return static_cast<float>(high * 16 + low) / 255.0f;
}

glm::vec3 RgbToHsv(glm::vec3 aRgb) {
    const float maxC = std::max({aRgb.r, aRgb.g, aRgb.b});
    const float minC = std::min({aRgb.r, aRgb.g, aRgb.b});
    const float delta = maxC - minC;
    float hue = 0.0f;
    if (delta > 0.0f) {
        if (maxC == aRgb.r) {
            hue = std::fmod((aRgb.g - aRgb.b) / delta, 6.0f);
        } else if (maxC == aRgb.g) {
            hue = (aRgb.b - aRgb.r) / delta + 2.0f;
        } else {
            hue = (aRgb.r - aRgb.g) / delta + 4.0f;
        }
        hue /= 6.0f;
        // With red largest and blue above green the hue is negative: (1, 0, 1) gives -1/6, wrapped
        // to 5/6.
        if (hue < 0.0f) {
            hue += 1.0f;
        }
    }
    const float saturation = maxC > 0.0f ? delta / maxC : 0.0f;
    return {hue, saturation, maxC};
}

glm::vec3 HsvToRgb(glm::vec3 aHsv) {
    const float h = aHsv.x * 6.0f;
    const float s = aHsv.y;
    const float v = aHsv.z;
    // A hue of exactly 1 gives h = 6; the modulo folds it back to sector 0, the same red as hue 0.
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

// aChannel indexes the HSV vector: 1 is saturation, 2 is value. (0.5, 0.25, 0.25) with its value
// tripled reaches 1.5, is held at 1 and returns (1, 0.5, 0.5). Scaling cannot lift a zero, so
// black does not brighten and grey gains no colour.
glm::vec4 ChangeHsv(glm::vec4 aColor, int aChannel, float aFactor, std::optional<float> aAlpha) {
    glm::vec3 hsv = RgbToHsv(glm::vec3(aColor));
    hsv[aChannel] = std::clamp(hsv[aChannel] * aFactor, 0.0f, 1.0f);
    const glm::vec3 rgb = HsvToRgb(hsv);
    return {rgb, aAlpha.value_or(aColor.a)};
}

}  // namespace

std::string ColorExtension::ToHex(glm::u8vec4 aColor, bool aIncludeAlpha) {
    std::string text;
    const int channels = aIncludeAlpha ? 4 : 3;
    for (int i = 0; i < channels; ++i) {
        text += HEX_DIGITS[aColor[i] >> 4];
        text += HEX_DIGITS[aColor[i] & 0xF];
    }
    return text;
}

std::string ColorExtension::ToHex(glm::vec4 aColor, bool aIncludeAlpha) {
    return ToHex(ToColor32(aColor), aIncludeAlpha);
}

glm::vec4 ColorExtension::ToColor(std::string_view aHex) {
    // The '#' alone selects the hex form; "0x" without it goes to the float branch.
    if (aHex.find('#') != std::string_view::npos) {
        std::string digits(aHex);
        for (std::size_t at; (at = digits.find("0x")) != std::string::npos;) {
            digits.erase(at, 2);
        }
        std::erase(digits, '#');
        // Alpha is read only at exactly eight digits, counted after the prefixes are gone:
        // "#FF800080" gives alpha 128/255, while "#FF8000" is opaque.
        const float alpha = digits.size() == 8 ? HexPair(digits, 6) : 1.0f;
        return {HexPair(digits, 0), HexPair(digits, 2), HexPair(digits, 4), alpha};
    }
    const auto parts = KorNumberText::Split(aHex, ' ');
    if (parts.size() < 4) {
        return {0, 0, 0, 0};
    }
    glm::vec4 color;
    for (int i = 0; i < 4; ++i) {
        const auto value = KorNumberText::TryParseInvariant(parts[static_cast<std::size_t>(i)]);
        color[i] = value ? static_cast<float>(*value) : 1.0f;
    }
    return color;
}

glm::vec4 ColorExtension::Set(float aRed, float aGreen, float aBlue, float aAlpha) {
    return glm::vec4(aRed, aGreen, aBlue, aAlpha) / 255.0f;
}

glm::vec4 ColorExtension::ChangeBrightness(glm::vec4 aColor, float aBrightnessFactor,
                                           std::optional<float> aAlpha) {
    return ChangeHsv(aColor, 2, aBrightnessFactor, aAlpha);
}

glm::vec4 ColorExtension::ChangeSaturation(glm::vec4 aColor, float aSaturationFactor,
                                           std::optional<float> aAlpha) {
    return ChangeHsv(aColor, 1, aSaturationFactor, aAlpha);
}

glm::u8vec4 ColorExtension::ToColor32(glm::vec4 aColor) {
    glm::u8vec4 result;
    for (int i = 0; i < 4; ++i) {
        // NaN would pass through the clamp and has no defined rounding, so it becomes 0 first. A
        // channel of 0.5 gives 127.5 and rounds to 128.
        const float channel = std::isnan(aColor[i]) ? 0.0f : std::clamp(aColor[i], 0.0f, 1.0f);
        result[i] = static_cast<std::uint8_t>(std::lround(channel * 255.0f));
    }
    return result;
}

glm::vec4 ColorExtension::FromColor32(glm::u8vec4 aColor) {
    return glm::vec4(aColor) / 255.0f;
}

}  // namespace Korvel::Extensions
