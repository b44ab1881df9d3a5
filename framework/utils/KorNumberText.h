#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Utils {

/// The text forms of numbers and truth values shared by the JSON model, the preference
/// serializer and the string helpers, so that every writer and reader agrees.
class KorNumberText {
public:
    /// The shortest plain decimal text ("0.00001", never "1E-05") that reads back to the
    /// same value through `ParseFloat`/`ParseDouble`.
    [[nodiscard]] static std::string FloatText(float aValue);
    [[nodiscard]] static std::string DoubleText(double aValue);
    [[nodiscard]] static std::string IntText(std::int64_t aValue);
    /// "True" or "False".
    [[nodiscard]] static std::string_view BoolText(bool aValue) {
        return aValue ? "True" : "False";
    }

    /// Decimal integer with optional blanks around and one leading sign; none when the
    /// text is not such a number or does not fit 32 bits.
    [[nodiscard]] static std::optional<std::int32_t> TryParseInt(std::string_view aText);
    /// "true" or "false" in any letter case with blanks around; none otherwise.
    [[nodiscard]] static std::optional<bool> TryParseBool(std::string_view aText);

    /// Lenient reading: commas become points, then en-US rules with blanks around, a
    /// leading or trailing sign, one decimal point, a "$" and no exponent; 0 on failure.
    [[nodiscard]] static float ParseFloat(std::string_view aValue);
    [[nodiscard]] static double ParseDouble(std::string_view aValue);
    /// Strict invariant reading (point only, optional exponent); none on failure.
    [[nodiscard]] static std::optional<double> TryParseInvariant(std::string_view aValue);

    [[nodiscard]] static bool IsBlank(char aChar) {
        return aChar == ' ' || aChar == '\t' || aChar == '\n' || aChar == '\r' || aChar == '\v' ||
               aChar == '\f';
    }
    [[nodiscard]] static std::string_view Trim(std::string_view aText);
    /// Parts between every `aSeparator` (empty parts kept, as a plain split does).
    [[nodiscard]] static std::vector<std::string_view> Split(std::string_view aText,
                                                             char aSeparator);
};

}  // namespace Korvel::Utils
