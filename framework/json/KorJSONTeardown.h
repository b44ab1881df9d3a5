#pragma once

#include <vector>

#include "framework/json/KorJSONItem.h"

namespace Korvel::Json::Detail {

/// Releases a container's children without recursion, so that destroying a document
/// nested thousands of levels deep cannot overflow the stack.
void ReleaseChildren(std::vector<KorJSONItemPtr>&& aChildren);

}  // namespace Korvel::Json::Detail
