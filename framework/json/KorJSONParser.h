#pragma once

#include <string_view>

#include "framework/json/KorJSONItem.h"

namespace Korvel::Json::Detail {

/// Text to tree in one pass; see `KorJSON::Parse`.
[[nodiscard]] KorJSONItemPtr ParseText(std::string_view aJSON);

/// The same reading with every character taken through the machine's single dispatch,
/// without the path for the usual order of JSON text; `ParseText` must give the same tree.
[[nodiscard]] KorJSONItemPtr ParseTextStepByStep(std::string_view aJSON);

}  // namespace Korvel::Json::Detail
