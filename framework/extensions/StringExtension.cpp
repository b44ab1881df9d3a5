/*
 * Tests, converts and reshapes text: hex colours, display names, numbers and path parts. The
 * functions take views and keep no state, and those that return text build a new string, so a
 * result does not depend on the input staying alive. Bad input is answered with a fallback value,
 * not an error. Letter and digit tests cover ASCII only.
 */
#include "framework/extensions/StringExtension.h"

#include "framework/utils/KorNumberText.h"

namespace Korvel::Extensions {

using Utils::KorNumberText;

namespace {
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool StringExtension::IsNullOrEmpty(const char* aStr, bool aTrimSpaces) {
    // The null test must come first, since building a string_view from a null pointer is
    // undefined.
    return aStr == nullptr || IsNullOrEmpty(std::string_view(aStr), aTrimSpaces);
}

bool StringExtension::IsNullOrEmpty(std::string_view aStr, bool aTrimSpaces) {
    return aStr.empty() || (aTrimSpaces && KorNumberText::Trim(aStr).empty());
}

int StringExtension::HexToInt(char aHexValue) {
    if (IsDigit(aHexValue)) {
        return aHexValue - '0';
    }
    if (aHexValue >= 'a' && aHexValue <= 'f') {
        return aHexValue - 'a' + 10;
    }
    if (aHexValue >= 'A' && aHexValue <= 'F') {
        return aHexValue - 'A' + 10;
    }
    return 0;
}

glm::vec4 StringExtension::HexToColor(std::string_view aHex) {
    if (!aHex.empty() && aHex.front() == '#') {
        aHex.remove_prefix(1);
    }
    // Reading past the end yields 0, so short input such as "F" still fills every channel.
    auto digit = [&](std::size_t aAt) { return aAt < aHex.size() ? HexToInt(aHex[aAt]) : 0; };
    glm::vec4 color(0, 0, 0, 1);
    if (aHex.size() >= 6) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Two digits make one byte: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.5.
            color[static_cast<int>(channel)] =
                static_cast<float>(digit(channel * 2) * 16 + digit(channel * 2 + 1)) / 255.0f;
        }
        if (aHex.size() == 8) {
            color.a = static_cast<float>(digit(6) * 16 + digit(7)) / 255.0f;
        }
    } else {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Multiplying by 17 is the same as writing the digit twice: 8 * 17 = 136, which is hex
            // 88.
            color[static_cast<int>(channel)] = static_cast<float>(digit(channel) * 17) / 255.0f;
        }
        if (aHex.size() == 4) {
            color.a = static_cast<float>(digit(3) * 17) / 255.0f;
        }
    }
    return color;
}

std::string StringExtension::Nicify(std::string_view aStr) {
    std::string result;
    result.reserve(aStr.size() + aStr.size() / 2);
    for (std::size_t i = 0; i < aStr.size(); ++i) {
        const char c = aStr[i];
        if (c == '_') {
            result += ' ';
            continue;
        }
        if (i == 0) {
            result += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            continue;
        }
        const char previous = aStr[i - 1];
        const bool afterBreak = previous == '_' || previous == ' ';
        // Each capital gets its own space, so "myURL" becomes "My U R L", while a run of digits
        // gets one, so "item12" becomes "Item 12". A preceding underscore or space already
        // separates, hence the afterBreak test.
        if ((IsUpper(c) && !afterBreak) || (IsDigit(c) && !afterBreak && !IsDigit(previous))) {
            result += ' ';
        }
        result += c;
    }
    return result;
}

float StringExtension::ToFloat(std::string_view aStr, float aDefaultValue) {
    if (aStr.empty()) {
        return aDefaultValue;
    }
    return static_cast<float>(KorNumberText::TryParseInvariant(aStr).value_or(0.0));
}

int StringExtension::LastIndexOfAnySlash(std::string_view aStr) {
    // A forward slash wins even when a backslash comes later: "a/b\c" gives 1.
    auto at = aStr.rfind('/');
    if (at == std::string_view::npos) {
        at = aStr.rfind('\\');
    }
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string StringExtension::Parent(std::string_view aDir) {
    const char separator = aDir.find('/') != std::string_view::npos ? '/' : '\\';
    std::string_view path = aDir;
    if (!path.empty() && path.back() == separator) {
        path.remove_suffix(1);
    }
    const auto at = path.rfind(separator);
    if (at == std::string_view::npos) {
        // Returns the untrimmed input, so "a/" comes back as "a/", not "a".
        return std::string(aDir);
    }
    return std::string(path.substr(0, at));
}

std::string StringExtension::FileOrDirectoryName(std::string_view aPath) {
    const int slash = LastIndexOfAnySlash(aPath);
    // With no slash the index is -1, so the name starts at 0. After a trailing slash the name is
    // empty.
    std::string_view name = aPath.substr(static_cast<std::size_t>(slash + 1));
    // Only the last dot counts: "a.tar.gz" gives "a.tar", and ".config" gives an empty name.
    const auto dot = name.rfind('.');
    if (dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

}  // namespace Korvel::Extensions
