#pragma once

#include <string_view>

namespace App {

/// A scene name as a level, as the command line and replay files take it: letters,
/// digits, `_` and `-`, not starting with `-`.
[[nodiscard]] inline bool IsLevelName(std::string_view aText) {
    if (aText.empty() || aText[0] == '-') {
        return false;
    }
    for (const char c : aText) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

}  // namespace App
