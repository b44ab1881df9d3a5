/*
 * Converts numbers and truth values to text and back. Writing floats and doubles shares one
 * template and lenient reading shares another, so both widths follow the same rules. The number
 * readers trim blanks first and then require the parser to reach the end of the text, because
 * `std::from_chars` stops without an error at the first character it can't use. Failure shows as 0
 * in the lenient readers and as an empty optional in the others.
 */
#include "framework/utils/KorNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace Korvel::Utils {

namespace {

// Shortest round-trip digits, always in plain decimal notation: the lenient reader takes
// no exponent, so "1E-05" would read back as 0 and lose the value.
template <class T>
std::string ShortestText(T aValue) {
    // `std::to_chars` would spell these values "nan" and "inf", so the words are chosen before it
    // runs.
    if (std::isnan(aValue)) {
        return "NaN";
    }
    if (std::isinf(aValue)) {
        return aValue > 0 ? "Infinity" : "-Infinity";
    }
    char buffer[400];  // the longest fixed form of a double is about 330 characters
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, aValue, std::chars_format::fixed);
    return std::string(buffer, end);
}

// en-US lenient number: [blanks][sign|$ in either order][digits[.digits]][$|sign][blanks].
template <class T>
T ParseLenient(std::string_view aValue) {
    // The views below point into this copy, so it must outlive them. Swapping commas for points
    // turns "1,5" into 1.5, while "1,234.5" ends up with two points and reads as 0.
    std::string text(aValue);
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    std::string_view rest = KorNumberText::Trim(text);
    bool negative = false;
    bool hasSign = false;
    bool hasCurrency = false;
    // Both ends share these flags, so at most one sign and one "$" are taken from the whole text:
    // "$-5" and "5-$" give -5, but in "-5-" the last sign stays and the character check returns 0.
    auto takeAffix = [&](char c) {
        if ((c == '-' || c == '+') && !hasSign) {
            hasSign = true;
            negative = c == '-';
            return true;
        }
        if (c == '$' && !hasCurrency) {
            hasCurrency = true;
            return true;
        }
        return false;
    };
    while (!rest.empty() && takeAffix(rest.front())) {
        rest.remove_prefix(1);
        rest = KorNumberText::Trim(rest);
    }
    while (!rest.empty() && takeAffix(rest.back())) {
        rest.remove_suffix(1);
        rest = KorNumberText::Trim(rest);
    }
    bool seenPoint = false;
    bool seenDigit = false;
    // Checking the characters here keeps out words such as "inf", which `std::from_chars` would
    // accept. "5." and ".5" pass; a lone "." has no digit and gives 0.
    for (char c : rest) {
        if (c >= '0' && c <= '9') {
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return 0;
        }
    }
    if (!seenDigit) {
        return 0;
    }
    T result{};
    auto [end, ec] =
        std::from_chars(rest.data(), rest.data() + rest.size(), result, std::chars_format::fixed);
    if (ec != std::errc() || end != rest.data() + rest.size()) {
        return 0;  // out of range counts as not parsing
    }
    return negative ? -result : result;
}

}  // namespace

std::string KorNumberText::FloatText(float aValue) {
    return ShortestText(aValue);
}
std::string KorNumberText::DoubleText(double aValue) {
    return ShortestText(aValue);
}

std::string KorNumberText::IntText(std::int64_t aValue) {
    // The longest value, -9223372036854775808, takes 20 characters.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, aValue);
    return std::string(buffer, end);
}

std::string_view KorNumberText::Trim(std::string_view aText) {
    while (!aText.empty() && IsBlank(aText.front())) {
        aText.remove_prefix(1);
    }
    while (!aText.empty() && IsBlank(aText.back())) {
        aText.remove_suffix(1);
    }
    return aText;
}

// The parts are views into the caller's text and are valid no longer than it is. Split at commas,
// "a,,b" gives "a", "" and "b"; an empty text gives one empty part.
std::vector<std::string_view> KorNumberText::Split(std::string_view aText, char aSeparator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = aText.find(aSeparator, start);
        if (end == std::string_view::npos) {
            parts.push_back(aText.substr(start));
            return parts;
        }
        parts.push_back(aText.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<std::int32_t> KorNumberText::TryParseInt(std::string_view aText) {
    std::string_view text = Trim(aText);
    if (text.empty()) {
        return std::nullopt;
    }
    // `std::from_chars` takes a leading minus but no plus, so the plus is dropped by hand; the
    // inner test then stops "+-5" from reading as -5.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> KorNumberText::TryParseBool(std::string_view aText) {
    const std::string_view text = Trim(aText);
    // Only the text is lowered, so `aWord` must be given in lower case.
    auto equalsIgnoringCase = [&](std::string_view aWord) {
        if (text.size() != aWord.size()) {
            return false;
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != aWord[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        return true;
    }
    if (equalsIgnoringCase("false")) {
        return false;
    }
    return std::nullopt;
}

float KorNumberText::ParseFloat(std::string_view aValue) {
    return ParseLenient<float>(aValue);
}
double KorNumberText::ParseDouble(std::string_view aValue) {
    return ParseLenient<double>(aValue);
}

std::optional<double> KorNumberText::TryParseInvariant(std::string_view aValue) {
    std::string_view text = Trim(aValue);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The sign is already gone, and `std::from_chars` would take a second minus itself: without
    // this test "--5" would come out as 5.
    if (text.empty() || text.front() == '-' || text.front() == '+') {
        return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace Korvel::Utils
