#pragma once

#include "framework/json/KorJSONItem.h"

namespace Korvel::Json::Detail {

/// Drops a container's reference to a child without recursion: a child container about
/// to die is handed to a work list that the outermost call empties, so that destroying a
/// document nested thousands of levels deep cannot overflow the stack.
void ReleaseChild(KorJSONItemPtr& aChild) noexcept;

}  // namespace Korvel::Json::Detail
