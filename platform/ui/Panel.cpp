/*
 * Computes a panel's clip rectangle in root space from two opposite corners, narrowed by the
 * enclosing clip.
 */
#include "platform/ui/Panel.h"

#include <algorithm>

namespace Platform {

UiClip Panel::ClipIn(const glm::mat4& aToRoot, const UiClip& aOuter) const {
    const UiRect local = LocalRect();
    const glm::vec4 a = aToRoot * glm::vec4(local.left, local.bottom, 0, 1);
    const glm::vec4 b = aToRoot * glm::vec4(local.right, local.top, 0, 1);
    // Min and max keep the edges ordered when the transform mirrors the panel.
    UiRect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (aOuter.enabled) {
        rect = rect.Intersect(aOuter.rect);
    }
    return {true, rect};
}

}  // namespace Platform
