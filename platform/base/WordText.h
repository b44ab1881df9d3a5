#pragma once

// Words and numbers of the line-based text files (input scripts, replays).
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The words of a line: the runs between spaces, tabs and carriage returns.
inline std::vector<std::string_view> SplitWords(std::string_view aLine) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < aLine.size()) {
        at = aLine.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(aLine.find_first_of(" \t\r", at), aLine.size());
        words.push_back(aLine.substr(at, end - at));
        at = end;
    }
    return words;
}

/// The whole word read as a number (nothing left over); false when it is not one.
template <class T>
bool ParseWord(std::string_view aWord, T& aOut) {
    const char* end = aWord.data() + aWord.size();
    auto [ptr, error] = std::from_chars(aWord.data(), end, aOut);
    return !aWord.empty() && error == std::errc{} && ptr == end;
}

/// The shortest text that reads back as exactly `aValue`.
template <class T>
std::string ShortestText(T aValue) {
    char text[48];
    auto [end, error] = std::to_chars(text, text + sizeof text, aValue);
    return std::string(text, end);
}

}  // namespace Platform
