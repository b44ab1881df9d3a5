#pragma once

#include <glm/glm.hpp>

#include "platform/tween/Tween.h"

namespace Platform {

class Widget;

/// Tweens of a widget's own properties, tied to the widget (they stop quietly when it
/// is destroyed). The two-value forms write the start at once, so a widget shown in the
/// same frame never flashes its old value.
Tween DoAlpha(Widget& aTarget, float aAlpha, float aDuration);
Tween DoAlpha(Widget& aTarget, float aFromAlpha, float aToAlpha, float aDuration);
Tween DoColor(Widget& aTarget, const glm::vec4& aColor, float aDuration);
Tween DoSize(Widget& aTarget, const glm::vec2& aSize, float aDuration);

}  // namespace Platform
