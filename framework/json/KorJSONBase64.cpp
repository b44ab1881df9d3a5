/*
 * Turns bytes into Base64 text and back. The encoder packs three bytes at a time into one integer
 * and cuts it into four six-bit values, with a separate step for a shorter tail. The decoder first
 * validates the whole text and collects its six-bit values, then regroups them into bytes, so a
 * rejected text yields no partial result.
 */
#include "framework/json/KorJSONBase64.h"

#include "framework/json/KorJSONException.h"

namespace Korvel::Json::Detail {

namespace {

// A character's position is its six-bit value. `SextetOf` computes the same mapping backwards, so
// the two must change together.
constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char aChar) {
    if (aChar >= 'A' && aChar <= 'Z') {
        return aChar - 'A';
    }
    if (aChar >= 'a' && aChar <= 'z') {
        return aChar - 'a' + 26;
    }
    if (aChar >= '0' && aChar <= '9') {
        return aChar - '0' + 52;
    }
    if (aChar == '+') {
        return 62;
    }
    if (aChar == '/') {
        return 63;
    }
    return -1;
}

[[noreturn]] void FailBadText() {
    throw KorJSONException("KorJSONItem LoadFromBase64: The text is not valid Base64.");
}

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> aBytes) {
    std::string text;
    // Rounds up to whole groups of four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    text.reserve((aBytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= aBytes.size(); i += 3) {
        const std::uint32_t triple = (aBytes[i] << 16) | (aBytes[i + 1] << 8) | aBytes[i + 2];
        text += ALPHABET[(triple >> 18) & 63];
        text += ALPHABET[(triple >> 12) & 63];
        text += ALPHABET[(triple >> 6) & 63];
        text += ALPHABET[triple & 63];
    }
    const std::size_t left = aBytes.size() - i;
    if (left > 0) {
        // Missing bytes count as zero bits. The single byte 0x4D gives the values 19 and 16, so
        // the text is `TQ==`.
        std::uint32_t triple = aBytes[i] << 16;
        if (left == 2) {
            triple |= aBytes[i + 1] << 8;
        }
        text += ALPHABET[(triple >> 18) & 63];
        text += ALPHABET[(triple >> 12) & 63];
        text += left == 2 ? ALPHABET[(triple >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::vector<std::uint8_t> DecodeBase64(std::string_view aText) {
    std::vector<int> sextets;
    sextets.reserve(aText.size());
    std::size_t padding = 0;
    for (char c : aText) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if (c == '=') {
            ++padding;
            continue;
        }
        const int sextet = SextetOf(c);
        if (sextet < 0 || padding > 0) {
            FailBadText();  // a foreign character, or data after the padding
        }
        sextets.push_back(sextet);
    }
    // Padding must complete the last group: `TQ==` has 2 + 2 characters and passes, `TQ` alone
    // fails.
    if ((sextets.size() + padding) % 4 != 0 || padding > 2 || sextets.size() % 4 == 1) {
        FailBadText();
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(sextets.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    // For `TQ==` the buffer reaches 19 * 64 + 16 = 1232 with 12 bits; 1232 >> 4 is 77 (0x4D), and
    // the 4 bits left over are dropped.
    for (int sextet : sextets) {
        buffer = (buffer << 6) | static_cast<std::uint32_t>(sextet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace Korvel::Json::Detail
