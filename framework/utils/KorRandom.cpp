/*
 * Draws random numbers and makes two kinds of key. The `Range` functions and `GetGuid` take from
 * the platform's random sequence, so adding or reordering calls changes what later draws return;
 * `GetGuidDefault` stays outside it. Whole-number results go through `RoundHalfToEven`.
 */
#include "framework/utils/KorRandom.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>

#include "platform/random/Random.h"

namespace Korvel::Utils {

float KorRandom::RoundHalfToEven(float aValue) {
    const float floor = std::floor(aValue);
    const float fraction = aValue - floor;
    if (fraction > 0.5f) {
        return floor + 1.0f;
    }
    if (fraction < 0.5f) {
        return floor;
    }
    // Exactly half way: 2.5 has the even floor 2 and stays there, 3.5 goes up to 4, and -2.5, with
    // floor -3, goes to -2.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int KorRandom::Range(int aLower, int aUpper) {
    const float span = static_cast<float>(aUpper - aLower);
    // With bounds 1 and 6 the span is 5: a draw of 0.5 gives 2.5, which rounds to 2 and returns 3.
    return aLower + static_cast<int>(RoundHalfToEven(Platform::Random::Value() * span));
}

float KorRandom::Range(float aLower, float aUpper) {
    return aLower + (aUpper - aLower) * Platform::Random::Value();
}

float KorRandom::Range(glm::vec2 aValue) {
    return aValue.x + (aValue.y - aValue.x) * Platform::Random::Value();
}

std::string KorRandom::GetGuidDefault() {
    // Straight from the system's entropy source: no generator state to keep between runs.
    std::random_device source;
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        const std::uint32_t word = source();
        for (int b = 0; b < 4; ++b) {
            bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
        }
    }
    // The masks keep the random low bits and fix the high ones: 0xAB becomes 0x4B here, and 0xFF
    // becomes 0xBF below.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Dashes before these bytes split the 32 digits into groups of 8-4-4-4-12, 36 characters
        // in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += HEX[bytes[i] >> 4];
        text += HEX[bytes[i] & 0xF];
    }
    return text;
}

std::string KorRandom::GetGuid() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    auto part = [] {
        return std::to_string(
            static_cast<long long>(RoundHalfToEven(Platform::Random::Value() * 1000000.0f)));
    };
    std::string text = std::to_string(seconds);
    text += '-';
    text += part();
    text += '-';
    text += part();
    return text;
}

}  // namespace Korvel::Utils
