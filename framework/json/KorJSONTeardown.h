#pragma once

#include "framework/json/KorJSONItem.h"

namespace Korvel::Json::Detail {

/// Drops a container's reference to a child without recursion: a child container about
/// to die is handed to a work list that the outermost call empties, so that destroying a
/// document nested thousands of levels deep cannot overflow the stack.
inline void ReleaseChild(KorJSONItemPtr& aChild) noexcept;

/// The work-list path of `ReleaseChild`, for a container whose last reference this is.
void ReleaseLastContainer(KorJSONItemPtr& aChild) noexcept;

inline void ReleaseChild(KorJSONItemPtr& aChild) noexcept {
    const KorJSONItem* child = aChild.get();
    if (child == nullptr) {
        return;
    }
    const auto kind = child->Kind();
    if ((kind == KorJSONKind::Object || kind == KorJSONKind::Array) && IsLastReference(*child)) {
        ReleaseLastContainer(aChild);
        return;
    }
    KorJSONRelease(aChild.release());  // destroys at most a scalar
}

}  // namespace Korvel::Json::Detail
