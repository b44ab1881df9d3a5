#pragma once

#include "platform/ui/DrawList.h"
#include "platform/ui/Widget.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// A widget that groups the widgets below it: they draw together, ordered by the
/// panel's depth against other panels, and with `clipping` nothing of them shows (or
/// takes the pointer) outside the panel's rectangle.
class Panel : public Widget {
public:
    bool clipping = false;

    /// The panel's rectangle placed by `aToRoot`, cut by the clip above it.
    [[nodiscard]] UiClip ClipIn(const glm::mat4& aToRoot, const UiClip& aOuter) const;

    /// The fields scene and template files set (see UiTypes.cpp).
    static void Describe(TypeBuilder<Panel>& aType);
};

}  // namespace Platform
