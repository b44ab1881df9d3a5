#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "framework/extensions/KorMemberPath.h"

namespace Korvel::Extensions {

/// Helpers on text. "None" for a text parameter is a null `const char*` or an empty view.
class StringExtension {
public:
    /// True for no text, empty text and, when asked, blanks only.
    [[nodiscard]] static bool IsNullOrEmpty(const char* aStr, bool aTrimSpaces = false);
    [[nodiscard]] static bool IsNullOrEmpty(std::string_view aStr, bool aTrimSpaces = false);
    /// "#" dropped; 6 or more digits: RR GG BB and, for exactly 8, AA; 5 or fewer: single
    /// digits R G B doubled and, for exactly 4, A. Alpha 1 when not given; a missing or
    /// non-hex digit counts as 0.
    [[nodiscard]] static glm::vec4 HexToColor(std::string_view aHex);
    /// One hexadecimal digit as a number; 0 for anything else.
    [[nodiscard]] static int HexToInt(char aHexValue);
    /// Display form of an identifier: "myVariableName2" → "My Variable Name 2",
    /// "snake_case" → "Snake case".
    [[nodiscard]] static std::string Nicify(std::string_view aStr);
    /// The default for empty text; otherwise the number with a decimal point (invariant,
    /// exponent allowed), 0 when it does not parse.
    [[nodiscard]] static float ToFloat(std::string_view aStr, float aDefaultValue = 0);
    /// The path up to its last separator ("/" if it has one, else "\"), one trailing
    /// separator ignored; the path itself without one.
    [[nodiscard]] static std::string Parent(std::string_view aDir);
    /// The last path element without its extension.
    [[nodiscard]] static std::string FileOrDirectoryName(std::string_view aPath);
    /// Index of the last "/" or, without one, of the last "\"; -1 when there is neither.
    [[nodiscard]] static int LastIndexOfAnySlash(std::string_view aStr);
    /// Reads a dotted member path of a described component (or, with no object, of a
    /// type); T's default on failure, logged when `aLogErrors`. See `KorMemberPath`.
    template <class T>
    [[nodiscard]] static T EvalAsProperty(std::string_view aStr, const Platform::Component* aObj,
                                          bool aLogErrors = false) {
        return KorMemberPath::Eval<T>(aStr, aObj, aLogErrors);
    }
    template <class T>
    [[nodiscard]] static T EvalAsProperty(std::string_view aStr,
                                          const Platform::SettingsAsset& aObj,
                                          bool aLogErrors = false) {
        return KorMemberPath::Eval<T>(aStr, aObj, aLogErrors);
    }
};

}  // namespace Korvel::Extensions
