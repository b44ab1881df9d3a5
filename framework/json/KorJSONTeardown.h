#pragma once

#include "framework/json/KorJSONData.h"
#include "framework/json/KorJSONItem.h"

namespace Korvel::Json::Detail {

/// Drops a container's reference to a child with bounded recursion: a child container
/// about to die is destroyed in place up to a fixed depth, and past it handed to a work
/// list that the outermost such call empties, so that destroying a document nested
/// thousands of levels deep cannot overflow the stack.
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
    if (kind == KorJSONKind::Data && IsLastReference(*child)) {
        delete static_cast<const KorJSONData*>(aChild.release());  // no virtual call
        return;
    }
    KorJSONRelease(aChild.release());  // destroys at most a scalar
}

}  // namespace Korvel::Json::Detail
