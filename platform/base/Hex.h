#pragma once

namespace Platform {

/// The value of one hexadecimal digit (either case); -1 for any other character.
[[nodiscard]] constexpr int HexDigitValue(char aChar) {
    if (aChar >= '0' && aChar <= '9') {
        return aChar - '0';
    }
    if (aChar >= 'a' && aChar <= 'f') {
        return aChar - 'a' + 10;
    }
    if (aChar >= 'A' && aChar <= 'F') {
        return aChar - 'A' + 10;
    }
    return -1;
}

}  // namespace Platform
