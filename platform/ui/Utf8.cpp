/*
 * Decodes UTF-8 into code points without ever failing: each malformed sequence becomes U+FFFD and
 * decoding goes on after it.
 */
#include "platform/ui/Font.h"

namespace Platform {

std::u32string DecodeUtf8(std::string_view aText) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    std::u32string result;
    // Every pass uses at least one byte and adds one code point, so this is always enough.
    result.reserve(aText.size());
    std::size_t i = 0;
    while (i < aText.size()) {
        const auto lead = static_cast<unsigned char>(aText[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            // A stray continuation byte, or a lead byte from 0xF8 up.
            result.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        int taken = 1;
        for (; taken < length && i + taken < aText.size(); ++taken) {
            const auto next = static_cast<unsigned char>(aText[i + taken]);
            // The offending byte isn't consumed, so it is read again as a lead: C3 41 gives U+FFFD
            // and then A.
            if ((next & 0xC0) != 0x80) {
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code for each length, indexed by length, to refuse overlong forms: C0 80
        // decodes to 0, below 0x80.
        static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool valid = taken == length && code >= SMALLEST[length] && code <= 0x10FFFF &&
                           (code < 0xD800 || code > 0xDFFF);
        result.push_back(valid ? code : REPLACEMENT);
        i += taken;
    }
    return result;
}

}  // namespace Platform
