#pragma once

#include <string_view>

#include "framework/json/KorJSONItem.h"

namespace Korvel::Json::Detail {

/// Text to tree in one pass; see `KorJSON::Parse`.
[[nodiscard]] KorJSONItemPtr ParseText(std::string_view aJSON);

}  // namespace Korvel::Json::Detail
