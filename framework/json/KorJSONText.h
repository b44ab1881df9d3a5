#pragma once

#include <string>
#include <string_view>

#include "framework/json/KorJSONItem.h"

namespace Korvel::Json::Detail {

/// Compact text of a tree, walked with an explicit stack (no recursion).
void WriteCompact(const KorJSONItem& aRoot, std::string& aOut);
/// Indented text of a tree with the given prefix for its outermost level.
void WriteIndented(const KorJSONItem& aRoot, std::string_view aPrefix, std::string& aOut);
void AppendEscaped(std::string_view aText, std::string& aOut);
/// A scalar's value goes out unquoted only when it is a non-negative integer's own text:
/// the parser drops a minus sign outside quotes, so negative numbers are quoted to keep it.
[[nodiscard]] bool IsPlainNumber(std::string_view aValue);

}  // namespace Korvel::Json::Detail
